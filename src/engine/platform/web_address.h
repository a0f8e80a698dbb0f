#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace anvil {

/// True for an http or https address with a host and no control characters: the only kind that is
/// fetched or opened on the word of a downloaded document.
bool IsWebAddress(std::string_view address);

/// The file: address of an absolute path.
std::string FileAddress(std::string_view path);
/// The path that a file: address names; nothing for any other address.
std::optional<std::string> PathOfFileAddress(std::string_view address);

}  // namespace anvil

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace anvil {

/// A command that cannot be carried out. `what()` says why, in one line.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of a script line. Double quotes keep blanks inside a word, and a `#` in place of a word begins a comment.
std::vector<std::string> SplitWords(std::string_view line);

/// A finite decimal number.
float ParseNumber(const std::string& word);

}  // namespace anvil

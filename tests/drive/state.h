#pragma once

#include <string>

namespace anvil {

/// What the `state` command prints: one JSON object on one line, without the line's end.
std::string DescribeState();

}  // namespace anvil

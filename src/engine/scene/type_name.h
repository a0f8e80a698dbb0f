#pragma once

#include <string>
#include <typeinfo>

namespace anvil {

/// A class's name as it is written, without its namespace.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace anvil

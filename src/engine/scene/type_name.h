#pragma once

#include <string>
#include <typeinfo>

namespace anvil {

/// A class's name as it is written, with and without its namespace.
std::string QualifiedTypeName(const std::type_info& type);
std::string SimpleTypeName(const std::type_info& type);

}  // namespace anvil

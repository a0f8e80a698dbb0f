/*
 * Turns type information into readable names by demangling.
 */
#include "engine/scene/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace anvil {

std::string QualifiedTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    // When demangling fails the pointer is null, and the raw name is returned.
    return name ? name.get() : type.name();
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = QualifiedTypeName(type);
    // Searching backwards from the first '<' skips scopes inside template arguments:
    // "a::Box<b::C>" becomes "Box<b::C>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace anvil

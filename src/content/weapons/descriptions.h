#pragma once

#include <string>

namespace anvil {

/// A line for the armoury on what that entry of the catalogue is good for, in the device's language. Empty for an
/// unknown name.
std::string DescribeWeapon(const std::string& name);

}  // namespace anvil

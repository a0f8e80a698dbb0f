#pragma once

#include <string_view>

#include "engine/scene/template.h"

namespace anvil {

class WeaponPhotoShoot;

/// Registers the scenes that a developer opens with --scene. In a development build it also puts the cheat panel into
/// every battle, where F10 shows its open button.
void RegisterDeveloperTools();

const Template& CheatPanelTemplate();

/// The catalogue's weapon of that name, and the two cameras and the quad that make its silhouette, white on slate.
WeaponPhotoShoot& AddPortraitStudio(std::string_view weaponName, bool large);

}  // namespace anvil

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/weapons/models/weapon_model.h"
#include "engine/audio/audio_clip.h"
#include "weapons/weapon.h"

namespace anvil {

/// What the hands do when the trigger is pressed.
enum class HandMove { Shot, BoltShot, PumpShot, Launch, Throw, Toss, Swing, Nod };
/// How the weapon is reloaded.
enum class Feed { None, Magazine, Clip, Shells, Rocket, OutOfSight };

/// From the press of the trigger to the blow of a melee weapon, in seconds.
inline constexpr float SWING_TIME = 0.2f;

/// Everything that is authored about one entry of the catalogue.
struct WeaponSpec {
    std::string name;
    WeaponManager::WeaponSlot slot = WeaponManager::WeaponSlot::Gear;
    WeaponModel (*model)() = nullptr;
    HandMove move = HandMove::Shot;
    Feed feed = Feed::None;
    /// Adds the weapon's component to the root, with whatever only its kind has.
    Weapon& (*addKind)(SceneObject& root, const WeaponSpec& spec) = nullptr;
    /// But for its links to the weapon's own objects.
    Weapon::Configuration configuration{};
    AudioClipPtr sound{};
    /// The distance at which its sound begins to fall off; it carries 50 times as far.
    float loudness = 2;
    /// 0 for neither flash nor echo.
    float flashSize = 0;
    /// Aiming shows a scope's view in place of the weapon.
    bool scoped = false;
    int adTimes = 0;
};

/// The two tables of the catalogue.
std::vector<WeaponSpec> GunSpecs();
std::vector<WeaponSpec> GearSpecs();

}  // namespace anvil

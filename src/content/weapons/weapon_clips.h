#pragma once

#include "content/weapons/models/weapon_model.h"
#include "engine/animation/animation_clip.h"

namespace anvil {

// The nodes of a first-person weapon. The stance carries the gun, and the gun its parts and the hands.
inline constexpr const char* STANCE_NODE = "Stance";
inline constexpr const char* GUN_NODE = "Gun";
inline constexpr const char* MAGAZINE_NODE = "Magazine";
inline constexpr const char* ACTION_NODE = "Action";
inline constexpr const char* MUZZLE_NODE = "Muzzle";

/// The movements of first-person weapons, fitted to a model and to the time that the weapon's tuning gives them.
namespace clips {

AnimationClip Draw(float seconds);
/// Out of the picture, for as long as it plays.
AnimationClip Lowered();

AnimationClip Shot(const WeaponModel& model);
AnimationClip BoltShot(const WeaponModel& model, float seconds);
AnimationClip PumpShot(const WeaponModel& model, float seconds);
/// The rocket is gone from the first moment.
AnimationClip Launch();
/// These two send "SpawnThrowable" at the release.
AnimationClip Throw();
AnimationClip Toss();
/// The blow lands after `strikeTime`.
AnimationClip Swing(float strikeTime, float seconds);
AnimationClip Nod();

struct ReloadStyle {
    /// Nothing comes out of the gun before the new rounds go in: a clip or a rocket.
    bool startsEmpty = false;
    enum class Closing { None, Handle, Bolt } closing = Closing::Handle;
};
AnimationClip Reload(const WeaponModel& model, ReloadStyle style, float seconds);
AnimationClip ReloadOutOfSight(float seconds);
AnimationClip BeginShells(const WeaponModel& model);
/// A loop that sends "NewShell" once a round.
AnimationClip LoadShell(const WeaponModel& model);
AnimationClip EndShells(const WeaponModel& model, float seconds);

}  // namespace clips

}  // namespace anvil

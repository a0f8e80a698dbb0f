#pragma once

namespace anvil {

class Binoculars;
class Javelin;
class NightVision;
class ScopedWeapon;

// What the player sees through each instrument. These build it under the weapon and wire the weapon's fields to it.
// `aimFov` is the camera's field of view while he looks through.

void AddTelescopeView(ScopedWeapon& weapon, float aimFov);
void AddBinocularView(Binoculars& binoculars, float aimFov);
void AddSeekerView(Javelin& launcher, float aimFov);
void AddNightVisionOverlay(NightVision& goggles);

}  // namespace anvil

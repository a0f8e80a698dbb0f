#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace anvil {

/// The sounds that several parts of the game share. A sound of one's own is a few lines with "content/sounds/synth.h".
enum class Sound {
    // Loops; the engines are authored for pitch 1 at cruising speed.
    CarEngine,
    TankEngine,
    HelicopterRotor,
    BoatEngine,
    FireAlarm,
    Burning,
    Wind,
    // Vehicles
    Horn,
    Crash,
    HeavyHit,
    Cannon,
    RocketLaunch,
    RocketMotor,
    // Blasts
    Explosion,
    BigExplosion,
    ShotEcho,
    // Soldiers
    Jump,
    Land,
    Splash,
    BodyHit,
    // Screens
    Click,
    HitMarker,
    Chime,
    Victory,
    Defeat,
    HelicopterFlyby,
};

AudioClipPtr SoundClip(Sound sound);

std::vector<AudioClipPtr> FootstepClips();
std::vector<AudioClipPtr> BulletFlybyClips();

/// What sets one gun's report apart from another's.
struct Report {
    float pitch = 1;        ///< 1.4 for a pistol, 0.6 for a heavy machine gun
    float length = 1;       ///< scales the boom and its tail
    float crack = 1;        ///< level of the sharp first snap; little for a suppressed gun
    float repeatEvery = 0;  ///< above 0 makes the loop of an automatic weapon, with a shot every so many seconds
};

/// A new clip at every call: keep it in a static.
AudioClipPtr MakeGunshot(const Report& report);

}  // namespace anvil

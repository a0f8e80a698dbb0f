/*
 * Builds sound effects from numbers rather than recordings. Small helpers describe layers of noise
 * and tone, larger ones gather them into a SoundRecipe, and Synthesise turns a recipe into a clip.
 * SoundClip, FootstepClips and BulletFlybyClips build their clips on first use and hand out the
 * same ones afterwards, while MakeGunshot makes a new one at each call. Many layers are filled in
 * by position, so their meaning hangs on the order of SoundLayer's fields.
 */
#include "content/sounds/sounds.h"

#include <map>

#include "content/sounds/synth.h"

namespace anvil {
namespace {

using enum Wave;

// A layer that is struck at a steady rate.
SoundLayer Pulse(Wave wave, float frequency, float gain, float decay, float perSecond, float start = 0) {
    // The last value is the gap between strikes, so 14 per second gives about 0.071 s; perSecond
    // must not be zero.
    return {wave, frequency, gain, decay, start, 0.003f, 0, 0, 0.9f, 1 / perSecond};
}

SoundLayer Ring(float frequency, float gain, float decay, float start = 0) {
    return {.wave = BandNoise, .frequency = frequency, .gain = gain, .decay = decay, .start = start, .resonance = 18};
}

// A layer whose pitch falls or rises while it dies away.
SoundLayer Sweep(Wave wave, float from, float to, float gain, float decay, float attack = 0.002f) {
    return {wave, from, gain, decay, 0, attack, to, decay * 0.6f};
}

SoundRecipe Loop(float drive, std::vector<SoundLayer> layers) {
    // The loop lasts one second, so a whole number of strikes or cycles per second fits it
    // exactly. A rate such as 14.5 would break the rhythm at the seam.
    return {.seconds = 1, .layers = std::move(layers), .loop = true, .drive = drive, .peak = 0.8f};
}

SoundRecipe Blast(float size) {
    // A bigger blast is longer and starts deeper: size 1.6 gives 3.52 s and a sine falling from
    // about 81 to 34. Above a size of about 3.8 the start would lie below 34 and the sine would
    // rise.
    return {.seconds = 2.2f * size,
            .layers = {{HighNoise, 1200, 0.7f, 0.025f},
                       Sweep(Sine, 130 / size, 34, 1.1f, 0.22f * size),
                       Sweep(LowNoise, 2600, 140, 1.2f, 0.2f * size),
                       {LowNoise, 130, 0.55f, 0.5f * size, 0.03f, 0.08f},
                       {BandNoise, 2400, 0.04f, 0.3f * size, 0.25f, 0.1f}},
            .drive = 3};
}

SoundRecipe Tune(const std::vector<float>& notes, float step, float ringing) {
    // Four times the ringing is added for the last note to die away: the chime's two notes take
    // 0.09 * 2 + 0.14 * 4 = 0.74 s.
    SoundRecipe recipe{.seconds = step * static_cast<float>(notes.size()) + ringing * 4, .peak = 0.6f};
    float start = 0;
    for (float note : notes) {
        recipe.layers.push_back({Sine, note, 1, ringing, start, 0.008f});
        recipe.layers.push_back({Square, note / 2, 0.25f, ringing * 0.7f, start, 0.015f});
        start += step;
    }
    return recipe;
}

SoundRecipe RotorRecipe() {
    return Loop(3.5f, {Pulse(LowNoise, 420, 1, 0.02f, 14),
                       Pulse(Sine, 62, 1, 0.03f, 14),
                       {LowNoise, 260, 0.2f},
                       {BandNoise, 3100, 0.04f},
                       {Sine, 1870, 0.015f}});
}

// The rotor's loop under a swell, falling in pitch as it passes.
AudioClipPtr MakeHelicopterFlyby() {
    return std::make_shared<AudioClip>("Helicopter Flyby", 6, [](std::span<float> samples) {
        const std::vector<float> rotor = Synthesise("Rotor", RotorRecipe())->Render();
        double position = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float offset = 2 * static_cast<float>(i) / static_cast<float>(samples.size()) - 1;
            // Peaks at 1 in the middle, where offset is 0, and falls to 1/13 at either end, where
            // the other factor, 1 - offset * offset, takes the loudness down to silence.
            const float nearness = 1 / (1 + 12 * offset * offset);
            samples[i] = rotor[static_cast<std::size_t>(position) % rotor.size()] * nearness * (1 - offset * offset);
            // Reading faster than one sample per step raises the pitch, slower lowers it: the step
            // is about 1.19 at the start, 1 in the middle and 0.81 at the end. The index wraps
            // round the short loop, and a double keeps the fraction accurate as it grows.
            position += 1 - 0.2f * offset * (0.7f + 3 * nearness);
        }
    });
}

std::map<Sound, AudioClipPtr> MakeSounds() {
    std::map<Sound, AudioClipPtr> clips;
    const auto add = [&clips](Sound sound, const char* name, SoundRecipe recipe) {
        clips[sound] = Synthesise(name, std::move(recipe));
    };
    // The tones are the strike rate of 56, its double and its half, so they lock to the pulse.
    add(Sound::CarEngine, "Car Engine",
        Loop(2, {Pulse(LowNoise, 380, 0.6f, 0.009f, 56), {Square, 56, 0.4f}, {Sine, 112, 0.4f}, {Sine, 28, 0.3f}}));
    add(Sound::TankEngine, "Tank Engine",
        Loop(2.5f, {Pulse(LowNoise, 240, 1, 0.016f, 30),
                    {Square, 45, 0.45f},
                    {Sine, 30, 0.4f},
                    Pulse(BandNoise, 1500, 0.14f, 0.014f, 9)}));
    add(Sound::HelicopterRotor, "Helicopter Rotor", RotorRecipe());
    add(Sound::BoatEngine, "Boat Engine",
        Loop(2, {Pulse(BandNoise, 330, 0.8f, 0.01f, 42), {Square, 84, 0.3f}, {BandNoise, 1400, 0.09f}}));
    // Each tone sounds twice a second, and the second starts 0.25 s later, so they alternate
    // evenly.
    add(Sound::FireAlarm, "Fire Alarm",
        Loop(2, {Pulse(Square, 940, 1, 0.07f, 2), Pulse(Square, 700, 1, 0.07f, 2, 0.25f)}));
    add(Sound::Burning, "Burning",
        Loop(1,
             {{LowNoise, 240, 0.4f}, Pulse(HighNoise, 2500, 0.8f, 0.003f, 7), Pulse(BandNoise, 1500, 1, 0.004f, 3)}));
    // The second gust starts at 4.5 s, so the wind rises twice in each round of 11 s.
    add(Sound::Wind, "Wind",
        {.seconds = 11,
         .layers = {{LowNoise, 300, 0.5f},
                    {BandNoise, 600, 0.3f, 1.2f, 0, 1.6f},
                    {BandNoise, 430, 0.35f, 1.5f, 4.5f, 2.4f}},
         .loop = true});
    add(Sound::Horn, "Horn",
        {.seconds = 0.4f,
         .layers = {{Saw, 350, 1, 0, 0, 0.02f}, {Saw, 440, 1, 0, 0, 0.02f}},
         .drive = 2,
         .peak = 0.6f});
    // The rings start at 0, 0.03 and 0.11 s, higher each time, like pieces still rattling after
    // the blow.
    add(Sound::Crash, "Crash",
        {.seconds = 0.8f,
         .layers = {Sweep(LowNoise, 1500, 150, 1, 0.09f), Ring(430, 0.5f, 0.13f), Ring(1170, 0.3f, 0.1f, 0.03f),
                    Ring(2900, 0.2f, 0.08f, 0.11f)},
         .drive = 2.5f});
    add(Sound::HeavyHit, "Heavy Hit",
        {.seconds = 1.6f,
         .layers = {Sweep(LowNoise, 1800, 90, 1.2f, 0.14f),
                    Ring(190, 0.8f, 0.3f),
                    Ring(610, 0.4f, 0.22f),
                    {Sine, 3400, 0.03f, 0.5f}},
         .drive = 3});
    clips[Sound::Cannon] = MakeGunshot({.pitch = 0.42f, .length = 3});
    add(Sound::RocketLaunch, "Rocket Launch",
        {.seconds = 1.4f,
         .layers = {Sweep(Sine, 170, 45, 1, 0.09f), Sweep(LowNoise, 3000, 300, 1, 0.08f),
                    Sweep(BandNoise, 2400, 500, 0.6f, 0.3f, 0.04f)},
         .drive = 2.5f});
    add(Sound::RocketMotor, "Rocket Motor",
        {.seconds = 3.5f,
         .layers = {Sweep(BandNoise, 1800, 500, 0.7f, 0.9f, 0.05f), {LowNoise, 260, 1, 0.9f, 0, 0.03f}},
         .drive = 2});
    add(Sound::Explosion, "Explosion", Blast(1));
    add(Sound::BigExplosion, "Big Explosion", Blast(1.6f));
    add(Sound::ShotEcho, "Shot Echo",
        {.seconds = 1.6f,
         .layers = {Sweep(LowNoise, 1100, 260, 1, 0.32f, 0.05f), {LowNoise, 420, 0.35f, 0.22f, 0.34f, 0.03f}},
         .peak = 0.6f});
    add(Sound::Jump, "Jump",
        {.seconds = 0.25f,
         .layers = {{LowNoise, 420, 1, 0.025f}, {BandNoise, 2100, 0.3f, 0.05f, 0.02f, 0.04f}},
         .peak = 0.45f});
    add(Sound::Land, "Land",
        {.seconds = 0.35f,
         .layers = {Sweep(Sine, 120, 55, 1, 0.05f), {LowNoise, 650, 0.9f, 0.04f}, Ring(3100, 0.12f, 0.03f, 0.05f)},
         .peak = 0.75f});
    add(Sound::Splash, "Splash",
        {.seconds = 0.9f,
         .layers = {Sweep(BandNoise, 700, 2600, 1, 0.18f, 0.02f), Sweep(Sine, 140, 330, 0.6f, 0.06f)},
         .peak = 0.7f});
    add(Sound::BodyHit, "Body Hit",
        {.seconds = 0.3f, .layers = {Sweep(Sine, 170, 60, 1, 0.05f), {LowNoise, 900, 0.8f, 0.025f}}, .drive = 2});
    add(Sound::Click, "Click",
        {.seconds = 0.09f,
         .layers = {Sweep(Sine, 1300, 800, 1, 0.014f), {HighNoise, 3000, 0.3f, 0.003f}},
         .peak = 0.4f});
    add(Sound::HitMarker, "Hit Marker",
        {.seconds = 0.1f, .layers = {{Sine, 1900, 1, 0.015f}, {BandNoise, 3800, 0.6f, 0.006f}}, .peak = 0.6f});
    add(Sound::Chime, "Chime", Tune({659, 988}, 0.09f, 0.14f));
    add(Sound::Victory, "Victory", Tune({392, 523, 659, 784, 1047}, 0.16f, 0.45f));
    add(Sound::Defeat, "Defeat", Tune({440, 392, 349, 294}, 0.28f, 0.45f));
    clips[Sound::HelicopterFlyby] = MakeHelicopterFlyby();
    return clips;
}

// Heel, toe and a little grit.
AudioClipPtr MakeFootstep(float pitch) {
    // A higher pitch also brings the last layer sooner: at 0.86 it starts at 0.058 s, at 1.12 at
    // 0.045 s.
    return Synthesise("Footstep", {.seconds = 0.24f,
                                   .layers = {Sweep(Sine, 120 * pitch, 60, 0.7f, 0.025f),
                                              {LowNoise, 600 * pitch, 0.8f, 0.02f, 0, 0.004f},
                                              {BandNoise, 1900 * pitch, 0.22f, 0.035f, 0.05f / pitch, 0.012f}},
                                   .peak = 0.4f});
}

AudioClipPtr MakeBulletFlyby(float pitch) {
    // The pitch drops as the bullet passes; a factor of 0.78 takes it from 3276 to 702.
    const SoundLayer whizz{BandNoise, 4200 * pitch, 1, 0.06f, 0, 0.035f, 900 * pitch, 0.09f, 5};
    return Synthesise("Bullet Flyby", {.seconds = 0.35f, .layers = {whizz, {HighNoise, 3500, 1.2f, 0.004f, 0.03f}}});
}

}  // namespace

AudioClipPtr SoundClip(Sound sound) {
    // Built at the first call, which pays for the whole table. MakeSounds must not call SoundClip,
    // as that would re-enter this initialisation. The lookup throws for a Sound without an entry,
    // so a new one needs a line in MakeSounds.
    static const std::map<Sound, AudioClipPtr> clips = MakeSounds();
    return clips.at(sound);
}

std::vector<AudioClipPtr> FootstepClips() {
    // The vector is copied out, but its pointers lead to the same four clips.
    static const std::vector<AudioClipPtr> clips{MakeFootstep(1), MakeFootstep(0.86f), MakeFootstep(1.12f),
                                                 MakeFootstep(0.94f)};
    return clips;
}

std::vector<AudioClipPtr> BulletFlybyClips() {
    static const std::vector<AudioClipPtr> clips{MakeBulletFlyby(1), MakeBulletFlyby(0.78f), MakeBulletFlyby(1.25f)};
    return clips;
}

AudioClipPtr MakeGunshot(const Report& report) {
    constexpr int SHOTS_PER_LOOP = 4;  // each with its own noise, so that a burst does not buzz
    SoundRecipe recipe{.seconds = 0.9f * report.length,
                       .layers = {{HighNoise, 2200 * report.pitch, 1.1f * report.crack, 0.008f},
                                  Sweep(Sine, 240 * report.pitch, 55 * report.pitch, 0.9f, 0.04f * report.length),
                                  Sweep(LowNoise, 4200 * report.pitch, 500 * report.pitch, 1, 0.04f * report.length),
                                  {LowNoise, 650 * report.pitch, 0.13f * report.crack, 0.17f * report.length, 0.02f},
                                  Ring(2700 * report.pitch, 0.1f, 0.015f, 0.045f)},
                       .drive = 3};
    // For automatic fire the loop holds four shots: a repeat of 0.1 s makes it 0.4 s long,
    // whatever the report's length, and every layer strikes again at that gap.
    if (report.repeatEvery > 0) {
        recipe.loop = true;
        recipe.seconds = report.repeatEvery * SHOTS_PER_LOOP;
        for (SoundLayer& layer : recipe.layers) layer.repeatEvery = report.repeatEvery;
    }
    return Synthesise("Gunshot", std::move(recipe));
}

}  // namespace anvil

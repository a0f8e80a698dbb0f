/*
 * Renders the game's sounds to samples and measures them for loudness, clipping, loop seams and
 * shot timing, without playing anything.
 */
#include "content/sounds/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/sounds/synth.h"

namespace anvil {
namespace {

// Root mean square. The span must not be empty, as the sum is divided by its size.
float Level(std::span<const float> samples) {
    float power = 0;
    for (const float sample : samples) power += sample * sample;
    return std::sqrt(power / static_cast<float>(samples.size()));
}

TEST(SoundsTest, EverySoundIsAudibleAndWithinFullScale) {
    std::vector<AudioClipPtr> clips = FootstepClips();
    for (const AudioClipPtr& clip : BulletFlybyClips()) clips.push_back(clip);
    // Walks the enumeration by number, so a sound placed after HelicopterFlyby would not be
    // covered.
    for (int sound = 0; sound <= static_cast<int>(Sound::HelicopterFlyby); ++sound)
        clips.push_back(SoundClip(static_cast<Sound>(sound)));
    for (const AudioClipPtr& clip : clips) {
        const std::vector<float> samples = clip->Render();
        EXPECT_GT(Level(samples), 0.02f) << clip->Name();
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 1; })) << clip->Name();
    }
}

TEST(SoundsTest, ALoopHasNoSeam) {
    // 60.5 cycles a second for half a second make 30.25 cycles. The plain wave would not meet its
    // own start, so the loop has to be joined deliberately.
    const SoundRecipe hum{.seconds = 0.5f, .layers = {{Wave::Sine, 60.5f}, {Wave::LowNoise, 80}}, .loop = true};
    const std::vector<float> samples = Synthesise("Hum", hum)->Render();
    EXPECT_NEAR(samples.back(), samples.front(), 0.02f);
}

TEST(SoundsTest, AutomaticFireHasAShotAtEachInterval) {
    constexpr std::size_t INTERVAL = AudioClip::SAMPLE_RATE / 10;
    constexpr std::size_t WINDOW = INTERVAL / 5;
    const std::vector<float> loop = MakeGunshot({.repeatEvery = 0.1f})->Render();
    // A remainder would let the last window below reach past the end.
    ASSERT_EQ(loop.size() % INTERVAL, 0u);
    const std::span<const float> samples(loop);
    // The first fifth of each interval must be over twice as loud as its last fifth.
    for (std::size_t shot = 0; shot < loop.size(); shot += INTERVAL)
        EXPECT_GT(Level(samples.subspan(shot, WINDOW)), 2 * Level(samples.subspan(shot + INTERVAL - WINDOW, WINDOW)));
}

}  // namespace
}  // namespace anvil

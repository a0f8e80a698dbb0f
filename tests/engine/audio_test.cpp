/*
 * Checks sound in two ways: without a device, where playback is judged by the clock, and through a
 * loopback, where the mixed samples are measured. Tone makes a sine clip and PlayAt starts it on a
 * new scene object. In the loopback tests Listen steps the engine through Record and reduces the
 * stereo samples to levels, a peak and zero crossings, which are then compared before and after a
 * change to the source or the listener.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace anvil {
namespace {

// A 200 Hz sine at 0.9 of full scale. The counter is captured as a bare pointer, so it must
// outlive the last rendering of the clip.
AudioClipPtr Tone(float seconds, int* renders = nullptr) {
    return std::make_shared<AudioClip>("Tone", seconds, [renders](std::span<float> samples) {
        if (renders) ++*renders;
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.9f * std::sin(2 * PI * 200 * static_cast<float>(i) / AudioClip::SAMPLE_RATE);
    });
}

AudioSource& PlayAt(Vector3 position, const AudioClipPtr& clip, bool loop = true) {
    auto& source = SceneObject::Create("Source", position).Add<AudioSource>();
    source.clip = clip;
    source.loop = loop;
    source.Play();
    return source;
}

using SilentAudioTest = EngineTest;

TEST_F(SilentAudioTest, PlayingFollowsTheFrameClockAndMakesNoSamples) {
    // OpenAL Soft picks its backend from this variable, so it has to be set before OpenDevice.
    // Naming a driver that does not exist makes opening fail even on a machine with sound
    // hardware.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    EXPECT_FALSE(Audio::OpenDevice());
    int renders = 0;
    const AudioClipPtr clip = Tone(1, &renders);
    AudioSource& plain = PlayAt({}, clip, false);
    AudioSource& fast = PlayAt({}, clip, false);
    AudioSource& looping = PlayAt({}, clip);
    fast.pitch = 2;

    // At pitch 2 the one-second clip ends after 0.5 s; at pitch 1 it still has 0.3 s to go.
    RunSeconds(0.7f);
    EXPECT_TRUE(plain.IsPlaying());
    EXPECT_FALSE(fast.IsPlaying());

    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_TRUE(plain.IsPlaying()) << "sounds in the world wait out a pause";
    Time::SetScale(1);
    // 0.7 s + 0.5 s passes the end of the clip, as the 2 s at scale 0 do not count.
    RunSeconds(0.5f);
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());

    looping.Object().SetActive(false);
    EXPECT_FALSE(looping.IsPlaying());
    EXPECT_EQ(renders, 0);
}

TEST_F(SilentAudioTest, OneShotsPastTheirBoundTakeThePlaceOfTheOldest) {
    const AudioClipPtr blip = Tone(0.1f);
    for (const int others : {AudioSource::MAX_ONE_SHOTS - 1, AudioSource::MAX_ONE_SHOTS, 1000}) {
        auto& source = SceneObject::Create("Source").Add<AudioSource>();
        // The long tone goes first and so is the oldest. After 0.5 s the 0.1 s blips are over, and
        // IsPlaying tells whether the tone kept its place: with MAX_ONE_SHOTS - 1 others it just
        // fits, with one more it is pushed out.
        source.PlayOneShot(Tone(2));
        for (int i = 0; i < others; ++i) source.PlayOneShot(blip);
        RunSeconds(0.5f);
        EXPECT_EQ(source.IsPlaying(), others < AudioSource::MAX_ONE_SHOTS) << others << " more";
    }
}

class AudioTest : public EngineTest {
protected:
    // Left and right are root mean square levels, and peak is the largest magnitude on either
    // side. Crossings are counted on the left channel, so they follow pitch while that side is
    // audible.
    struct Heard {
        float left = 0;
        float right = 0;
        float peak = 0;
        int zeroCrossings = 0;

        float Level() const { return std::hypot(left, right); }
    };

    void SetUp() override {
        ASSERT_TRUE(Audio::OpenLoopback());
        ears = SceneObject::Create("Ears").Add<AudioListener>();
    }

    // Lets changes settle first.
    Heard Listen() {
        Record(3);
        const std::vector<float> samples = Record(6);
        Heard heard;
        // Samples are interleaved left, right. Starting at the second pair gives the crossing test
        // a predecessor at i - 2.
        for (std::size_t i = 2; i < samples.size(); i += 2) {
            heard.left += Square(samples[i]);
            heard.right += Square(samples[i + 1]);
            heard.peak = std::max({heard.peak, std::abs(samples[i]), std::abs(samples[i + 1])});
            heard.zeroCrossings += (samples[i] < 0) != (samples[i - 2] < 0);
        }
        heard.left = std::sqrt(heard.left * 2 / static_cast<float>(samples.size()));
        heard.right = std::sqrt(heard.right * 2 / static_cast<float>(samples.size()));
        return heard;
    }

    std::vector<float> Record(int frames) {
        std::vector<float> all;
        // One engine frame, then one step of sound, so that a change made by the test reaches the
        // mixer before its samples are taken.
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            const std::vector<float> samples = Audio::Listen(Time::FIXED_STEP);
            all.insert(all.end(), samples.begin(), samples.end());
        }
        return all;
    }

    Ref<AudioListener> ears;
};

TEST_F(AudioTest, PlaceDecidesSideAndLevel) {
    AudioSource& source = PlayAt({10, 0, 0}, Tone(1));
    const Heard near = Listen();
    EXPECT_GT(near.right, 3 * near.left);

    source.Object().SetPosition({20, 0, 0});
    // Twice the distance gives half the level.
    EXPECT_NEAR(Listen().Level() / near.Level(), 0.5f, 0.03f);

    ears->Object().SetEulerAngles({0, 180, 0});
    const Heard turned = Listen();
    EXPECT_GT(turned.left, 3 * turned.right);

    source.Object().SetPosition({source.maxDistance, 0, 0});
    EXPECT_LT(Listen().Level(), 1e-4f);

    source.spatialBlend = 0;
    const Heard flat = Listen();
    EXPECT_GT(flat.Level(), near.Level());
    EXPECT_NEAR(flat.left, flat.right, 0.01f);
}

TEST_F(AudioTest, VolumesMultiplyAndPitchShifts) {
    AudioSource& source = PlayAt({0, 0, 1}, Tone(1));
    const Heard full = Listen();
    source.volume = 0.5f;
    source.outputGroup = std::make_shared<AudioMixerGroup>(AudioMixerGroup{0.5f});
    AudioListener::volume = 0.5f;
    source.pitch = 2;
    const Heard changed = Listen();
    // Source, group and listener volume: 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_NEAR(changed.Level() / full.Level(), 0.125f, 0.01f);
    EXPECT_NEAR(changed.zeroCrossings, 2 * full.zeroCrossings, 3);

    source.Stop();
    source.PlayOneShot(Tone(0.4f));
    EXPECT_GT(Listen().Level(), 0);
    // The second Listen measures frames 13 to 18 after the one-shot began, when it must be over
    // although source.loop is still true.
    EXPECT_LT(Listen().Level(), 1e-4f) << "a one-shot ends, also on a looping source";
}

TEST_F(AudioTest, ACrowdLeavesAVoiceForTheLoudestAndDoesNotClip) {
    const AudioClipPtr clip = Tone(1);
    std::vector<AudioSource*> crowd;
    // These sources are far off to the left, so a mix that leans right proves that the near
    // latecomer got a voice.
    for (int i = 0; i < 200; ++i) crowd.push_back(&PlayAt({-170, 0, 0}, clip));
    Listen();
    PlayAt({2, 0, 0}, clip);
    const Heard latecomer = Listen();
    EXPECT_GT(latecomer.right, latecomer.left);

    for (AudioSource* source : crowd) source->Object().SetPosition({0, 0, 1});
    const Heard roar = Listen();
    EXPECT_GT(roar.Level(), 0.3f);
    EXPECT_LE(roar.peak, 1.001f);
}

}  // namespace
}  // namespace anvil

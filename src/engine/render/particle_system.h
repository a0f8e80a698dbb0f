#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/render/roster.h"
#include "engine/scene/scene_object.h"

namespace anvil {

enum class ParticleShape {
    /// A faceted cloud: smoke, dust, fire.
    Puff,
    /// A soft round spot.
    Glow,
    /// A pointed flash.
    Star,
    /// A hard-edged fragment: debris, cases, coins.
    Chip,
    Disc,
    Ring,
};

/// Each particle takes a value between the two.
struct Spread {
    float min = 0;
    float max = 0;

    constexpr Spread(float value = 0) : min(value), max(value) {}
    constexpr Spread(float min, float max) : min(min), max(max) {}
};

/// One kind of particle of an effect. Written with designated initialisers, in this order.
struct ParticleEmitter {
    ParticleShape shape = ParticleShape::Puff;
    /// Adds light (fire, sparks) instead of covering what is behind. The others are dimmed at night.
    bool additive = false;
    /// Covers what is behind, but is not dimmed: flames that keep their colour against a bright sky.
    bool glowing = false;

    /// Seconds from Play to the burst and to the start of the stream.
    float delay = 0;
    int burst = 0;
    /// Particles a second, for `duration` seconds; 0 goes on until Stop.
    float rate = 0;
    float duration = 0;
    /// Further particles for each metre that the object moves meanwhile: an unbroken trail.
    float perMetre = 0;

    Spread lifetime = 1;
    Spread speed = 0;
    /// They leave within `cone` degrees of `direction` (180: every way), from within `radius` of `offset`.
    Vector3 direction{0, 0, 1};
    float cone = 0;
    Vector3 offset{0, 0, 0};
    float radius = 0;
    /// `direction` and `offset` are in the object's space unless this is set.
    bool worldAligned = false;
    /// They move with the object (a muzzle flash) instead of staying behind in the world.
    bool attached = false;
    /// Share of the world's gravity; negative rises.
    float gravity = 0;
    /// The speed falls by the factor exp(-drag) a second.
    float drag = 0;

    /// Width in metres at birth, and the factor that it has grown by at death.
    Spread size = 0.5f;
    float growth = 1;
    /// Draws it as a streak as long as its way in that many seconds.
    float stretch = 0;
    /// Degrees a second, either way round.
    Spread spin = 0;

    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
};

/// An effect of one or more emitters. It is for the eye alone: particles exist only while frames are drawn, and come
/// from a random source of their own. Those already emitted live on after Stop.
class ParticleSystem : public Component {
public:
    std::vector<ParticleEmitter> emitters;
    /// Plays whenever it becomes active.
    bool playOnAwake = false;

    /// Starts the effect, or fires its bursts once more. `withChildren` does the same to the effects below it.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    /// Fires its bursts at a place of its own, so that one effect can serve every impact.
    void BurstAt(Vector3 position, Vector3 forward);
    /// From Play until Stop, or until the last particle of an effect that ends by itself has gone.
    bool IsPlaying() const;

    struct Particle {
        Vector3 origin;
        Vector3 velocity;
        float birth;
        float lifetime;
        float size;
        float angle;
        float spin;
        float shade;
        int emitter;
    };
    /// For the drawing code: emits what has fallen due and gives the particles that are alive now.
    const std::vector<Particle>& Advance();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pose {
        float time = 0;
        Vector3 position;
        Quaternion rotation;
    };
    struct Burst {
        Pose pose;
        int emitter;
    };

    Pose PoseNow() const;
    void Begin();
    void End();
    void QueueBursts(const Pose& pose);
    void EmitStreams(const Pose& now);
    void Emit(int emitterIndex, const Pose& pose);

    bool playing = false;
    float startTime = 0;
    /// Where the object was when the streams were last brought up to date.
    Pose streamed;
    bool streamPending = false;
    Pose stopped;
    std::vector<Burst> dueBursts;
    std::vector<Particle> particles;
    RosterEntry<ParticleSystem> entry{this};
};

}  // namespace anvil

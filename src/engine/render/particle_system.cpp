/*
 * Keeps effects as records of when and where they were set off, and makes particles out of them
 * only when drawing asks. Play, Stop and BurstAt note times and poses; Advance then emits the
 * bursts that have fallen due, fills in the streams since the pose in `streamed`, and drops dead
 * particles. All times come from the same clock, so frames left undrawn change nothing but the
 * moment at which the work is done. Bursts and particles name their emitter by index, so
 * `emitters` must not shrink or be reordered while some remain.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/render/render_settings.h"
#include "engine/scene/time.h"

namespace anvil {
namespace {

/// Bursts pile up while no frame is drawn; only the latest could still be seen.
constexpr std::size_t MAX_DUE_BURSTS = 96;
constexpr std::size_t MAX_PARTICLES = 1024;

RandomStream chance(0x9a271c1e);

float Pick(Spread spread) {
    return chance.Range(spread.min, spread.max);
}

/// Rounds up or down by lot, so that small amounts add up right over many frames.
int Portion(float amount) {
    // An amount of 2.3 gives 3 when the draw is 0.7 or more and otherwise 2, which averages 2.3.
    return FloorToInt(amount + chance.Value());
}

// Draws the cosine evenly, not the angle, which spreads directions evenly over the cap instead of
// crowding them round the axis. At 180 degrees the cosine runs from -1 to 1, the whole sphere.
// `axis` must have unit length.
Vector3 WithinCone(Vector3 axis, float degrees) {
    const float along = chance.Range(std::cos(degrees * DEG_TO_RAD), 1);
    const Vector3 sideways = Quaternion::AngleAxis(chance.Range(0, 360), axis) * Perpendicular(axis);
    // The sine follows from the cosine; Max keeps a rounding error below zero from turning the
    // root into NaN.
    return axis * along + sideways * std::sqrt(Max(1 - along * along, 0));
}

bool HasStream(const ParticleEmitter& emitter) {
    return emitter.rate > 0 || emitter.perMetre > 0;
}

/// Seconds from Play.
float StreamEnd(const ParticleEmitter& emitter) {
    // An emitter with only a burst ends at its delay. With delay 0.5, a rate and duration 2 the
    // end is 2.5.
    return emitter.delay + (!HasStream(emitter) ? 0 : emitter.duration > 0 ? emitter.duration : INFINITE);
}

// Goes through everything below the object but not the object itself, which callers handle first.
// A child without a system is still searched further down.
void ForTree(const SceneObject& object, const std::function<void(ParticleSystem&)>& call) {
    for (const SceneObject* child : object.Children()) {
        if (auto* system = child->Get<ParticleSystem>()) call(*system);
        ForTree(*child, call);
    }
}

}  // namespace

void ParticleSystem::OnEnable() {
    if (playOnAwake) Begin();
}

// Unlike Stop, this also discards living particles and waiting bursts.
void ParticleSystem::OnDisable() {
    playing = false;
    streamPending = false;
    dueBursts.clear();
    particles.clear();
}

void ParticleSystem::Play(bool withChildren) {
    Begin();
    if (withChildren) ForTree(Object(), &ParticleSystem::Begin);
}

void ParticleSystem::Stop(bool withChildren) {
    End();
    if (withChildren) ForTree(Object(), &ParticleSystem::End);
}

void ParticleSystem::BurstAt(Vector3 position, Vector3 forward) {
    if (IsRunning()) QueueBursts({Time::Now(), position, Quaternion::Look(forward)});
}

bool ParticleSystem::IsPlaying() const {
    // Reckoned from the clock and the longest lifetime, not from `particles`, which stands still
    // while nothing is drawn.
    return playing && std::any_of(emitters.begin(), emitters.end(), [&](const ParticleEmitter& emitter) {
               return Time::Now() < startTime + StreamEnd(emitter) + emitter.lifetime.max;
           });
}

ParticleSystem::Pose ParticleSystem::PoseNow() const {
    return {Time::Now(), Object().Position(), Object().Rotation()};
}

void ParticleSystem::Begin() {
    if (!IsRunning()) return;
    const Pose now = PoseNow();
    // A stream that still runs keeps its start and its last pose, so a repeated Play only adds
    // bursts.
    const bool streaming = playing && std::any_of(emitters.begin(), emitters.end(), [&](const auto& emitter) {
                               return HasStream(emitter) && now.time < startTime + StreamEnd(emitter);
                           });
    // Without this a new stream would be strewn along the way from where the last one left off.
    if (!streaming) streamed = now;
    playing = true;
    streamPending = std::any_of(emitters.begin(), emitters.end(), HasStream);
    if (!streaming) startTime = now.time;
    QueueBursts(now);
}

void ParticleSystem::End() {
    // A second Stop must not move `stopped`, or the stream would run on to the later pose.
    if (!playing) return;
    playing = false;
    stopped = PoseNow();
}

void ParticleSystem::QueueBursts(const Pose& pose) {
    // Forgets bursts whose longest-lived particle would already be gone.
    std::erase_if(dueBursts, [&](const Burst& burst) {
        return burst.pose.time + emitters[burst.emitter].lifetime.max < pose.time;
    });
    for (int index = 0; index < static_cast<int>(emitters.size()); ++index) {
        if (emitters[index].burst == 0) continue;
        if (dueBursts.size() == MAX_DUE_BURSTS) dueBursts.erase(dueBursts.begin());
        // The delay shifts the time alone: the burst goes off where the pose was when it was
        // queued.
        dueBursts.push_back({{pose.time + emitters[index].delay, pose.position, pose.rotation}, index});
    }
}

const std::vector<ParticleSystem::Particle>& ParticleSystem::Advance() {
    const float now = Time::Now();
    // The test emits as it goes. It is asked once for each burst, and Emit changes only
    // `particles`, so the list being filtered stays as it is.
    std::erase_if(dueBursts, [&](const Burst& burst) {
        if (burst.pose.time > now) return false;
        // Rounds up so that a burst of 1 survives a share of 0.5; a burst of 5 becomes 3.
        const int count = CeilToInt(emitters[burst.emitter].burst * QualitySettings::Preset().particleShare);
        for (int made = 0; made < count; ++made) Emit(burst.emitter, burst.pose);
        return true;
    });
    if (streamPending) {
        // After Stop this fills the stream up to the stopping pose one last time, as IsPlaying
        // then clears the flag.
        EmitStreams(playing ? PoseNow() : stopped);
        streamPending = IsPlaying();
    }
    // Comes after emission, so that particles born and expired since the last call never reach the
    // drawing code.
    std::erase_if(particles, [&](const Particle& particle) { return now >= particle.birth + particle.lifetime; });
    return particles;
}

// A particle's way is a formula of its age, so any gap since the last drawn frame is made up in one step.
void ParticleSystem::EmitStreams(const Pose& now) {
    const float gap = now.time - streamed.time;
    // A second call at the same time adds nothing, and the division below never meets zero.
    if (gap <= 0) return;
    const float speed = Distance(now.position, streamed.position) / gap;
    for (int index = 0; index < static_cast<int>(emitters.size()); ++index) {
        const ParticleEmitter& emitter = emitters[index];
        // Skips births too old to be alive: after a gap of 60 s with lifetimes up to 2 s, only the
        // last 2 s count.
        const float from = Max(Max(streamed.time, startTime + emitter.delay), Time::Now() - emitter.lifetime.max);
        const float until = Min(now.time, startTime + StreamEnd(emitter));
        if (until <= from) continue;
        // At full share, 5 m in 0.5 s is a speed of 10; `perMetre` 2 makes that 20 a second, so 10
        // particles over the gap.
        const float rate = (emitter.rate + emitter.perMetre * speed) * QualitySettings::Preset().particleShare;
        const int count = Portion(Min(rate * (until - from), MAX_PARTICLES));
        for (int made = 0; made < count; ++made) {
            // Cuts the span into `count` equal slots with one birth at random in each, so there
            // are neither clumps nor a visible beat.
            const float birth = Lerp(from, until, (static_cast<float>(made) + chance.Value()) / count);
            const float share = (birth - streamed.time) / gap;
            Emit(index, {birth, Lerp(streamed.position, now.position, share), now.rotation});
        }
    }
    streamed = now;
}

void ParticleSystem::Emit(int emitterIndex, const Pose& pose) {
    // When full, new particles are dropped and the living ones stay.
    if (particles.size() >= MAX_PARTICLES) return;
    const ParticleEmitter& emitter = emitters[emitterIndex];
    // An attached particle is kept in the object's own space, so neither rotation nor position is
    // applied here.
    const Quaternion turn = emitter.worldAligned || emitter.attached ? Quaternion::IDENTITY : pose.rotation;
    const Vector3 origin = turn * emitter.offset + chance.InsideUnitSphere() * emitter.radius;
    particles.push_back(
        {.origin = emitter.attached ? origin : pose.position + origin,
         .velocity = turn * WithinCone(emitter.direction.Normalized(), emitter.cone) * Pick(emitter.speed),
         .birth = pose.time,
         .lifetime = Pick(emitter.lifetime),
         .size = Pick(emitter.size),
         .angle = chance.Range(0, 360),
         .spin = Pick(emitter.spin) * Sign(chance.Range(-1, 1)),
         .shade = emitter.additive ? 1 : chance.Range(0.86f, 1.08f),
         .emitter = emitterIndex});
}

}  // namespace anvil

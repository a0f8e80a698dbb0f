#include "engine/physics/character_controller.h"

#include <algorithm>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/world.h"
#include "engine/scene/time.h"

namespace anvil {
namespace {

using physics::Convex;
using physics::FromBullet;
using physics::ToBullet;

constexpr float MIN_MOVE = 1e-4f;
constexpr int MAX_SLIDES = 4;

/// One attempt at a move. It can be copied, to try another way from the same start.
class Walk {
public:
    explicit Walk(const CharacterController& capsule)
        : position(capsule.Object().Position()),
          capsule(&capsule),
          index(&physics::World::Synced().index),
          filter{.mask = Physics::LayersCollidingWith(capsule.Object().Layer()), .groups = false},
          halfLength(Max(capsule.height / 2 - capsule.radius, 0)),
          minFloorNormal(std::cos(capsule.slopeLimit * DEG_TO_RAD)) {}

    /// Leaves whatever has moved into the capsule, or what it was put into.
    void Escape() {
        if (const auto surface = index->SurfaceOverBuried(ToBullet(position), filter.mask))
            position.y += surface->y() - FootHeight();
        for (int i = 0; i < MAX_SLIDES; ++i) {
            const Convex solid = Solid(0);
            physics::Touch deepest{{0, 0, 0}, {0, 1, 0}};
            const float reach = 0;
            index->Search(solid, {0, 1, 0}, reach, filter, [&](Collider& collider, const Convex& piece) {
                const physics::Touch touch = Separation(solid, piece);
                if (touch.distance < deepest.distance && !IsOwn(collider)) deepest = touch;
            });
            if (deepest.distance == 0) return;
            position += FromBullet(deepest.normal) * (CharacterController::SKIN - deepest.distance);
        }
    }

    /// Answers whether something was in the way.
    bool Rise(float height) { return Advance(Vector3::UP * height).has_value(); }

    void Slide(Vector3 motion) {
        const Vector3 wanted = motion;
        for (int i = 0; i < MAX_SLIDES; ++i) {
            const Vector3 target = position + motion;
            const auto hit = Advance(motion);
            if (!hit) return;
            const bool isFloor = hit->normal.y >= minFloorNormal;
            flags.sides = flags.sides || !isFloor;
            // Anything too steep counts as upright, or the capsule would glide up it.
            motion = ProjectOnPlane(target - position, isFloor ? hit->normal : hit->normal.WithY(0));
            if (Dot(motion, wanted) <= 0) return;
        }
    }

    /// Comes down until the capsule stands, and answers on what. With `slip` it glides down steep ground.
    std::optional<RaycastHit> Sink(float depth, bool slip) {
        Vector3 motion = Vector3::DOWN * depth;
        for (int i = 0; i < MAX_SLIDES; ++i) {
            const Vector3 target = position + motion;
            const auto hit = Advance(motion);
            if (!hit) return {};
            // Wedged between steep faces is standing, too.
            flags.below = CanStandOn(*hit) || i == MAX_SLIDES - 1;
            if (flags.below || !slip) return hit;
            motion = ProjectOnPlane(target - position, hit->normal);
            if (motion.y > -MIN_MOVE && i > 0) {
                flags.below = true;
                return hit;
            }
        }
        return {};
    }

    float FootHeight() const { return position.y - halfLength - capsule->radius; }
    bool IsFloor(Vector3 normal) const { return normal.y >= minFloorNormal; }

    Vector3 position;
    CollisionFlags flags;
    std::vector<RaycastHit> touched;

private:
    Convex Solid(float margin) const {
        const Vector3 half = Vector3::UP * halfLength;
        return Convex::Capsule(ToBullet(position - half), ToBullet(position + half), capsule->radius + margin);
    }

    bool IsOwn(const Collider& collider) const { return collider.Object().IsUnder(capsule->Object()); }

    /// Moves in a straight line as far as it can.
    std::optional<RaycastHit> Advance(Vector3 motion) {
        constexpr float GRAZING = 2e-3f;
        float reach = motion.Length();
        if (reach < MIN_MOVE) return {};
        const Convex solid = Solid(CharacterController::SKIN);
        const btVector3 direction = ToBullet(motion / reach);
        std::optional<RaycastHit> hit;
        index->Search(solid, direction, reach, filter, [&](Collider& collider, const Convex& piece) {
            const auto touch = Cast(solid, direction, reach, piece);
            if (!touch || touch->normal.dot(direction) > -GRAZING || IsOwn(collider)) return;
            // Of the pieces that it already touches, the one that faces the move most squarely counts.
            if (hit && touch->distance == reach && touch->normal.dot(direction) > ToBullet(hit->normal).dot(direction))
                return;
            reach = touch->distance;
            hit = RaycastHit{&collider, FromBullet(touch->point), FromBullet(touch->normal), reach};
        });
        position += FromBullet(direction) * reach;
        const auto isKnown = [&](const RaycastHit& other) { return other.collider == hit->collider; };
        if (hit && std::none_of(touched.begin(), touched.end(), isKnown)) touched.push_back(*hit);
        return hit;
    }

    /// On the edge of a step the contact leans, although the tread behind it is level.
    bool CanStandOn(const RaycastHit& hit) const {
        constexpr float INSET = 0.03f;
        constexpr float PROBE = 0.1f;
        if (IsFloor(hit.normal)) return true;
        const Vector3 above = hit.point - hit.normal.WithY(0).Normalized() * INSET + Vector3::UP * PROBE;
        const auto tread = index->CastNearest(Convex::Sphere(ToBullet(above), 0), {0, -1, 0}, 2 * PROBE, filter);
        return tread && IsFloor(FromBullet(tread->touch.normal));
    }

    const CharacterController* capsule;
    const physics::ColliderIndex* index;
    physics::ColliderIndex::Filter filter;
    float halfLength;
    float minFloorNormal;
};

/// Lifts the capsule, moves it and sets it down again. None unless it then stands no more than a step higher.
std::optional<Walk> StepUp(Walk walk, Vector3 sideways, float fall, float stepOffset) {
    const float foot = walk.FootHeight();
    walk.Rise(stepOffset);
    const float lifted = walk.FootHeight() - foot;
    walk.Slide(sideways);
    const auto landing = walk.Sink(lifted + fall, false);
    if (!landing || !walk.flags.below || landing->point.y - foot > stepOffset) return {};
    return walk;
}

}  // namespace

CollisionFlags CharacterController::Move(Vector3 displacement) {
    const Vector3 start = Object().Position();
    if (!IsRunning() || !physics::IsInReach(start) || !physics::IsInReach(displacement)) return {};
    Walk before(*this);
    before.Escape();
    const Vector3 free = before.position;
    before.flags.above = displacement.y > 0 && before.Rise(displacement.y);

    const Vector3 sideways = displacement.WithY(0);
    const float fall = Max(-displacement.y, 0);
    Walk walk = before;
    walk.Slide(sideways);
    walk.Sink(fall, true);
    if (walk.flags.sides && flags.below && displacement.y <= 0) {
        const auto stepped = StepUp(before, sideways, fall, stepOffset);
        if (stepped && Dot(stepped->position - walk.position, sideways.Normalized()) > MIN_MOVE) walk = *stepped;
    }

    flags = walk.flags;
    velocity = Time::Delta() > 0 ? (walk.position - free) / Time::Delta() : Vector3::ZERO;
    if (walk.position != start) Object().SetPosition(walk.position);
    if (onHit)
        for (const RaycastHit& hit : walk.touched) onHit(hit);
    return flags;
}

}  // namespace anvil

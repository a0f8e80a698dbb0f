/*
 * Carries a rigidbody through a Bullet step. The constructor builds a compound shape about the
 * centre of mass and enters the body in the world; `BeforeStep` hands over the velocities, and
 * `AfterStep` takes back pose and velocities. `AfterStep` relies on `wasAwake` and `middleBefore`,
 * so `BeforeStep` has to run first in each step. By `position` and `rotation`, `FollowObject`
 * recognises a move from outside, and a body that flies out of reach returns to them. A link is
 * listed by both of its bodies, so that whichever goes first can disconnect it.
 */
#include "engine/physics/detail/body.h"

#include <algorithm>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/world.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"

namespace anvil::physics {
namespace {

constexpr float MAX_SPEED = 150;
// Bullet takes a mass of zero for a static body.
constexpr float MIN_MASS = 1e-3f;
/// Something that starts in balance is slow to topple, and must not fall asleep upright.
constexpr int FIRST_STEPS_AWAKE = 40;
/// What has fallen this far is lost, and stops costing time.
constexpr float ABYSS = -1000;

bool IsSolid(const Collider& collider) {
    return Physics::LayersCollidingWith(collider.Layer()) != 0;
}

// `axisDrag` acts along the body's own axes, `drag` on the whole. A drag times step of 0.25 leaves
// three quarters of the velocity, and 1 or more leaves none, so drag never reverses a motion. A
// result that is not finite becomes rest.
Vector3 Slowed(Vector3 velocity, float drag, Vector3 axisDrag, Quaternion rotation, float limit) {
    if (axisDrag != Vector3::ZERO)
        velocity -= rotation * Scale(rotation.Inverse() * velocity, Min(axisDrag * Time::FIXED_STEP, Vector3::ONE));
    const Vector3 slowed = ClampLength(velocity * Clamp01(1 - drag * Time::FIXED_STEP), limit);
    return IsFinite(slowed) ? slowed : Vector3::ZERO;
}

}  // namespace

Body::Body(Rigidbody& owner)
    : owner(owner),
      rigid(0, nullptr, nullptr),
      family(owner.Id()),
      position(owner.Position()),
      rotation(owner.Rotation()) {
    // Walks up to the root, so the topmost body names the family: a shin below a thigh below a
    // pelvis gets depth 2 and the pelvis's id.
    for (const SceneObject* above = owner.Object().Parent(); above; above = above->Parent()) {
        if (const auto* outer = above->Get<Rigidbody>()) {
            ++depth;
            family = outer->Id();
        }
    }
    // Has to come first: the inertia needs the parts, `Place` the centre of mass, and `World::Add`
    // the layer.
    BuildShape();
    rigid.setCollisionShape(&shape);
    rigid.setUserPointer(this);
    rigid.setUserIndex(owner.Id());
    rigid.setFriction(owner.friction);
    rigid.setRestitution(owner.bounciness);
    rigid.setSleepingThresholds(owner.sleepSpeed, owner.sleepSpeed);
    // The gyroscopic term only adds energy at this step length.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (owner.kinematic) {
        rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        const float mass = std::isfinite(owner.mass) ? Max(owner.mass, MIN_MASS) : 1;
        btVector3 inertia(mass, mass, mass);
        if (!parts.empty()) shape.calculateLocalInertia(mass, inertia);
        rigid.setMassProps(mass, inertia * owner.inertiaScale);
    }
    Place();
    World::Get().Add(*this, layer);
}

// Each `Disconnect` erases its link from `links`, which ends the loop, and takes the rows out of
// the world before the body they refer to.
Body::~Body() {
    while (!links.empty()) links.back()->Disconnect();
    World::Get().Remove(*this);
}

void Body::BuildShape() {
    const btTransform toObject = btTransform(ToBullet(rotation), ToBullet(position)).inverse();
    std::vector<btTransform> poses;
    Bounds bounds;
    for (const Collider* collider : owner.Colliders()) {
        const Convex solid = collider->Solid();
        const btVector3 extents = solid.Extents();
        if (!IsInReach(FromBullet(solid.Center())) || !IsInReach(FromBullet(extents))) continue;
        // Counted before the test for solidity, so colliders that block nothing are included. A
        // centre 3 from the origin with extents (1, 2, 2) needs a radius of 3 + 3 = 6.
        boundingRadius = Max(boundingRadius, (toObject * solid.Center()).length() + extents.length());
        if (!IsSolid(*collider)) continue;
        if (parts.empty()) layer = collider->Layer();
        PlacedShape placed(solid);
        poses.push_back(toObject * placed.pose);
        btVector3 low, high;
        placed.shape->getAabb(poses.back(), low, high);
        bounds.Include(Bounds{FromBullet(low), FromBullet(high)});
        parts.push_back(std::move(placed.shape));
    }
    const Vector3 center = bounds.IsEmpty() ? Vector3::ZERO : bounds.Center();
    if (!owner.centerOfMassIsSet) owner.centerOfMass = center;
    middle = ToBullet(center - owner.centerOfMass);
    // A second pass, as the centre is known only once the parts are measured. With the bounds'
    // centre at height 1 and the centre of mass set to 0.4, `middle` lies at 0.6, and a part at 1
    // moves to 0.6.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        poses[i].getOrigin() -= ToBullet(owner.centerOfMass);
        shape.addChildShape(poses[i], parts[i].get());
    }
}

void Body::Place() {
    const btTransform pose(ToBullet(rotation), ToBullet(position + rotation * owner.centerOfMass));
    // Setting both keeps Bullet from taking a kinematic body's jump for a velocity.
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    rigid.updateInertiaTensor();
}

void Body::FollowObject() {
    constexpr float ROUNDING = 1e-3f;
    const Vector3 newPosition = owner.Position();
    const Quaternion newRotation = owner.Rotation();
    if (!IsInReach(newPosition) || !IsFinite(newRotation)) return owner.Object().SetPose(position, rotation);
    const Quaternion turn = newRotation * rotation.Inverse();
    // The vector part of `turn` is the sine of half the angle, so 1e-3 is about 0.1 degrees, and q
    // and -q count as the same rotation. Smaller differences are taken for rounding and do not
    // wake the body.
    if (Distance(newPosition, position) < ROUNDING && Vector3(turn.x, turn.y, turn.z).Length() < ROUNDING) return;
    position = newPosition;
    rotation = newRotation.Normalized();
    Place();
    rigid.activate(true);
    World::Get().dynamics.updateSingleAabb(&rigid);
}

void Body::BeforeStep() {
    // Taken before the early return, so that the pushes of a sleeping or kinematic body are
    // dropped and not saved up.
    const Rigidbody::Pushes pushes = std::exchange(owner.pushes, {});
    wasAwake = IsAwake();
    velocityBefore = owner.velocity;
    middleBefore = Middle();
    if (owner.kinematic || !wasAwake) return;
    // `stepsAwake` is never reset, so this covers the first 39 awake steps of each new `Body`.
    if (++stepsAwake < FIRST_STEPS_AWAKE) rigid.activate();
    const Vector3 spin = owner.angularVelocity + pushes.angularVelocity +
                         FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(pushes.angularImpulse));
    const Vector3 fall = owner.useGravity ? Physics::GRAVITY * Time::FIXED_STEP : Vector3::ZERO;
    rigid.setLinearVelocity(
        ToBullet(Slowed(owner.velocity + pushes.velocity + fall, owner.drag, owner.axisDrag, rotation, MAX_SPEED)));
    rigid.setAngularVelocity(
        ToBullet(Slowed(spin, owner.angularDrag, owner.axisAngularDrag, rotation, owner.maxAngularVelocity)));
}

void Body::AfterStep() {
    if (owner.kinematic) return;
    if (wasAwake || IsAwake()) {
        if (IsInReach(FromBullet(Middle()))) {
            // Comes before the pose is read, since it may shift the body.
            KeepOutOfScenery();
            rotation = FromBullet(rigid.getOrientation()).Normalized();
            position = FromBullet(rigid.getCenterOfMassPosition()) - rotation * owner.centerOfMass;
            if (position.y < ABYSS) rigid.setActivationState(ISLAND_SLEEPING);
        } else {
            Place();
            rigid.setActivationState(ISLAND_SLEEPING);
        }
        if (!IsAwake()) {
            rigid.setLinearVelocity({0, 0, 0});
            rigid.setAngularVelocity({0, 0, 0});
        }
        owner.velocity = FromBullet(rigid.getLinearVelocity());
        owner.angularVelocity = FromBullet(rigid.getAngularVelocity());
    } else if (!owner.IsChanged()) {
        // Otherwise an outer body has just carried the object off, and it has to be put back.
        return;
    }
    owner.Object().SetPose(position, rotation);
}

void Body::KeepOutOfScenery() {
    constexpr float CLEARANCE = 0.03f;
    constexpr int LIFT_PERIOD = 8;
    if (parts.empty()) return;
    const auto filter = ColliderIndex::Filter::Scenery(Physics::LayersCollidingWith(layer));
    const ColliderIndex& index = World::Get().index;
    const auto moveTo = [&](const btVector3& point) { rigid.translate(point - Middle()); };

    // A fast body, or a limb pulled by its joint, may pass a surface within one step. It is put back with its velocity
    // unchanged, so that the next step finds the contact and reports the crash.
    const btVector3 path = Middle() - middleBefore;
    const float length = path.length();
    // Also keeps the division below from a length of zero.
    if (length > CLEARANCE / 3) {
        if (const auto hit = index.CastNearest(Convex::Sphere(middleBefore, 0), path / length, length, filter))
            moveTo(hit->touch.point + hit->touch.normal * CLEARANCE);
    }

    // Lets the lift run on awake steps 1, 9, 17 and so on, to spare the casts.
    if (stepsAwake % LIFT_PERIOD != 1) return;
    if (const auto surface = index.SurfaceOverBuried(Middle(), filter.mask))
        moveTo(*surface + btVector3(0, CLEARANCE, 0));
}

Collider* Body::ColliderNear(const btVector3& point) const {
    Collider* nearest = nullptr;
    float least = INFINITE;
    for (Collider* collider : owner.Colliders()) {
        // The distance is negative inside a collider, so there the deepest one wins.
        const float gap = Separation(Convex::Sphere(point, 0), collider->Solid()).distance;
        if (gap < least && IsSolid(*collider)) {
            least = gap;
            nearest = collider;
        }
    }
    return nearest;
}

RowConstraint& Link::Connect(Body& newBody, Body* newBase) {
    if (body == &newBody && base == newBase) return *rows;
    Disconnect();
    body = &newBody;
    base = newBase;
    World& world = World::Get();
    rows = std::make_unique<RowConstraint>(body->rigid, base ? base->rigid : world.ground);
    // The flag turns off collisions between two linked bodies; a link to the world leaves them on.
    world.dynamics.addConstraint(rows.get(), base != nullptr);
    for (Body* end : {body, base})
        if (end) end->links.push_back(this);
    return *rows;
}

void Link::Disconnect() {
    if (!rows) return;
    World::Get().dynamics.removeConstraint(rows.get());
    rows.reset();
    for (Body* end : {std::exchange(body, nullptr), std::exchange(base, nullptr)}) {
        if (!end) continue;
        std::erase(end->links, this);
        // What the link held up may now fall, so both ends are woken.
        end->rigid.activate();
    }
}

}  // namespace anvil::physics

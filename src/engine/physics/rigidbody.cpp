/*
 * Holds a body's velocities and gathered pushes, and manages the simulated body that stands for
 * it. Changes of shape, parent or kind set `reshaped`, and the next `Sync` builds a new simulated
 * body from the fields. Forces do not touch the velocity here: they are turned into changes for
 * one step and summed in `pushes`.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/world.h"
#include "engine/scene/time.h"

namespace anvil {

using physics::IsInReach;
using physics::World;

namespace {

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

Vector3 OverOneStep(Vector3 push, ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? push * Time::FIXED_STEP : push;
}

}  // namespace

Rigidbody::Rigidbody(float mass, bool kinematic) : mass(mass), kinematic(kinematic) {}

// Defined here because `unique_ptr` needs the full type of `physics::Body` to destroy it, and the
// header only declares it.
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    reshaped = true;
    ColliderHolder::OnEnable();
}

void Rigidbody::OnDisable() {
    body.reset();
    velocity = angularVelocity = {};
    pushes = {};
    ColliderHolder::OnDisable();
}

void Rigidbody::OnMoved() {
    // A kinematic body without colliders has neither, so moving it costs nothing. A body still
    // waiting to be built gets another try once it has moved.
    if (body || reshaped) MarkChanged();
}

void Rigidbody::OnParentChanged() {
    Reshape();
}

void Rigidbody::OnCollidersChanged() {
    reshaped = true;
    ColliderHolder::OnCollidersChanged();
}

void Rigidbody::Reshape() {
    reshaped = true;
    MarkChanged();
}

void Rigidbody::Sync() {
    if (body) body->FollowObject();
    // With a pose out of reach, `reshaped` stays set and the rebuild waits for a later sync.
    if (reshaped && IsInReach(Position()) && IsFinite(Rotation())) {
        reshaped = false;
        body.reset();
        if (!kinematic || !Colliders().empty()) body = std::make_unique<physics::Body>(*this);
    }
    physics::ColliderIndex& index = World::Get().index;
    if (!body || Colliders().empty()) return index.Remove(*proxy);
    // A sphere about the object's position holds the shape however the body turns.
    proxy->bounds = physics::Convex::Sphere(physics::ToBullet(Position()), body->boundingRadius);
    index.Place(*proxy);
}

void Rigidbody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) return;
    velocity = angularVelocity = {};
    pushes = {};
    Reshape();
}

bool Rigidbody::Accepts(Vector3 push) {
    constexpr float NEGLIGIBLE = 1e-3f;
    // The squared length also catches finite values that overflow: 1e20 squared is too large for a
    // float. Tiny pushes are accepted but leave a sleeping body asleep.
    if (kinematic || !std::isfinite(push.LengthSquared())) return false;
    if (push.Length() > NEGLIGIBLE) WakeUp();
    return true;
}

void Rigidbody::SetVelocity(Vector3 value) {
    if (Accepts(value)) velocity = value;
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    if (Accepts(value)) angularVelocity = value;
}

Vector3 Rigidbody::PointVelocity(Vector3 point) {
    return velocity + Cross(angularVelocity, point - WorldCenterOfMass());
}

Vector3 Rigidbody::CenterOfMass() {
    // An unset centre follows from the colliders, so pending changes must be mirrored before it is
    // read.
    if (!centerOfMassIsSet) World::Synced();
    return centerOfMass;
}

void Rigidbody::SetCenterOfMass(Vector3 value) {
    if (!IsInReach(value)) return;
    centerOfMass = value;
    centerOfMassIsSet = true;
    Reshape();
}

Vector3 Rigidbody::WorldCenterOfMass() {
    const Vector3 offset = CenterOfMass();
    return Position() + Rotation() * offset;
}

void Rigidbody::MovePosition(Vector3 position) {
    if (IsInReach(position)) Object().SetPosition(position);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (IsFinite(rotation)) Object().SetRotation(rotation);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // An impulse of 10 on a mass of 2 adds 5 metres a second.
    const Vector3 change = OverOneStep(force, mode) / (IgnoresMass(mode) ? 1 : mass);
    if (IsRunning() && Accepts(change)) pushes.velocity += change;
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (kinematic || !IsInReach(position)) return;
    AddForce(force, mode);
    // The torque needs a true impulse, so modes that ignore mass are multiplied by it: a velocity
    // change of 3 at mass 2 counts as 6. It is passed on as `Impulse` because the step length is
    // already in it.
    const Vector3 impulse = OverOneStep(force, mode) * (IgnoresMass(mode) ? mass : 1);
    AddTorque(Cross(position - WorldCenterOfMass(), impulse), ForceMode::Impulse);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    const Vector3 change = OverOneStep(torque, mode);
    // Torques that depend on mass stay angular impulses, apart from the plain changes of angular
    // velocity.
    if (IsRunning() && Accepts(change)) (IgnoresMass(mode) ? pushes.angularVelocity : pushes.angularImpulse) += change;
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

bool Rigidbody::IsSleeping() const {
    // Without a simulated body the answer is false.
    return body && !body->IsAwake();
}

void Rigidbody::WakeUp() {
    if (body) body->rigid.activate();
}

}  // namespace anvil

/*
 * Sets the rotation of instrument parts from their parent, from the vehicle's velocity or from two
 * other objects. The guides write world rotations after the frame, while the dial writes local
 * angles.
 */
#include "player/environment/instrument_guides.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"

namespace anvil {
namespace {

Quaternion ParentRotation(const SceneObject& object) {
    return object.Parent() ? object.Parent()->Rotation() : Quaternion::IDENTITY;
}

}  // namespace

void HeadingGuide::OnCreate() {
    rigidbody = Object().GetInParents<Rigidbody>();
}

void HeadingGuide::OnAfterFrame() {
    Quaternion target = ParentRotation(Object());
    // The direction of a tiny velocity is mostly noise, so below the threshold the guide returns
    // to its parent's rotation.
    if (rigidbody->Velocity().Length() > VELOCITY_THRESHOLD) {
        target = Quaternion::Look(rigidbody->Velocity(), rigidbody->Object().Up());
    }
    // Limits the turn: a frame of 0.02 s allows 4 degrees.
    Object().SetRotation(RotateTowards(Object().Rotation(), target, ROTATION_SPEED * Time::Delta()));
}

void RollGuide::OnAfterFrame() {
    const Vector3 angles = ParentRotation(Object()).EulerAngles();
    Object().SetEulerAngles({angles.x, angles.y, 0});
}

void PitchRollGuide::OnAfterFrame() {
    Object().SetEulerAngles({0, ParentRotation(Object()).EulerAngles().y, 0});
}

void DeltaYawGui::OnFrame() {
    // A `DelayFrame` of 2 updates on every third frame, 0 on every frame.
    if (frame++ < DelayFrame) return;
    frame = 0;
    const float yaw = (a->Rotation() * b->Rotation().Inverse()).EulerAngles().y;
    Object().SetLocalEulerAngles(Vector3(0, yaw, 0) + offset);
}

}  // namespace anvil

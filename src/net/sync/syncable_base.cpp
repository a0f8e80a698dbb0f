/*
 * Times the statuses of the object controlled here and moves copies toward their last target.
 * HeadFor sets the target, and GlideVelocity and TurnTowardTarget cover a share of the way each
 * frame.
 */
#include "net/sync/syncable_base.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace anvil {
namespace {

constexpr float SEND_PERIOD = 0.095f;
constexpr float SNAP_DISTANCE = 10;

}  // namespace

bool SyncableBase::CountSendTime() {
    mSendTime += Time::RealDelta();
    if (mSendTime < SEND_PERIOD) return false;
    mSendTime = 0;
    return true;
}

void SyncableBase::HeadFor(Vector3 position) {
    // Squared lengths are compared, which spares a root.
    if ((position - Object().Position()).LengthSquared() > Square(SNAP_DISTANCE)) Object().SetPosition(position);
    mPositionEnd = position;
}

Vector3 SyncableBase::GlideVelocity() const {
    const float delta = Time::Delta();
    // A frame without time would divide by zero.
    if (delta <= 0) return {};
    // With 1 unit left and a frame of 0.02 s, the share is 6 * 0.02 = 0.12 and the velocity 6. The
    // cap at 1 keeps a long frame from overshooting.
    return (mPositionEnd - Object().Position()) * Min(1, delta * PositionLerpSpeed) / delta;
}

void SyncableBase::TurnTowardTarget() const {
    Object().SetRotation(Lerp(Object().Rotation(), mRotationEnd, Time::Delta() * RotationLerpSpeed));
}

}  // namespace anvil

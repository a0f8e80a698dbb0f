#pragma once

#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

namespace anvil {

/// What the room server keeps in step between the clients. The client with local control sends the
/// object's state; on the others it glides toward the last state received.
class SyncableBase : public Component {
public:
    /// Given by the server; 0 until then.
    int id = 0;
    bool HasLocalControl = false;
    /// Real seconds since the last status.
    float mSendTime = 0;
    Vector3 mPositionEnd;
    Quaternion mRotationEnd;
    /// The share of the remaining way covered, per second.
    float PositionLerpSpeed = 6;
    float RotationLerpSpeed = 6;

protected:
    /// Counts this frame's real time, and answers whether a status is due.
    bool CountSendTime();
    /// Sets the position target. A copy that is too far from it to glide is put there at once.
    void HeadFor(Vector3 position);
    /// The velocity that takes the object this frame's share of the way.
    Vector3 GlideVelocity() const;
    void TurnTowardTarget() const;
};

}  // namespace anvil

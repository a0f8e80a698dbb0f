#pragma once

#include <functional>
#include <vector>

#include "engine/physics/physics.h"

namespace anvil {

/// On which sides a move was blocked.
struct CollisionFlags {
    bool sides = false;
    bool above = false;
    bool below = false;

    bool OnlyBelow() const { return below && !sides && !above; }
};

/// An upright capsule about its object's position that walks: it slides along walls, climbs steps, stands on slopes and
/// slips off steep ones. It is stopped by the static colliders and bodies that its layer collides with; it is itself no
/// collider, so queries and bodies pass through it.
class CharacterController : public Component {
public:
    /// The capsule keeps this far from what it touches.
    static constexpr float SKIN = 0.02f;

    float radius = 0.3f;
    /// From tip to tip, and never less than a sphere. A change keeps the centre in place.
    float height = 1.8f;
    /// Degrees.
    float slopeLimit = 50;
    float stepOffset = 0.4f;
    /// Called at the end of a move for each collider touched, when the flags and the velocity are already the new ones.
    std::function<void(const RaycastHit&)> onHit;

    /// Does nothing while disabled.
    CollisionFlags Move(Vector3 displacement);

    // Of the last move.

    CollisionFlags Flags() const { return flags; }
    bool IsGrounded() const { return flags.below; }
    Vector3 Velocity() const { return velocity; }

private:
    CollisionFlags flags;
    Vector3 velocity;
};

}  // namespace anvil

#pragma once

#include "engine/scene/scene_object.h"

namespace anvil {

namespace physics {
class World;
}

/// The base of the components that the physics world mirrors. A change only leaves a note; the mirror catches up before
/// the next query or step. So public fields can be set in any order right after `Add`.
class PhysicsComponent : public Component {
public:
    static constexpr bool WAKES_FIRST = true;

protected:
    void MarkChanged();
    bool IsChanged() const { return changed; }
    /// Brings the mirror up to date. Runs only while the component is running.
    virtual void Sync() = 0;

private:
    friend class physics::World;
    bool changed = false;
};

}  // namespace anvil

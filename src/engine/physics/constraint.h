#pragma once

#include <memory>

#include "engine/physics/rigidbody.h"

namespace anvil {

namespace physics {
class Link;
class RowConstraint;
}  // namespace physics

/// The base of joints and wheels: before each step they write conditions on a body's motion, for the solver to meet.
class Constraint : public PhysicsComponent {
public:
    ~Constraint() override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Constraint();

    /// Before each step.
    virtual void Prepare() = 0;
    /// The emptied conditions between `body` and `base`, or the world for none. None while `body` sleeps or is not
    /// simulated.
    physics::RowConstraint* BeginRows(Rigidbody& body, Rigidbody* base);

private:
    friend class physics::World;

    void Sync() override {}

    std::unique_ptr<physics::Link> link;
};

}  // namespace anvil

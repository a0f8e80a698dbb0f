/*
 * Lists running constraints with the world and opens their rows for writing: `BeginRows` connects
 * the link to the Bullet bodies, then hands out emptied rows unless neither end is awake.
 */
#include "engine/physics/constraint.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/world.h"

namespace anvil {

Constraint::Constraint() : link(std::make_unique<physics::Link>()) {}

Constraint::~Constraint() = default;

void Constraint::OnEnable() {
    physics::World::Get().constraints.push_back(this);
}

void Constraint::OnDisable() {
    link->Disconnect();
    std::erase(physics::World::Get().constraints, this);
}

physics::RowConstraint* Constraint::BeginRows(Rigidbody& body, Rigidbody* base) {
    if (!body.body || body.kinematic) {
        link->Disconnect();
        return nullptr;
    }
    // A base that has no Bullet body counts as the world.
    physics::Body* other = base ? base->body.get() : nullptr;
    physics::RowConstraint& rows = link->Connect(*body.body, other);
    // A sleeper keeps its last conditions, for the step in which a knock wakes it.
    if (!body.body->IsAwake() && !(other && other->IsAwake())) return nullptr;
    rows.Clear();
    return &rows;
}

}  // namespace anvil

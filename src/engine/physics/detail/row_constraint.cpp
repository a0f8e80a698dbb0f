/*
 * Collects velocity conditions as rows and copies them into the solver's arrays. Bullet asks
 * `getInfo1` for the number of rows and `getInfo2` for their contents, so the list must not change
 * between the two calls.
 */
#include "engine/physics/detail/row_constraint.h"

namespace anvil::physics {

RowConstraint::RowConstraint(btRigidBody& body, btRigidBody& base)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, body, base) {}

void RowConstraint::AddLinear(const btVector3& axis, const btVector3& point, const btVector3& basePoint, float speed,
                              Effort effort) {
    // The lever arms start at the centres of mass as they are now, so a row is good only for the
    // present poses.
    rows.push_back({axis, (point - m_rbA.getCenterOfMassPosition()).cross(axis),
                    (basePoint - m_rbB.getCenterOfMassPosition()).cross(axis), speed, effort});
}

void RowConstraint::AddAngular(const btVector3& axis, float speed, Effort effort) {
    rows.push_back({{0, 0, 0}, axis, axis, speed, effort});
}

void RowConstraint::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = static_cast<int>(rows.size());
    info->nub = 0;
}

void RowConstraint::getInfo2(btConstraintInfo2* info) {
    int at = 0;
    for (const Row& row : rows) {
        for (int axis = 0; axis < 3; ++axis) {
            info->m_J1linearAxis[at + axis] = row.linear[axis];
            info->m_J1angularAxis[at + axis] = row.angular[axis];
            // The base takes the opposite signs, which makes `speed` the body's motion minus the
            // base's.
            info->m_J2linearAxis[at + axis] = -row.linear[axis];
            info->m_J2angularAxis[at + axis] = -row.baseAngular[axis];
        }
        info->m_constraintError[at] = row.speed;
        info->m_lowerLimit[at] = row.effort.least;
        info->m_upperLimit[at] = row.effort.most;
        // `rowskip` is the solver's stride from one row to the next, counted in scalars.
        at += info->rowskip;
    }
}

}  // namespace anvil::physics

#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <vector>

namespace anvil::physics {

/// A set of velocity conditions between two bodies, written anew before each step. Joints and wheels
/// are both made of these, so that one solver settles them together with the contacts: a braked tank
/// holds its tower's weight on a slope, too.
class RowConstraint : public btTypedConstraint {
public:
    /// The impulses that a row may spend on reaching its speed.
    struct Effort {
        float least = -BT_LARGE_FLOAT;
        float most = BT_LARGE_FLOAT;
    };

    RowConstraint(btRigidBody& body, btRigidBody& base);

    void Clear() { rows.clear(); }
    /// The body's world point `point` moves along `axis` at `speed`, relative to the base's `basePoint`.
    void AddLinear(const btVector3& axis, const btVector3& point, const btVector3& basePoint, float speed,
                   Effort effort);
    /// The body turns about `axis` at `speed` radians a second, relative to the base.
    void AddAngular(const btVector3& axis, float speed, Effort effort);

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    struct Row {
        btVector3 linear, angular, baseAngular;
        float speed;
        Effort effort;
    };
    std::vector<Row> rows;
};

}  // namespace anvil::physics

#pragma once

#include <vector>

#include "engine/navigation/path.h"
#include "engine/scene/scene_object.h"

namespace anvil {

class Rigidbody;
class Seeker;

/// One scene in which every module of the engine is at work, with none of the game's rules. It runs by itself: the
/// ragdoll falls, the cart drives up the ramp and brakes there, the capsule walks onto the step, the figure marches,
/// and the path goes round the wall.
struct ProvingGround {
    static constexpr float STEP_HEIGHT = 0.35f;
    static constexpr Vector3 WALL{8, 0, 8};

    /// Call it as a scene's builder.
    void Build();
    /// Makes the side of the wall that the path takes now dear, and asks again.
    void PenalisePath();

    std::vector<Ref<Rigidbody>> ragdoll;
    Ref<Rigidbody> cart;
    Ref<SceneObject> capsule;
    Ref<SceneObject> figure;
    Ref<Seeker> seeker;
    PathPtr path;

private:
    void AddRagdoll(Vector3 position);
    void AddCart(Vector3 position);
    void AddFigure(Vector3 position);
    void AddPath();
    void AskForPath();
};

}  // namespace anvil

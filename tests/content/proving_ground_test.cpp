/*
 * Runs the proving ground without a window and checks where each moving part ends up. Early and
 * late states are compared, with the path's side made dear in between, so the scene has to run
 * before and after that call. A disabled test shows the same scene in a window.
 */
#include "content/proving_ground.h"

#include "app/game.h"
#include "engine/core.h"
#include "engine/physics/rigidbody.h"
#include "engine/widgets/widgets.h"
#include "support/engine/engine_test.h"
#include "support/engine/screenshot.h"

namespace anvil {
namespace {

void Open(ProvingGround& ground) {
    // The builder keeps a reference, so the ground must outlive the scene's loading.
    Scenes::Register("ProvingGround", -1, [&ground] { ground.Build(); });
    Scenes::Load("ProvingGround");
}

/// How far right of the wall's middle the path passes it.
float SideOf(const Path& path) {
    EXPECT_TRUE(path.done && !path.error && path.vectorPath.size() > 2);
    // Negative is left, positive right. A failed expectation does not stop here, so at() guards
    // the access to an empty path.
    return path.vectorPath.at(path.vectorPath.size() / 2).x - ProvingGround::WALL.x;
}

using ProvingGroundTest = EngineTest;

TEST_F(ProvingGroundTest, EveryModuleDoesItsPiece) {
    ProvingGround ground;
    Open(ground);
    RunFrames(15);
    const Bitmap early = Screenshot("proving_ground_early");
    EXPECT_LT(SideOf(*ground.path), -2);
    ground.PenalisePath();

    const SceneObject& leg = *ground.figure->FindChild("Left Leg");
    const Quaternion stride = leg.Rotation();
    // The march repeats each second, so the extra half second leaves the leg at the opposite point
    // of its swing. After 12 seconds it would look unmoved.
    RunSeconds(12.5f);
    EXPECT_GT(Angle(leg.Rotation(), stride), 50);
    EXPECT_GT(SideOf(*ground.path), 2);
    EXPECT_NEAR(ground.capsule->Position().y, 0.9f + ProvingGround::STEP_HEIGHT, 0.05f);
    for (const Rigidbody* limb : ground.ragdoll) {
        EXPECT_TRUE(limb->IsSleeping());
        EXPECT_NEAR(limb->Position().y, 0.2f, 0.25f);
    }

    const Vector3 parked = ground.cart->Position();
    EXPECT_GT(parked.y, 1.4f) << "on the ramp";
    // Holding still for five more seconds on the slope shows that the brakes grip.
    RunSeconds(5);
    EXPECT_TRUE(IsNear(ground.cart->Position(), parked, 0.02f));

    for (const char* control : {"Button", "Switch", "Second", "Dropdown", "Input", "Slider"}) {
        EXPECT_TRUE(Widgets::Locate(control)) << control;
    }
    EXPECT_GT(Difference(early, Screenshot("proving_ground_late")), 0.01f);
}

// To watch it: content_tests --gtest_also_run_disabled_tests --gtest_filter='*InAWindow'
TEST(ProvingGround, DISABLED_InAWindow) {
    ProvingGround ground;
    Game game({}, Game::Display::Window);
    Open(ground);
    game.RunInWindow();
}

}  // namespace
}  // namespace anvil

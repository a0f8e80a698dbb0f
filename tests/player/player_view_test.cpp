#include <string>

#include "actors/active_raggy.h"
#include "content/vehicles/vehicles.h"
#include "engine/animation/humanoid.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "player/view_clearance.h"
#include "support/player_test.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

/// Whatever the player stands under, swims under or leans into, the picture shows it from outside, and his own body
/// never fills it.
class PlayerViewTest : public PlayerTest {
protected:
    static constexpr LayerMask SOLIDS = FpsActorController::CAMERA_LAYER_MASK;
    /// Nearer than this, a joint of his own body would take up much of the picture.
    static constexpr float BODY_IN_THE_FACE = 0.5f;

    /// The number of level or vehicle colliders that the active camera's near plane may cut into.
    static int SolidsAtTheNearPlane() {
        const Camera& view = *Camera::Main();
        Collider* found[4];
        return Physics::OverlapSphere(view.Object().Position(), NearPlaneReach(view), SOLIDS, found);
    }

    /// The distance from the active camera to the nearest joint of a body of his that it draws; infinite for none.
    static float DrawnBodyDistance() {
        const Actor& soldier = Soldier();
        const Vector3 eye = Camera::Main()->Object().Position();
        float nearest = INFINITE;
        for (const bool ragdoll : {false, true}) {
            const Renderer& skin = ragdoll ? *soldier.skinnedRendererRagdoll : *soldier.skinnedRenderer;
            if (!skin.IsEnabled() || !skin.Object().IsActive() || skin.shadowCasting == ShadowCasting::ShadowsOnly)
                continue;
            for (int index = 0; index < HUMAN_BONE_COUNT; ++index) {
                const SceneObject* joint = soldier.ragdoll->HumanBoneTransformAnimated(static_cast<HumanBone>(index));
                if (ragdoll) joint = soldier.ragdoll->AnimatedToRagdoll(joint);
                nearest = Min(nearest, Distance(joint->Position(), eye));
            }
        }
        return nearest;
    }

    struct Faults {
        /// Frames in which the near plane cut into something, in which the view was on the far side of something from
        /// him, and in which his body was in his face.
        int cut = 0;
        int beyond = 0;
        int body = 0;
        std::string first;
    };

    /// Runs the frames, and counts those in which the view went wrong.
    Faults WatchTheView(float seconds) {
        Faults faults;
        for (int frame = 0; frame < RoundToInt(seconds / Time::FIXED_STEP); ++frame) {
            RunFrames();
            const int solids = SolidsAtTheNearPlane();
            const float body = DrawnBodyDistance();
            const Vector3 eye = Camera::Main()->Object().Position();
            const bool beyond = Physics::Linecast(Soldier().CenterPosition(), eye, SOLIDS).has_value();
            faults.cut += solids > 0;
            faults.beyond += beyond;
            faults.body += body < BODY_IN_THE_FACE;
            if (faults.first.empty() && (solids > 0 || beyond || body < BODY_IN_THE_FACE)) {
                faults.first =
                    Format("first at frame {}: eye ({:.2f} {:.2f} {:.2f}), {} solids, {}, body {:.2f} m away", frame,
                           eye.x, eye.y, eye.z, solids, beyond ? "beyond" : "in sight", body);
            }
        }
        return faults;
    }

    void HoldKeys(std::initializer_list<Key> keys, bool down) {
        for (const Key key : keys) Input::PushKey(key, down);
    }
};

TEST_F(PlayerViewTest, OnFootTheEyeStaysOutOfLowDecksAndHulls) {
    // A deck with 0.85 m of room under it, where the ground rises under a pier: room enough for a crouching body, not
    // for his eye.
    constexpr float DECK_BOTTOM = 0.85f;
    StartBattle({.build = [] { AddBlock({-20, DECK_BOTTOM + 0.2f, 6}, {6, 0.4f, 6}); }});
    VehicleTemplate(VehicleKind::Tank).Instantiate({20, 0, 0}, {});
    RunSeconds(1);

    struct Case {
        const char* what;
        Vector3 from;
        Vector3 towards;
        bool crouched;
        std::initializer_list<Key> keys;
    };
    // The tank's hull reaches 1.65 m to each side of it, and 2.75 m ahead and astern.
    const Case cases[] = {
        {"crouching under the deck", {-20, 0, 0}, Vector3::FORWARD, true, {Key::W}},
        {"leaning into the tank's flank", {17, 0, 0}, Vector3::FORWARD, false, {Key::D, Key::E}},
        {"crouched, leaning into its flank", {17, 0, 0}, Vector3::FORWARD, true, {Key::D, Key::E}},
        {"leaning into its bow", {21, 0, 4}, Vector3::LEFT, false, {Key::A, Key::Q}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Deploy(test.from);
        LookAt(Player().fpCamera->Object().Position() + test.towards);
        if (test.crouched) Press(Key::C);
        HoldKeys(test.keys, true);
        const Faults faults = WatchTheView(3);
        EXPECT_EQ(faults.cut, 0) << faults.first;
        EXPECT_EQ(faults.beyond, 0) << faults.first;
        EXPECT_EQ(faults.body, 0) << faults.first;
        HoldKeys(test.keys, false);
        if (test.crouched) Press(Key::C);
        Press(Key::K);
        RunSeconds(1);
    }
}

TEST_F(PlayerViewTest, UnderALowDeckSwimmingShowsNeitherItsInsideNorHisOwnFace) {
    constexpr float SURFACE = 2;
    StartBattle({.build = [] {
        SceneObject::Create("Sea", {0, SURFACE, 0}).Add<WaterLevel>();
        // The ground under the pier rises toward the shore, and the room under its deck with it.
        AddBlock({0, SURFACE + 0.65f, 0}, {5, 0.4f, 30});
    }});
    Deploy({0, 0, -18});
    ASSERT_TRUE(RunUntil([] { return Soldier().fallenOver; }, 3)) << "swimming";
    LookAt(Player().fpCamera->Object().Position() + Vector3::FORWARD);
    Input::PushKey(Key::W, true);
    RunSeconds(3);
    Input::PushKey(Key::W, false);
    ASSERT_GT(Soldier().Position().z, -13) << "under the deck";

    // Looking down ahead, and up, and round: the view's probe behind him meets the deck, or the water's surface.
    for (const Vector3 look : {Vector3(0, -1, 1), Vector3(0, -3, 1), Vector3(0, 1, 1), Vector3(1, -0.5f, 0)}) {
        SCOPED_TRACE(Format("looking along ({} {} {})", look.x, look.y, look.z));
        LookAt(Player().fpCamera->Object().Position() + look);
        Input::PushKey(Key::W, true);
        const Faults faults = WatchTheView(2);
        EXPECT_EQ(faults.cut, 0) << faults.first;
        EXPECT_EQ(faults.beyond, 0) << faults.first;
        EXPECT_EQ(faults.body, 0) << faults.first;
        Input::PushKey(Key::W, false);
        EXPECT_TRUE(Soldier().fallenOver && Camera::Main() == Player().tpCamera.Get()) << "still swimming";
    }
}

}  // namespace
}  // namespace anvil

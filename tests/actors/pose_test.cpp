/*
 * Puts a row of soldiers through a table of animator settings and checks that no two end up in the
 * same pose. The soldiers' own update and their IK are switched off first, so that nothing but the
 * table drives the animators. After a few frames to blend, each pair is compared bone by bone, and
 * every row is photographed. At the end one fallen soldier is reset and has to match the one who
 * was told nothing.
 */
#include "actors/actor_ik.h"
#include "engine/animation/animator.h"
#include "support/battle_test.h"

namespace anvil {
namespace {

using PoseTest = BattleTest;

struct Drill {
    const char* name;
    std::function<void(Animator&)> give;
};

void Walk(Animator& animator, float x, float y) {
    animator.SetBool("moving", true);
    animator.SetFloat("movement x", x);
    animator.SetFloat("movement y", y);
}

void Crouch(Animator& animator) {
    animator.SetBool("crouched", true);
    animator.SetLayerWeight(Actor::CROUCH_ANIMATION_LAYER, 1);
}

void Sit(Animator& animator, int type) {
    animator.SetBool("seated", true);
    animator.SetInteger("seated type", type);
    // The aiming layer is faded out so that it does not lie over the seated pose.
    animator.SetLayerWeight(Actor::AIM_ANIMATION_LAYER, 0);
}

void Fall(Animator& animator, std::initializer_list<AnimatorName> flags) {
    // Lying, falling and swimming share this layer and the ragdolled flag, and only the extra
    // flags tell them apart. An empty list leaves him lying on his front.
    animator.SetLayerWeight(Actor::RAGDOLL_ANIMATION_LAYER, 1);
    animator.SetBool("ragdolled", true);
    for (const AnimatorName flag : flags) animator.SetBool(flag, true);
}

void Flinch(Animator& animator, float x) {
    // The side is set before the trigger, so that it is already known when the flinch begins.
    animator.SetFloat("hurt x", x);
    animator.SetTrigger("hurt");
}

// The order counts: the test arms the first sixteen, lifts entries 16 and 17, which are the seated
// ones, and later picks out 0 (stand) and 19 (lie on front) by index.
const Drill DRILLS[] = {
    {"stand", [](Animator&) {}},
    {"walk", [](Animator& a) { Walk(a, 0, 2); }},
    {"run", [](Animator& a) { Walk(a, 0, 5.5f); }},
    {"sprint", [](Animator& a) { Walk(a, 0, 5.5f), a.SetBool("sprinting", true); }},
    {"side step", [](Animator& a) { Walk(a, 2, 0); }},
    {"back away", [](Animator& a) { Walk(a, 0, -2); }},
    {"kneel", Crouch},
    {"creep", [](Animator& a) { Crouch(a), Walk(a, 0, 2); }},
    {"lean left", [](Animator& a) { a.SetFloat("lean", -1); }},
    {"lean right", [](Animator& a) { a.SetFloat("lean", 1); }},
    {"flinch left", [](Animator& a) { Flinch(a, -2); }},
    {"flinch right", [](Animator& a) { Flinch(a, 2); }},
    {"hail", [](Animator& a) { a.SetTrigger("hail"); }},
    {"regroup", [](Animator& a) { a.SetTrigger("regroup"); }},
    {"move", [](Animator& a) { a.SetTrigger("move"); }},
    {"halt", [](Animator& a) { a.SetTrigger("halt"); }},
    {"chair", [](Animator& a) { Sit(a, 0); }},
    {"quad", [](Animator& a) { Sit(a, 1); }},
    {"fall", [](Animator& a) { Fall(a, {"falling"}); }},
    {"lie on front", [](Animator& a) { Fall(a, {}); }},
    {"lie on back", [](Animator& a) { Fall(a, {"onBack"}); }},
    {"tread water", [](Animator& a) { Fall(a, {"swim"}); }},
    {"swim",
     [](Animator& a) {
         Fall(a, {"swim", "swim forward"});
     }},
    {"dead", [](Animator& a) { a.SetBool("dead", true); }},
};

/// How far the bone that differs most lies from its like.
float Unlikeness(const Actor& a, const Actor& b) {
    float most = 0;
    for (int index = 0; index < HUMAN_BONE_COUNT; ++index) {
        const auto place = [&](const Actor& soldier) {
            // Bones are compared in each soldier's own space, so where he stands and which way he
            // faces make no difference.
            return soldier.Object().InverseTransformPoint(
                soldier.animator->GetBoneTransform(static_cast<HumanBone>(index))->Position());
        };
        most = Max(most, Distance(place(a), place(b)));
    }
    return most;
}

TEST_F(PoseTest, EveryParameterAndLayerGivesAPoseOfItsOwnAndResetEndsIt) {
    constexpr int PER_ROW = 8;
    constexpr float ROW_SPACING = 40;
    StartBattle();
    std::vector<Actor*> line;
    for (int i = 0; i < std::ssize(DRILLS); ++i) {
        const int row = i / PER_ROW;
        const int column = i % PER_ROW;
        // Eight stand in a row, 1.3 apart, and rows start 40 apart: soldier 19 is in row 2, column
        // 3, at x = 80 + 3.9 = 83.9.
        const Vector3 place(static_cast<float>(row) * ROW_SPACING + static_cast<float>(column) * 1.3f, 0, 0);
        const bool armed = i < 2 * PER_ROW;
        Actor& soldier = *line.emplace_back(&SpawnSoldier(i % 2, place, {armed ? "RK-44" : ""}));
        // From here on the test plays the soldier's part toward the animator.
        soldier.SetEnabled(false);
        soldier.ik->SetEnabled(false);
        soldier.Object().SetPose(place + Vector3::UP * (i / 2 == PER_ROW ? 0.5f : 0), Quaternion::Euler(0, 125, 0));
    }
    RunFrames();
    for (std::size_t i = 0; i < line.size(); ++i) DRILLS[i].give(*line[i]->animator);
    RunFrames(10);

    for (std::size_t i = 0; i < line.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(Unlikeness(*line[i], *line[j]), 0.08f) << DRILLS[i].name << " and " << DRILLS[j].name;
    for (int row = 0; row * PER_ROW < std::ssize(line); ++row) {
        // Half of the row's length, 7 * 1.3 / 2, is about 4.6, which centres the camera on a full
        // row.
        const float middle = static_cast<float>(row) * ROW_SPACING + 4.6f;
        Watch({middle, 2, -14}, {middle, 1, 0}, 25);
        Screenshot(Format("poses_{}", row));
    }

    Animator& fallen = *line[19]->animator;
    // The ragdoll layer keeps its full weight here, so the reset itself has to bring back the
    // standing pose.
    fallen.SetBool("ragdolled", false);
    fallen.SetTrigger("reset");
    RunFrames();
    EXPECT_LT(Unlikeness(*line[19], *line[0]), 0.03f);
}

}  // namespace
}  // namespace anvil

/*
 * Checks the animator on a small figure with an arm and a leg, using clips whose offsets make the
 * expected positions easy to work out. Each test describes layers of states and transitions, has
 * the fixture build the figure, changes parameters and runs frames, then reads where the parts
 * ended up or which events the listener heard. Changes to parameters show only after a frame has
 * run.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/core.h"
#include "support/engine/engine_test.h"

namespace anvil {
namespace {

using namespace when;

// The arm's rest height of 1 tells an offset added to the rest pose from a position that replaces
// it.
constexpr Vector3 REST{0, 1, 0};

// A single key at time 0 holds the node at a constant offset, so a blend's result shows its
// weights directly.
AnimationClip Holding(float x, std::string_view node = "Arm") {
    return AnimationClip().Move(node, {{0, {x, 0, 0}}});
}

class Listener : public Component {
public:
    std::vector<std::string> heard;
    std::function<void()> reaction;

    bool OnMessage(std::string_view name, const std::string&) override {
        // The name is stored before the reaction runs, so an event counts even if its reaction
        // destroys the animator.
        heard.emplace_back(name);
        if (reaction) reaction();
        return true;
    }
};

class AnimatorTest : public EngineTest {
protected:
    // The children are made before the animator is added, so the nodes that the clips name already
    // exist. The root stays at the origin, which makes the arm's world x equal to its offset.
    Animator& Animate(const std::vector<AnimatorLayer>& layers) {
        SceneObject& root = SceneObject::Create("Figure");
        arm = root.AddChild("Arm", REST);
        leg = root.AddChild("Leg");
        listener = root.Add<Listener>();
        return root.Add<Animator>(MakeAnimatorController(layers));
    }
    float ArmX() const { return arm->Position().x; }

    Ref<SceneObject> arm, leg;
    Ref<Listener> listener;
};

TEST_F(AnimatorTest, PlaysOffsetsFromTheRestPoseAndCarriesChildrenAlong) {
    Animate({AnimatorLayer().State(
        "Swing",
        AnimationClip(1).Linear().Move("Arm", {{0, {}}, {1, {2, 0, 0}}}).Turn("Arm", {{0, {}}, {1, {0, 90, 0}}}))});
    const SceneObject& hand = arm->AddChild("Hand", Vector3::FORWARD);

    // After 15 frames, half a second, the arm has gone half of its 2 units and keeps its rest
    // height. Later it stays at the clip's end, (2, 1, 0), where the quarter turn swings the hand
    // from forward to the right, to (3, 1, 0).
    RunFrames(15);
    EXPECT_TRUE(IsNear(arm->Position(), {1, 1, 0}));
    RunSeconds(2);
    EXPECT_TRUE(IsNear(hand.Position(), {3, 1, 0}));
}

TEST_F(AnimatorTest, TransitionsFadeAndOneTriggerMovesEveryLayerOnce) {
    AnimatorLayer base;
    base.State("Idle", Holding(0)).State("Raised", Holding(1)).State("Kick", Holding(5));
    base.Transition("Idle", "Raised", 1, {On("up")}).FromAny("Kick", 0, {Triggered("kick")}).AtEnd("Kick", "Idle", 0);
    AnimatorLayer legs;
    legs.State("Idle").State("Kick", Holding(7, "Leg")).FromAny("Kick", 0, {Triggered("kick")});
    Animator& animator = Animate({base, legs});

    animator.SetBool("up", true);
    // Half of the one-second fade has passed, so the arm is halfway between 0 and 1.
    RunFrames(15);
    EXPECT_NEAR(ArmX(), 0.5f, 0.01f);

    // Cleared first, or the base layer would leave Idle for Raised again after the kick.
    animator.SetBool("up", false);
    // One trigger must reach both layers in the same frame and then be used up, so that the base
    // layer is back in Idle after the kick ends.
    animator.SetTrigger("kick");
    RunFrames();
    EXPECT_EQ(ArmX(), 5);
    EXPECT_EQ(leg->Position().x, 7);
    RunSeconds(1.1f);
    EXPECT_TRUE(animator.IsPlaying("Idle"));
}

TEST_F(AnimatorTest, BlendsByParametersAndLayersByWeightAndMask) {
    AnimatorLayer base;
    base.State(
        "Blend",
        AnimationBlend{AnimatorName("x"), {}, {{{-1, 0}, Holding(-4)}, {{0, 0}, Holding(0)}, {{2, 0}, Holding(2)}}});
    AnimatorLayer masked{.weight = 0, .mask = {"Arm"}};
    masked.State("Over", Holding(10).Move("Leg", {{0, Vector3::ONE}}));
    AnimatorLayer added{.weight = 0, .additive = true};
    added.State("Extra", Holding(100));
    Animator& animator = Animate({base, masked, added});

    const struct {
        // Between blend points the value is interpolated: -0.5 lies midway between -4 and 0,
        // giving -2, and 9 is held at the last point, giving 2. The masked layer at half weight
        // goes from 2 halfway to 10, giving 6, while the additive one adds half of 100 to 2,
        // giving 52.
        float x, maskedWeight, addedWeight, expected;
    } cases[] = {{-0.5f, 0, 0, -2}, {1, 0, 0, 1}, {9, 0, 0, 2}, {2, 0.5f, 0, 6}, {2, 1, 0, 10}, {2, 0, 0.5f, 52}};
    for (const auto& test : cases) {
        animator.SetFloat("x", test.x);
        animator.SetLayerWeight(1, test.maskedWeight);
        animator.SetLayerWeight(2, test.addedWeight);
        RunFrames();
        EXPECT_NEAR(ArmX(), test.expected, 1e-3f);
        // The masked clip moves the leg as well, but its mask names just the arm.
        EXPECT_EQ(leg->Position(), Vector3::ZERO);
    }
}

TEST_F(AnimatorTest, ALoopSendsItsEventsOnceARoundAndNoneOfTheRoundItLeaves) {
    AnimatorLayer layer;
    layer.State("Load", AnimationClip(0.45f).Loop().Event(0, "Begin").Event(0.3f, "Shell"))
        .State("Done", AnimationClip(0.1f).Event(0.1f, "End"))
        .AtEnd("Load", "Done", 0, {Triggered("full")});
    Animator& animator = Animate({layer});

    // Begin and Shell fall at 0, 0.3, 0.45 and 0.75. The trigger set at 0.8 takes effect at the
    // round's end, 0.9, where the next Begin must not be sent.
    RunSeconds(0.8f);
    animator.SetTrigger("full");
    RunSeconds(2);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Begin", "Shell", "Begin", "Shell", "End"}));
}

TEST_F(AnimatorTest, AnEventMayDestroyTheAnimator) {
    // Both events are due at time 0, so the animator is destroyed while one is still pending. The
    // second must not be sent, yet the arm must have its pose.
    Animator& animator = Animate({AnimatorLayer().State("Once", Holding(3).Event(0, "First").Event(0, "Second"))});
    listener->reaction = [&] { DestroyNow(&animator); };
    RunFrames(2);
    EXPECT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(ArmX(), 3);
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingStartsAfresh) {
    AnimatorLayer layer;
    layer.State("Idle", Holding(0)).State("Aim", AnimationClip(1).Linear().Move("Arm", {{0, {}}, {1, {1, 0, 0}}}));
    Animator& animator = Animate({layer.Transition("Idle", "Aim", 0, {On("aim")})});
    animator.SetBool("aim", true);
    RunFrames(15);

    // Disabled, the arm stays at 0.5 for ten frames. Deactivating the object goes further and also
    // resets the parameter and the state, so the arm returns to 0.
    animator.SetEnabled(false);
    RunFrames(10);
    EXPECT_NEAR(ArmX(), 0.5f, 1e-3f);

    animator.SetEnabled(true);
    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    RunFrames(10);
    EXPECT_FALSE(animator.GetBool("aim"));
    EXPECT_EQ(ArmX(), 0);
}

// Or a battle would depend on which soldiers happen to be drawn.
TEST_F(AnimatorTest, ThePoseDoesNotDependOnWhenItIsRead) {
    AnimatorLayer layer{.weight = 0.5f};
    layer.State("Blend", AnimationBlend{AnimatorName("x"), {}, {{{0, 0}, Holding(0)}, {{1, 0}, Holding(8)}}});
    Animator& animator = Animate({layer});
    animator.SetFloat("x", 0.5f);
    // The blend gives 4 and the layer's weight of 0.5 halves it to 2. The new values below must
    // not show until the next frame, when the full weight gives 8.
    RunFrames();

    animator.SetFloat("x", 1);
    animator.SetLayerWeight(0, 1);
    EXPECT_NEAR(ArmX(), 2, 1e-3f);
    RunFrames();
    EXPECT_NEAR(ArmX(), 8, 1e-3f);
}

TEST_F(AnimatorTest, RefusesATransitionToAnUnknownState) {
    // The bad name is refused while the controller is built, before any figure could use it.
    EXPECT_THROW(MakeAnimatorController({AnimatorLayer().State("Idle").FromAny("Typo", 0, {})}), std::logic_error);
}

}  // namespace
}  // namespace anvil

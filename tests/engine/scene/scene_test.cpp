/*
 * Checks when the engine calls hooks, routines and delayed calls, and what becomes of objects that
 * are destroyed, switched off, kept or moved to a new parent. Probe components and routines append
 * to one shared list of calls, and tests compare that list with the expected order after running
 * frames. Object names are put before the hook names, so an empty name leaves the bare hook. The
 * list outlives a single test, so the fixture clears it first.
 */
#include <gmock/gmock.h>

#include "engine/core.h"
#include "support/engine/engine_test.h"

namespace anvil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;
std::vector<std::string> TakeCalls() {
    // Hands over the notes and leaves the list empty, so the next check sees only what came after
    // this one.
    return std::exchange(calls, {});
}

/// Records each of its hooks, then runs what the test has set for that hook.
class Probe : public Component {
public:
    std::map<std::string, std::function<void()>> actions;

    void Note(const std::string& hook) {
        calls.push_back(Object().name + hook);
        // Looks the hook up first, because indexing a missing one would insert an empty function,
        // and calling that throws.
        if (actions.contains(hook)) actions[hook]();
    }

    // Takes its arguments by value: they live in the coroutine's own frame and outlast the
    // caller's temporaries while the routine waits.
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }

private:
    void OnCreate() override { Note("create"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnGui() override { Note("gui"); }
    void OnDestroy() override { Note("destroy"); }
};

class Plain : public Component {};

/// Starts with no calls noted, whatever the engine of an earlier test noted as it ended.
class SceneTest : public EngineTest {
protected:
    SceneTest() { calls.clear(); }
};

TEST_F(SceneTest, AFrameRunsInItsFixedOrder) {
    Scenes::Register("next", 1, [] { SceneObject::Create("new ").Add<Probe>(); });
    Scenes::loaded.Subscribe([](const SceneInfo& scene) { calls.push_back("loaded " + scene.name); });
    Probe& probe = SceneObject::Create("").Add<Probe>();
    // Started in the opposite order to the one expected, so the place in the frame must come from
    // what each waits for and not from the order of starting.
    probe.StartRoutine(probe.NoteAfter(WaitEndOfFrame(), "end"));
    probe.StartRoutine(probe.NoteAfter(WaitNextFrame(), "routine"));
    probe.StartRoutine(probe.NoteAfter(WaitFixedStep(), "stepped"));
    probe.CallLater("call", 0, [&] { probe.Note("call"); });
    // Takes effect only at the end of the frame: the old probe still gets its remaining hooks,
    // then is destroyed, and the new scene is built before its loaded event. The new probe's first
    // frame is the next one.
    Scenes::Load("next");
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("create", "first", "fixed", "stepped", "frame", "routine", "call", "after",
                                         "gui", "end", "destroy", "new create", "loaded next"));
    RunFrames();
    EXPECT_EQ(calls.front(), "new first");
}

TEST_F(SceneTest, FixedStepsFollowGameTime) {
    SceneObject::Create("").Add<Probe>();
    const auto steps = [&](int frames, float delta) {
        calls.clear();
        for (int i = 0; i < frames; ++i) engine->RunFrame(delta);
        return std::ranges::count(calls, "fixed");
    };
    EXPECT_EQ(steps(300, 0.0325f), 300);
    // One second of game time holds 30 steps, fewer than its 60 frames. The single frame of 60 s
    // below gets just 10, so a long stall is not made up in full.
    EXPECT_EQ(steps(60, 1.0f / 60), 30);
    EXPECT_EQ(steps(1, 60), 10);
    Time::SetScale(0);
    EXPECT_EQ(steps(10, Time::FIXED_STEP), 0);
}

TEST_F(SceneTest, ATemplateWakesWholeAndPlacedButNotItsInactiveParts) {
    Vector3 seen;
    const Template pair("root ", [&](SceneObject& root) {
        // The action is set after Add and is still in time, since a template holds back the create
        // hooks until the whole tree is built and placed.
        root.Add<Probe>().actions["create"] = [&] { seen = root.FindChild("child ")->Position(); };
        SceneObject& child = root.AddChild("child ", {0, 0, 1});
        child.Add<Probe>();
        child.SetActive(false);
    });
    SceneObject& root = pair.Instantiate({5, 0, 0}, Quaternion::Euler(0, 90, 0));
    // A yaw of 90 degrees turns the child's offset (0, 0, 1) into (1, 0, 0); added to (5, 0, 0)
    // that gives (6, 0, 0).
    EXPECT_TRUE(IsNear(seen, {6, 0, 0}));
    EXPECT_THAT(TakeCalls(), ElementsAre("root create"));
    root.FindChild("child ")->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("child create"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfFromAnyHookOrRoutine) {
    for (const char* hook : {"first", "fixed", "frame", "after", "routine", "call"}) {
        for (const bool atOnce : {false, true}) {
            SceneObject& object = SceneObject::Create("");
            const Ref<Probe> probe = object.AddChild("").Add<Probe>();
            probe->actions[hook] = [&] { atOnce ? DestroyNow(&object) : Destroy(&object); };
            // Destroying the object again while it is being destroyed must change nothing; the
            // count below still expects one destroy.
            probe->actions["destroy"] = [&] { DestroyNow(&object); };
            probe->StartRoutine(probe->NoteAfter(WaitNextFrame(), "routine"));
            // Still waiting when the object goes, so it must be dropped with it. The repeating
            // call likewise has more turns to come.
            probe->StartRoutine(probe->NoteAfter(WaitSeconds(0.1f), "too late"));
            probe->CallRepeating("call", 0, 0.01f, [probe] { probe->Note("call"); });
            calls.clear();
            RunFrames();
            EXPECT_FALSE(probe) << hook;
            EXPECT_EQ(std::ranges::count(TakeCalls(), "destroy"), 1) << hook;
            RunFrames(5);
            EXPECT_THAT(calls, IsEmpty()) << hook;
        }
    }
}

// The link is held by value across the wait. If the target has died by then, using the link
// throws, and the error passes through Outer, which so never reaches its note.
Routine Follow(Ref<SceneObject> target) {
    co_await WaitSeconds(1);
    target->SetActive(false);
}

Routine Outer(Ref<SceneObject> target) {
    co_await Follow(target);
    calls.push_back("went on");
}

TEST_F(SceneTest, ADeadLinkThrowsAndTheFailureIsLoggedWithTheComponentsName) {
    SceneObject& target = SceneObject::Create("target");
    SceneObject::Create("owner").Add<Plain>().StartRoutine(Outer(target));
    DestroyNow(&target);
    // A new object may reuse the place of the dead one, and the old link must not take it for its
    // target.
    SceneObject::Create("takes the slot");
    RunSeconds(2);
    ExpectError("Plain on \"owner\"");
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(SceneTest, DisablingStopsHooksAndDeactivatingStopsRoutinesButNeitherStopsCalls) {
    Probe& probe = SceneObject::Create("").Add<Probe>();
    probe.SetEnabled(false);
    probe.StartRoutine(probe.NoteAfter(WaitSeconds(1), "routine"));
    probe.StartRoutine(probe.NoteAfter(WaitSeconds(1.5f), "stopped"));
    // Due at 2 s and every 0.5 s after. The object is inactive from 1 s on, yet the beats at 2 s
    // and 2.5 s are heard; the routine due at 1.5 s is not.
    probe.CallRepeating("beat", 2, 0.5f, [&] { probe.Note("beat"); });
    calls.clear();
    RunFrames(29);
    EXPECT_THAT(calls, IsEmpty());
    RunFrames();
    probe.Object().SetActive(false);
    RunSeconds(1.5f);
    probe.CancelCall("beat");
    RunSeconds(2);
    EXPECT_THAT(calls, ElementsAre("routine", "beat", "beat"));
}

TEST_F(SceneTest, KeptTreesSurviveALoadAndDeadSubscribersAreDropped) {
    Scenes::Register("next", 4, [] {});
    const Ref<SceneObject> kept = SceneObject::Create("kept").AddChild("child");
    const Ref<SceneObject> lost = SceneObject::Create("lost");
    // Asked of the child, not of the root of its tree.
    kept->KeepAcrossLoads();
    Scenes::loaded.Subscribe(lost, [](const SceneInfo&) { ADD_FAILURE(); });
    Scenes::LoadAsync(4);
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    Scenes::Load("nowhere");
    RunFrames();
    ExpectError("nowhere");
    EXPECT_EQ(Scenes::Current().name, "next");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    SceneObject& parent = SceneObject::Create("parent", {1, 2, 3}, Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    SceneObject& child = SceneObject::Create("child", {3, 2, 3});
    child.SetParent(&parent);
    // The child is 2 away along world x, which is the parent's z after the turn; the parent's
    // scale of 2 halves that to 1.
    EXPECT_TRUE(IsNear(child.LocalPosition(), {0, 0, 1}));
    EXPECT_TRUE(IsNear(child.WorldScale(), Vector3::ONE));
    parent.Move({0, 1, 0});
    EXPECT_TRUE(IsNear(child.Position(), {3, 3, 3}));
    // A parent below its own child would close a ring, so this is refused.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, AStalePoseIsWrittenOnceAndOnlyWhenRead) {
    struct Lift : PoseSource {
        SceneObject* bone = nullptr;
        int writes = 0;
        // Each write lifts the bone by one more, so the height read tells how many writes there
        // were. Two marks and two reads must add up to one.
        void WritePose() override { bone->SetLocalPosition({0, static_cast<float>(++writes), 0}); }
    } lift;
    lift.bone = &SceneObject::Create("bone");
    lift.bone->SetPoseSource(&lift);
    const SceneObject& held = lift.bone->AddChild("held");
    for (const float height : {1.0f, 2.0f}) {
        lift.MarkStale(*lift.bone);
        lift.MarkStale(*lift.bone);
        // Reads through the child first: a stale bone has to be brought up to date for what hangs
        // on it too.
        EXPECT_EQ(held.Position().y, height);
        EXPECT_EQ(lift.bone->Position().y, height);
    }
    // The source lives on this test's stack and the bone outlives it, so the link is cut before
    // the function ends.
    lift.bone->SetPoseSource(nullptr);
}

}  // namespace
}  // namespace anvil

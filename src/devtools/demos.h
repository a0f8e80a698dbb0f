#pragma once

#include "engine/input/key.h"
#include "engine/scene/scene_object.h"

// Small components that each show one piece of the system at work. They log error lines, to stand out.

namespace anvil {

/// A routine that waits for busy work on another thread.
class WaitDemoScript1 : public Component {
public:
    Routine Run1();
    void OnFirstFrame() override { StartRoutine(Run1()); }
};

/// A routine that waits until a predicate has counted off its frames.
class WaitDemoScript2 : public Component {
public:
    static constexpr int FRAMES = 50;

    int c = 0;

    Routine Run1();
    void OnFirstFrame() override { StartRoutine(Run1()); }
};

/// Sets the trigger "moving" of its object's animator once a second.
class TestAnimation : public Component {
public:
    void OnFirstFrame() override { StartRoutine(TriggerEverySecond()); }

private:
    Routine TriggerEverySecond();
};

/// Draws the segment from its object to `end`, and the shortest way to it from `probe`.
class TestSMath : public Component {
public:
    Ref<SceneObject> end;
    Ref<SceneObject> probe;

    void OnFrame() override;
};

/// Has no behaviour.
class TestDisableFpsPlayerHand : public Component {
public:
    Ref<SceneObject> weaponParent;
};

/// Shows and hides an object at a key, so that a tool can stay out of sight until it is wanted.
class ShowOnKey : public Component {
public:
    Key key{};
    Ref<SceneObject> target;

    void OnFrame() override;
};

}  // namespace anvil

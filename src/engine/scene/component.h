#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace anvil {

class Collider;
class SceneObject;
struct Collision;
struct ScheduledTask;

/// The hooks for which the engine visits only the components that override them.
enum class Hook { FixedStep, Frame, AfterFrame, Gui, DrawDebug, FirstFrame, Moved, Collision, Trigger };

/// A piece of behaviour on a scene object, which owns it. Made by `SceneObject::Add`; a constructor sets defaults only.
///
/// An exception that leaves a hook, routine or delayed call is logged with the component's name, and the game goes on.
class Component : public Tracked {
public:
    /// A class that sets this is created and enabled before the other components of the tree being activated, so that
    /// their creation hooks find colliders, bodies and animators at work.
    static constexpr bool WAKES_FIRST = false;

    SceneObject& Object() const { return *object; }
    /// The class's name, without its namespace.
    std::string TypeName() const;

    /// Disabling stops the per-frame hooks, but neither routines nor delayed calls.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// Enabled, created, and on an active object.
    bool IsRunning() const { return running; }
    bool HasHook(Hook hook) const { return hooks >> static_cast<int>(hook) & 1; }

    /// Runs the routine up to its first wait. It ends with the component, or when the object is deactivated; on an
    /// inactive object it does not start.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// Delayed calls count game time, and go on while the object is inactive. Several may share a name.
    void CallLater(std::string_view name, float delay, std::function<void()> call);
    void CallRepeating(std::string_view name, float delay, float period, std::function<void()> call);
    void CancelCall(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    /// Once, when the object is first active, with its whole tree wired and placed; also for a disabled component.
    virtual void OnCreate() {}
    /// Whenever `IsRunning` turns true, and false.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before any of the running component's per-frame hooks.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    /// The immediate-mode pass.
    virtual void OnGui() {}
    /// Only while debug drawing is switched on.
    virtual void OnDrawDebug() {}
    /// Only after `OnCreate` has run. Links to the tree being destroyed still hold.
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// A message to the object (`SceneObject::SendMessage`) or an animation event. Answers whether it knew the name.
    virtual bool OnMessage(std::string_view /*name*/, const std::string& /*argument*/) { return false; }
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// For engine components. The object's world pose has changed for the first time since it was last read. This runs
    /// in the middle of the change: take a note, and read the pose later.
    virtual void OnMoved() {}
    /// For engine components. The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

    /// Logs the exception that is being handled, as a failure of this component.
    void LogFailure() const;

    /// Runs `call`, and logs what it throws as a failure of this component.
    template <class Call>
    void Guarded(Call&& call) const {
        try {
            call();
        } catch (...) {
            LogFailure();
        }
    }

private:
    friend class HookLists;
    friend class SceneGraph;
    friend class SceneObject;
    friend class Scheduler;

    static constexpr int LISTED_HOOKS = static_cast<int>(Hook::FirstFrame);

    template <class T>
    static constexpr std::uint16_t HooksOf();

    /// Creates, starts or stops the component to match its own flag and its object's state.
    void Refresh();

    SceneObject* object = nullptr;
    std::vector<ScheduledTask*> tasks;
    int listIndex[LISTED_HOOKS] = {-1, -1, -1, -1, -1};
    std::uint16_t hooks = 0;
    bool wakesFirst = false;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool dying = false;
};

template <class T>
constexpr std::uint16_t Component::HooksOf() {
    // An inherited hook is still a member of Component; an override is not, or is out of reach.
#define ANVIL_OVERRIDES(name)                                                  \
    !requires {                                                                \
        requires std::same_as<decltype(&T::name), decltype(&Component::name)>; \
    }
    const bool overrides[] = {ANVIL_OVERRIDES(OnFixedStep),
                              ANVIL_OVERRIDES(OnFrame),
                              ANVIL_OVERRIDES(OnAfterFrame),
                              ANVIL_OVERRIDES(OnGui),
                              ANVIL_OVERRIDES(OnDrawDebug),
                              ANVIL_OVERRIDES(OnFirstFrame),
                              ANVIL_OVERRIDES(OnMoved),
                              ANVIL_OVERRIDES(OnCollisionEnter),
                              ANVIL_OVERRIDES(OnTriggerEnter) || ANVIL_OVERRIDES(OnTriggerExit)};
#undef ANVIL_OVERRIDES
    std::uint16_t bits = 0;
    int bit = 0;
    for (const bool overridden : overrides) bits |= static_cast<std::uint16_t>(overridden << bit++);
    return bits;
}

/// Takes effect at the end of the frame, or of the first frame after `delay` seconds of game time. None is ignored.
void Destroy(Component* component, float delay = 0);
/// Takes effect at once; the memory is kept until the end of the frame, so this is safe from the component's own hooks.
void DestroyNow(Component* component);

}  // namespace anvil

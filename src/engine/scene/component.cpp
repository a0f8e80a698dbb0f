/*
 * Moves a component through creation, running and stopping. Other code changes a flag or the
 * object's state and then calls Refresh, which compares the wanted state with the current one and
 * runs the hooks for the difference. Routines and delayed calls are handed to the scheduler with
 * the component as their owner.
 */
#include "engine/scene/component.h"

#include "engine/platform/log.h"
#include "engine/scene/event.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/type_name.h"

namespace anvil {

// Call this only from inside a catch block: the bare throw raises the current exception again to
// learn its type, and with none it ends the process.
void LogCurrentException(const char* who) {
    try {
        throw;
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", who, failure.what());
    } catch (...) {
        Log::Error("{}: unknown exception", who);
    }
}

std::string Component::TypeName() const {
    return SimpleTypeName(typeid(*this));
}

void Component::LogFailure() const {
    LogCurrentException(Format("{} on \"{}\"", TypeName(), object->name).c_str());
}

void Component::SetEnabled(bool value) {
    // Before creation only the flag is stored, as Refresh could otherwise run OnCreate ahead of
    // its turn in the activation order.
    if (std::exchange(enabled, value) != value && created) Refresh();
}

void Component::Refresh() {
    if (!created && object->active && !dying) {
        // Set before the hook, so that a Refresh from within OnCreate does not create twice.
        created = true;
        Guarded([&] { OnCreate(); });
    }
    // Worked out after OnCreate, which may itself have disabled the component or deactivated the
    // object.
    const bool shouldRun = created && enabled && object->active && !dying;
    if (shouldRun == running) return;
    // Set before the hooks: if OnEnable disables the component, the nested Refresh sees it running
    // and stops it properly.
    running = shouldRun;
    if (running) {
        HookLists::Add(*this);
        Guarded([&] { OnEnable(); });
    } else {
        HookLists::Remove(*this);
        Guarded([&] { OnDisable(); });
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    // The scheduler takes None to mean all routines, so without this check a default id would stop
    // them all.
    if (id != RoutineId::None) Scheduler::StopRoutines(*this, id);
}

void Component::StopAllRoutines() {
    Scheduler::StopRoutines(*this, RoutineId::None);
}

void Component::CallLater(std::string_view name, float delay, std::function<void()> call) {
    Scheduler::Call(*this, name, delay, 0, std::move(call));
}

void Component::CallRepeating(std::string_view name, float delay, float period, std::function<void()> call) {
    Scheduler::Call(*this, name, delay, period, std::move(call));
}

void Component::CancelCall(std::string_view name) {
    Scheduler::CancelCalls(*this, &name);
}

void Component::CancelAllCalls() {
    // A null name stands for calls of any name.
    Scheduler::CancelCalls(*this, nullptr);
}

bool Component::IsCallPending(std::string_view name) const {
    return Scheduler::IsCallPending(*this, name);
}

}  // namespace anvil

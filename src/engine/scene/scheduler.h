#pragma once

#include "engine/scene/component.h"

namespace anvil {

/// Keeps the components' routines and delayed calls until they are due. Internal to the engine.
///
/// Tasks that are due together run in the order of their due times, and then in the order they began to wait.
class Scheduler {
public:
    static RoutineId Start(Component& owner, Routine routine);
    /// A `period` of 0 calls once.
    static void Call(Component& owner, std::string_view name, float delay, float period, std::function<void()> call);

    /// `RoutineId::None` stands for all of them.
    static void StopRoutines(Component& owner, RoutineId id);
    /// No name stands for all of them.
    static void CancelCalls(Component& owner, const std::string_view* name);
    static bool IsCallPending(const Component& owner, std::string_view name);

    static void RunFixedStep();
    static void RunFrame();
    static void RunEndOfFrame();
    static void Clear();

private:
    static void Run(std::unique_ptr<ScheduledTask> task);
    static void RunAll(std::vector<std::unique_ptr<ScheduledTask>> tasks);
    static void Finish(ScheduledTask& task);
};

}  // namespace anvil

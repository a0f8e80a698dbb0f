/*
 * Runs routines and delayed calls on behalf of components. A pass takes the due tasks out of their
 * queues, Run resumes or calls each of them, and those that go on are queued again. The owner
 * holds only plain pointers to its tasks; Finish takes a task off that list and clears its owner.
 * A stopped task can therefore stay in its queue until its turn comes, when Run finds no owner and
 * lets it go.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <tuple>

#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace anvil {

/// A routine or a delayed call. It belongs to the queue it waits in, or to `Scheduler::Run` while it runs; stopping it
/// only clears `owner`, so a routine is never freed under its own feet.
struct ScheduledTask {
    Component* owner = nullptr;
    double due = 0;
    int waitingSinceFrame = 0;

    // None marks a delayed call, which uses the name, the call and the period; another id marks a
    // routine.
    RoutineId id = RoutineId::None;
    Routine routine;
    // The coroutine that last awaited a Wait, which may be one nested in the routine.
    std::coroutine_handle<> resumePoint;
    Wait wait;

    std::string name;
    std::function<void()> call;
    float period = 0;
};

namespace {

using TaskPointer = std::unique_ptr<ScheduledTask>;
using TaskList = std::vector<TaskPointer>;

/// So that a wait of one second ends after exactly thirty frames.
constexpr double ROUNDING = 1e-5;

class TimedQueue {
public:
    void Push(TaskPointer task) {
        heap.push_back({task->due, ++lastOrder, std::move(task)});
        std::push_heap(heap.begin(), heap.end());
    }

    // Takes out everything due before any of it runs, so a task queued meanwhile waits for the
    // next pass. Among equal times, the one pushed first comes first.
    void TakeDue(double now, TaskList& due) {
        while (!heap.empty() && heap.front().due <= now + ROUNDING) {
            std::pop_heap(heap.begin(), heap.end());
            due.push_back(std::move(heap.back().task));
            heap.pop_back();
        }
    }

private:
    /// Carries its own key, so that sorting does not reach into thousands of tasks.
    struct Entry {
        double due;
        std::uint64_t order;
        TaskPointer task;

        /// The earliest ranks highest.
        bool operator<(const Entry& other) const { return std::tie(due, order) > std::tie(other.due, other.order); }
    };

    std::vector<Entry> heap;
    std::uint64_t lastOrder = 0;
};

struct Queues {
    TimedQueue gameTime;
    TimedQueue realTime;
    TaskList nextFrame;
    TaskList fixedStep;
    TaskList endOfFrame;
};

Queues queues;
ScheduledTask* runningTask = nullptr;
unsigned lastRoutineId = 0;

void PushTimed(TimedQueue& queue, TaskPointer task, double due) {
    task->due = due;
    queue.Push(std::move(task));
}

void Park(TaskPointer task) {
    task->waitingSinceFrame = Time::FrameCount();
    const double seconds = Max(task->wait.seconds, 0);
    switch (task->wait.kind) {
        case Wait::Kind::Seconds:
            return PushTimed(queues.gameTime, std::move(task), Time::Precise() + seconds);
        case Wait::Kind::RealSeconds:
            return PushTimed(queues.realTime, std::move(task), Time::PreciseReal() + seconds);
        case Wait::Kind::NextFrame:
        case Wait::Kind::Condition:
            return queues.nextFrame.push_back(std::move(task));
        case Wait::Kind::FixedStep:
            return queues.fixedStep.push_back(std::move(task));
        case Wait::Kind::EndOfFrame:
            return queues.endOfFrame.push_back(std::move(task));
    }
}

bool MustWaitLonger(const ScheduledTask& task) {
    if (task.wait.kind == Wait::Kind::FixedStep || task.wait.kind == Wait::Kind::EndOfFrame) return false;
    // A timed or next-frame wait begun in this frame lasts at least until the next one, even at 0
    // seconds. Start stores -1 instead of a frame, so that a new routine runs at once.
    if (task.waitingSinceFrame == Time::FrameCount()) return true;
    return task.wait.kind == Wait::Kind::Condition && (*task.wait.keepWaiting)();
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) const {
    // Needs a running task, so a Wait can be awaited only inside a routine that Run is resuming.
    runningTask->resumePoint = routine;
    runningTask->wait = *this;
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.IsAlive() || !owner.Object().IsActive() || !routine.handle) return RoutineId::None;
    const RoutineId id{++lastRoutineId};
    auto task = std::make_unique<ScheduledTask>();
    task->owner = &owner;
    task->id = id;
    task->waitingSinceFrame = -1;
    task->resumePoint = routine.handle;
    task->routine = std::move(routine);
    // Listed before it runs, since the routine may stop itself or its owner before its first wait.
    // The id is returned even if the routine has ended by then.
    owner.tasks.push_back(task.get());
    Run(std::move(task));
    return id;
}

void Scheduler::Call(Component& owner, std::string_view name, float delay, float period, std::function<void()> call) {
    if (!owner.IsAlive()) return;
    auto task = std::make_unique<ScheduledTask>();
    task->owner = &owner;
    task->name = name;
    task->call = std::move(call);
    task->period = period;
    owner.tasks.push_back(task.get());
    PushTimed(queues.gameTime, std::move(task), Time::Precise() + Max(delay, 0));
}

void Scheduler::Run(TaskPointer task) {
    const Component* owner = task->owner;
    if (!owner) return;

    if (task->id == RoutineId::None) {
        // A single call is taken off before it runs, so IsCallPending no longer counts it and the
        // call can queue itself again under its name.
        if (task->period <= 0) Finish(*task);
        owner->Guarded(task->call);
        // A repeating call keeps its beat, but does not make up for the calls that a long frame missed.
        const double next = std::max(task->due + task->period, Time::Precise());
        // Due at 1.0 with a period of 0.5, a call that returns at 1.1 is next due at 1.5. If it
        // returns at 3.2 it is due at 3.2, once for the four beats missed. A call that cancelled
        // itself has no owner and is not queued.
        if (task->owner) PushTimed(queues.gameTime, std::move(task), next);
        return;
    }

    bool goesOn = false;
    // Saved and put back afterwards, since a routine can start another, whose Run is nested in
    // this one.
    ScheduledTask* const outer = std::exchange(runningTask, task.get());
    owner->Guarded([&] {
        if (MustWaitLonger(*task)) {
            // The time has already passed; parking with the old seconds would begin the whole wait
            // again.
            task->wait.seconds = 0;
        } else if (task->owner) {
            task->resumePoint.resume();
            if (task->routine.handle.done()) return task->routine.await_resume();
        }
        // Not reached by a routine that has finished or thrown, nor by a condition that throws, so
        // these end in Finish.
        goesOn = true;
    });
    runningTask = outer;
    if (goesOn && task->owner)
        Park(std::move(task));
    else
        Finish(*task);
}

void Scheduler::RunAll(TaskList tasks) {
    for (TaskPointer& task : tasks) Run(std::move(task));
}

void Scheduler::Finish(ScheduledTask& task) {
    if (Component* owner = std::exchange(task.owner, nullptr)) std::erase(owner->tasks, &task);
}

void Scheduler::StopRoutines(Component& owner, RoutineId id) {
    // Walks a copy, since Finish erases from the owner's list. The tasks themselves stay in
    // memory, held by a queue or by Run.
    for (ScheduledTask* task : std::vector(owner.tasks))
        if (task->id != RoutineId::None && (id == RoutineId::None || task->id == id)) Finish(*task);
}

void Scheduler::CancelCalls(Component& owner, const std::string_view* name) {
    for (ScheduledTask* task : std::vector(owner.tasks))
        if (task->id == RoutineId::None && (!name || task->name == *name)) Finish(*task);
}

bool Scheduler::IsCallPending(const Component& owner, std::string_view name) {
    return std::any_of(owner.tasks.begin(), owner.tasks.end(),
                       [&](const ScheduledTask* task) { return task->id == RoutineId::None && task->name == name; });
}

void Scheduler::RunFixedStep() {
    // The queue is emptied before the tasks run, so a routine that waits for a fixed step again
    // lands in the fresh list and resumes in the next step.
    RunAll(std::exchange(queues.fixedStep, {}));
}

void Scheduler::RunFrame() {
    TaskList due = std::exchange(queues.nextFrame, {});
    queues.gameTime.TakeDue(Time::Precise(), due);
    queues.realTime.TakeDue(Time::PreciseReal(), due);
    RunAll(std::move(due));
}

void Scheduler::RunEndOfFrame() {
    RunAll(std::exchange(queues.endOfFrame, {}));
}

void Scheduler::Clear() {
    queues = {};
}

}  // namespace anvil

/*
 * Owns the service runners, a queue of actions for the game thread and a worker thread for async
 * tasks. `_Init` creates the state machine, so it must come before the first OnFrame, which pulses
 * that machine and then runs the queued actions. An async task passes through the same queue
 * before it is stepped, either once a frame or by the worker. `actionLock` guards the actions and
 * `taskLock` the worker's list.
 */
#include "foundation/services/service_center.h"

#include <algorithm>

#include "engine/core.h"
#include "foundation/services/graph_style.h"
#include "foundation/services/service_runner.h"

namespace anvil::Tessary::Framework {
namespace {

// The first step is taken before any wait, so a task that is already done costs no extra frame.
Routine StepEveryFrame(AsyncTask::Stepper step) {
    while (step()) co_await WaitNextFrame();
}

}  // namespace

ServiceCenter& ServiceCenter::Center() {
    if (!instance) throw std::logic_error("ServiceCenter component is missing!");
    return *instance;
}

void ServiceCenter::OnCreate() {
    if (instance) {
        // Left running, it would install a second set of services.
        SetEnabled(false);
        throw std::logic_error("Duplicated ServiceCenter component！");
    }
    instance = this;
    Object().KeepAcrossLoads();
}

void ServiceCenter::_Init() {
    GlobalLogger::_GetInstance()._Init();
    if (UseMultithreading) asyncThread = std::jthread([this](const std::stop_token& stop) { RunWorker(stop); });
    controller = std::make_unique<StateMachine>(*this);
    controller->ChangeState(std::make_shared<LoadServiceState>());
}

void ServiceCenter::OnFrame() {
    controller->Pulse(Time::Delta());
    if (isActionQueueEmpty) return;
    std::vector<std::function<void()>> localActionQueue;
    {
        const std::lock_guard guard(actionLock);
        // Swapping lets the actions run without the lock, which an action needs free when it
        // queues another. One queued that way waits for the next frame.
        localActionQueue.swap(actionQueue);
        isActionQueueEmpty = true;
    }
    for (const auto& action : localActionQueue) action();
}

void ServiceCenter::OnGui() {
    if (!ShowGraph) return;
    GraphStyle::_Initialize();
    float y = SERVICE_MARGIN;
    for (int index = _RunnerCount() - 1; index >= 0; --index) {
        const Rect title{SERVICE_MARGIN, y, GraphStyle::ServiceWidth, SERVICE_TITLE_HEIGHT};
        // The button stands first in the test because it must be drawn even for the service whose
        // graph is already open.
        if (Gui::Button(title, runners[index]->Service()->Id(), GraphStyle::ServiceGrayBox) || index == graphIndex) {
            graphIndex = index;
            y += runners[index]->DrawGraph(y + SERVICE_TITLE_HEIGHT);
        }
        y += SERVICE_TITLE_HEIGHT + SERVICE_MARGIN;
    }
}

void ServiceCenter::OnDestroy() {
    // A rejected duplicate stops here, so it cannot shut down the logger that the real center
    // uses.
    if (instance != this) return;
    for (const auto& runner : LastToFirst()) runner->Shutdown();
    runners.clear();
    // Assigning an empty thread requests a stop and joins, so a step in progress is waited for
    // before the logger is disposed.
    asyncThread = {};
    GlobalLogger::_GetInstance()._Dispose();
}

std::vector<IService*> ServiceCenter::ReadyServices() const {
    std::vector<IService*> services;
    for (const auto& runner : runners)
        if (runner->_IsReady()) services.push_back(runner->Service());
    return services;
}

IService* ServiceCenter::_FindService(const std::string& id) const {
    for (IService* service : ReadyServices())
        if (service->Id() == id) return service;
    return nullptr;
}

ServiceCenter::Runners::const_iterator ServiceCenter::FindTwin(const ServiceRunner<>& runner) const {
    return std::find_if(runners.begin(), runners.end(),
                        [&](const auto& other) { return other->Service()->Id() == runner.Service()->Id(); });
}

void ServiceCenter::_AddRunner(std::shared_ptr<ServiceRunner<>> runner) {
    // Runners match by service id, not by address: a second runner with a known id is dropped
    // silently.
    if (FindTwin(*runner) == runners.end()) runners.push_back(std::move(runner));
}

void ServiceCenter::_FireShutdown(const ServiceRunner<>& runner) const {
    // Loops over a copy, so a runner that adds or removes others while notified cannot invalidate
    // the loop, and each stays alive until it ends.
    for (const auto& other : Runners(runners))
        if (other.get() != &runner) other->NotifyShutdown(*runner.Service());
}

void ServiceCenter::_RemoveRunner(const ServiceRunner<>& runner) {
    // The others are told while the runner is still listed. The erase may release its last owner,
    // so `runner` is not used afterwards.
    _FireShutdown(runner);
    if (const auto twin = FindTwin(runner); twin != runners.end()) runners.erase(twin);
}

void ServiceCenter::_RunServices(float delta) {
    for (const auto& runner : LastToFirst()) runner->Pulse(delta);
}

std::shared_ptr<ServiceRunner<>> ServiceCenter::_GetRunnerByIndex(int index) const {
    return index >= 0 && index < _RunnerCount() ? runners[index] : nullptr;
}

void ServiceCenter::_RunOnGameThread(std::function<void()> action) {
    // An empty action is refused here, where the caller can still be seen, rather than failing
    // later in OnFrame.
    if (!action) throw std::invalid_argument("Action");
    const std::lock_guard guard(actionLock);
    actionQueue.push_back(std::move(action));
    isActionQueueEmpty = false;
}

void ServiceCenter::_RunAsyncTask(const AsyncTask::Pointer& task) {
    task->center = this;
    // Queued so that the choice and the routine's start happen on the game thread, whichever
    // thread calls. The captured pointer keeps the task alive until its stepper takes over.
    _RunOnGameThread([this, task] {
        if (!asyncThread.joinable() || !task->CanRunOnThread()) {
            StartRoutine(StepEveryFrame(task->GetExecuter()));
            return;
        }
        const std::lock_guard guard(taskLock);
        asyncTasks.push_back(task->GetExecuter());
        asyncWait.notify_one();
    });
}

void ServiceCenter::RunWorker(const std::stop_token& stop) {
    std::unique_lock lock(taskLock);
    // On a stop the wait still answers true if tasks remain, so the stop is tested separately.
    // Unfinished tasks make the next wait return at once, and each round gives every listed task
    // one step.
    while (asyncWait.wait(lock, stop, [&] { return !asyncTasks.empty(); }) && !stop.stop_requested()) {
        // Only this thread removes entries, so the iterator holds while the lock is let go.
        for (auto step = asyncTasks.begin(); step != asyncTasks.end();) {
            // The lock is free during the step, so the game thread can add tasks without waiting
            // for a slow one.
            lock.unlock();
            bool goesOn = false;
            try {
                goesOn = (*step)();
            } catch (...) {
                // `goesOn` is still false after a throw, so the failed task is logged and dropped,
                // and the others go on.
                LogCurrentException("AsyncTask");
            }
            lock.lock();
            step = goesOn ? std::next(step) : asyncTasks.erase(step);
        }
    }
    asyncTasks.clear();
}

}  // namespace anvil::Tessary::Framework

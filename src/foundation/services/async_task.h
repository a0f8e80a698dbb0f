#pragma once

#include <any>
#include <functional>
#include <memory>

#include "foundation/services/service.h"

namespace anvil::Tessary::Framework {

class ServiceCenter;

/// One link of a chain of work. A task is stepped until it is done, on the center's worker thread if it allows that;
/// its handler then runs on the game thread, and what that answers goes to the next link.
///
///     auto task = std::make_shared<Download>();
///     task->Then(Parse)->Then(Show);
///     task->Start(center);
///
/// Build the chain before starting it. A link owns those after it, and the center keeps a running one alive.
class AsyncTask : public C0, public std::enable_shared_from_this<AsyncTask> {
public:
    using Pointer = std::shared_ptr<AsyncTask>;
    /// Answers the next link's `Result`, or a `Pointer` to a task that takes that link's place.
    using Handler = std::function<std::any(AsyncTask&)>;
    /// One step of the task; false once it has finished.
    using Stepper = std::function<bool()>;

    std::any Result;
    bool canRunOnThread = false;
    /// Called at every step, on the thread that takes it.
    std::function<void(AsyncTask&)> progress;
    Handler handler;

    virtual bool IsDone() { return true; }

    /// Sets the handler, and answers the new link that receives its result.
    Pointer Then(Handler whenDone);
    /// Starts the first link of this task's chain, unless the chain is running.
    void Start(ServiceCenter& host);

    bool CanRunOnThread() const { return canRunOnThread; }
    Stepper GetExecuter();

    /// None when the chain ends here, or when the task that `result` names is running already.
    Pointer _NextTask(std::any result);
    /// The first link above `task`; none if one on the way is executing.
    static Pointer _SearchValidTaskFrom(Pointer task);
    void _StartTask(const Pointer& task) const;

private:
    friend class ServiceCenter;

    /// Not a `Ref`, which the worker thread could not read. The center outlives that thread.
    ServiceCenter* center = nullptr;
    bool isExecuting = false;
    std::weak_ptr<AsyncTask> parent;
    Pointer child;
};

}  // namespace anvil::Tessary::Framework

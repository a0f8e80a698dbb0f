/*
 * Runs a chain of tasks link by link. Start climbs to the topmost link, a stepper polls that link
 * until it is done, and its handler is then queued for the game thread. What the handler answers
 * decides, through `_NextTask`, which link starts next.
 */
#include "foundation/services/async_task.h"

#include "foundation/services/service_center.h"

namespace anvil::Tessary::Framework {

AsyncTask::Pointer AsyncTask::Then(Handler whenDone) {
    handler = std::move(whenDone);
    child = std::make_shared<AsyncTask>();
    child->parent = weak_from_this();
    return child;
}

void AsyncTask::Start(ServiceCenter& host) {
    const Pointer first = _SearchValidTaskFrom(shared_from_this());
    if (!first) return;
    center = &host;
    _StartTask(first);
}

AsyncTask::Stepper AsyncTask::GetExecuter() {
    return [task = shared_from_this()] {
        if (task->progress) task->progress(*task);
        if (!task->IsDone()) return true;
        if (task->handler) {
            task->center->_RunOnGameThread([task] {
                if (const Pointer next = task->_NextTask(task->handler(*task))) task->_StartTask(next);
            });
        }
        return false;
    };
}

AsyncTask::Pointer AsyncTask::_NextTask(std::any result) {
    const Pointer* replacement = std::any_cast<Pointer>(&result);
    if (!replacement || !*replacement) {
        if (child) child->Result = std::move(result);
        return child;
    }
    // The replacement steps into the next link's place. In A, B, C, if A's handler answers R, then
    // R takes B's handler and has C as its child, so B itself is never stepped and C gets the
    // result of R.
    if (child) {
        (*replacement)->child = child->child;
        (*replacement)->handler = child->handler;
    }
    return _SearchValidTaskFrom(*replacement);
}

AsyncTask::Pointer AsyncTask::_SearchValidTaskFrom(Pointer task) {
    // The flag stays set once a link has started, so Start does nothing on a chain whose first
    // link has already run, as long as that link is still alive.
    while (!task->isExecuting) {
        Pointer above = task->parent.lock();
        if (!above) return task;
        task = std::move(above);
    }
    return nullptr;
}

void AsyncTask::_StartTask(const Pointer& task) const {
    task->isExecuting = true;
    center->_RunAsyncTask(task);
}

}  // namespace anvil::Tessary::Framework

/*
 * Takes tasks from any thread and runs them on the game thread. Posters append to `tasks` under
 * `lock`; each frame moves these behind the leftovers in `task_swap` and runs a share of them
 * without the lock. `waitingBytes` covers both queues and bounds what may wait. Tasks for
 * one-a-frame running have their own queue, which only the game thread touches.
 */
#include "foundation/main_thread.h"

#include <exception>
#include <iterator>

#include "engine/scene/time.h"
#include "foundation/pacing.h"

namespace anvil {
namespace {

/// `MainThread::ins` as other threads may see it. Taken before a dispatcher's own lock.
std::mutex registrationLock;
MainThread* registered = nullptr;

}  // namespace

MainThread::Posted MainThread::PostToInstance(VoidFuncVoid task, std::size_t bytes) {
    // Held until `Post` returns, so `OnDestroy` cannot finish unregistering the dispatcher in the
    // middle of a post.
    const std::lock_guard guard(registrationLock);
    return registered ? registered->Post(std::move(task), bytes) : Posted::NoDispatcher;
}

MainThread::Posted MainThread::Post(VoidFuncVoid task, std::size_t bytes) {
    if (!task) return Posted::Queued;
    const std::lock_guard guard(lock);
    // At the default of 256 bytes, 32768 tasks fit into the 8 MiB and the next is refused.
    if (bytes > 0 && waitingBytes + bytes > MAX_WAITING_BYTES) return Posted::Refused;
    waitingBytes += bytes;
    tasks.push_back({std::move(task), bytes});
    return Posted::Queued;
}

void MainThread::Clear() {
    const std::lock_guard guard(lock);
    for (const std::deque<Task>* queue : {&tasks, &task_swap}) {
        // Subtracted one by one, not set to zero: when a running task calls this, `RunShare` still
        // has to subtract the bytes of the tasks it has already taken out.
        for (const Task& task : *queue) waitingBytes -= task.bytes;
    }
    tasks.clear();
    task_swap.clear();
}

void MainThread::StartHeartBeat(int seconds) {
    interval = static_cast<float>(seconds);
    time = Time::Now();
    enable_heartbeat = true;
}

void MainThread::OnCreate() {
    // The first dispatcher keeps the place; a later one stays unregistered.
    if (ins) return;
    ins = this;
    const std::lock_guard guard(registrationLock);
    registered = this;
}

void MainThread::OnFrame() {
    {
        // The lock covers only the move between queues, so posters wait briefly and a running task
        // can post without a deadlock.
        const std::lock_guard guard(lock);
        if (task_swap.empty()) {
            tasks.swap(task_swap);
        } else {
            // Leftovers stay in front, which keeps the order of posting.
            task_swap.insert(task_swap.end(), std::make_move_iterator(tasks.begin()),
                             std::make_move_iterator(tasks.end()));
            tasks.clear();
        }
    }
    RunShare();
    if (!perFrameTasks.empty()) {
        // Taken out of the queue before it runs, so the task may add to or clear that queue.
        const VoidFuncVoid task = std::move(perFrameTasks.front());
        perFrameTasks.pop_front();
        RunGuarded(task);
    }
    if (enable_heartbeat && Time::Now() - time > interval) time = Time::Now();
}

// Bytes are released in one go after the share has run, so until then the tasks already run still
// count toward the limit.
void MainThread::RunShare() {
    const FrameShare share({MIN_TASKS_PER_FRAME, MAX_TASKS_PER_FRAME, FRAME_SHARE});
    std::size_t ranBytes = 0;
    for (int ran = 0; !task_swap.empty() && share.HasRoom(ran); ++ran) {
        const Task task = std::move(task_swap.front());
        task_swap.pop_front();
        ranBytes += task.bytes;
        RunGuarded(task.run);
    }
    // Notices of 0 bytes change no count and need no lock.
    if (ranBytes == 0) return;
    const std::lock_guard guard(lock);
    waitingBytes -= ranBytes;
}

void MainThread::RunGuarded(const VoidFuncVoid& task) {
    // The poster is long gone, and the tasks behind this one must still run.
    try {
        task();
    } catch (const std::exception& failure) {
        failures.Error("MainThread: a posted task failed: {}", LogExcerpt(failure.what()));
    } catch (...) {
        failures.Error("MainThread: a posted task failed");
    }
}

void MainThread::OnDestroy() {
    // A dispatcher that never got the place must not unregister the one that has it.
    if (ins != this) return;
    ins = nullptr;
    const std::lock_guard guard(registrationLock);
    registered = nullptr;
}

}  // namespace anvil

#include "foundation/main_thread.h"

#include "engine/scene/time.h"

namespace anvil {
namespace {

/// `MainThread::ins` as other threads may see it. Taken before a dispatcher's own lock.
std::mutex registrationLock;
MainThread* registered = nullptr;

void RunOldest(std::deque<VoidFuncVoid>& queue) {
    const VoidFuncVoid task = std::move(queue.front());
    queue.pop_front();
    try {
        task();
    } catch (...) {
        // The poster is long gone, and the tasks behind this one must still run.
    }
}

}  // namespace

bool MainThread::PostToInstance(VoidFuncVoid task) {
    const std::lock_guard guard(registrationLock);
    if (registered) registered->Post(std::move(task));
    return registered != nullptr;
}

void MainThread::Post(VoidFuncVoid task) {
    if (!task) return;
    const std::lock_guard guard(lock);
    tasks.push_back(std::move(task));
}

void MainThread::Clear() {
    const std::lock_guard guard(lock);
    tasks.clear();
}

void MainThread::StartHeartBeat(int seconds) {
    interval = static_cast<float>(seconds);
    time = Time::Now();
    enable_heartbeat = true;
}

void MainThread::OnCreate() {
    if (ins) return;
    ins = this;
    const std::lock_guard guard(registrationLock);
    registered = this;
}

void MainThread::OnFrame() {
    {
        const std::lock_guard guard(lock);
        tasks.swap(task_swap);
    }
    while (!task_swap.empty()) RunOldest(task_swap);
    if (!perFrameTasks.empty()) RunOldest(perFrameTasks);
    if (enable_heartbeat && Time::Now() - time > interval) time = Time::Now();
}

void MainThread::OnDestroy() {
    if (ins != this) return;
    ins = nullptr;
    const std::lock_guard guard(registrationLock);
    registered = nullptr;
}

}  // namespace anvil

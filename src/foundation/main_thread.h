#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/platform/log.h"
#include "engine/scene/component.h"

namespace anvil {

using VoidFuncVoid = std::function<void()>;

/// Runs on the game thread the tasks that other threads have posted, in the order they were posted. What a task throws
/// is logged, a few lines a second at most, and the next task runs. What waits is bounded in bytes, so a peer that
/// sends faster than the game runs cannot take memory without end; and a frame runs only its share of the tasks, so a
/// backlog cannot stall it. The rest waits for the next frame.
class MainThread : public Component {
public:
    /// What a task is taken to hold when its poster does not say: the task itself and a few small fields.
    static constexpr std::size_t TASK_BYTES = 256;
    /// What may wait, in all. A behaving server's replies and pushes are a few hundred bytes each.
    static constexpr std::size_t MAX_WAITING_BYTES = 8 << 20;
    /// A frame's share: the first `MIN_TASKS_PER_FRAME` whatever they take, so that a burst of replies and pushes
    /// posted in one frame runs in the next, then as many as start within `FRAME_SHARE`, up to `MAX_TASKS_PER_FRAME`.
    static constexpr int MIN_TASKS_PER_FRAME = 512;
    static constexpr int MAX_TASKS_PER_FRAME = 1024;
    static constexpr std::chrono::microseconds FRAME_SHARE{4000};

    enum class Posted { Queued, NoDispatcher, Refused };

    /// The registered dispatcher. Like every `Ref` it is for the game thread; other threads use `PostToInstance`.
    static inline Ref<MainThread> ins;

    /// From any thread. The task is lost while no dispatcher is registered.
    static Posted PostToInstance(VoidFuncVoid task, std::size_t bytes = TASK_BYTES);

    /// From any thread. `bytes` is what the task holds, such as the message it carries. A task that would take what
    /// waits past `MAX_WAITING_BYTES` is refused and dropped: its poster treats that as a broken link. A task of 0
    /// bytes, a notice, is always taken; it is for what a poster sends a few at a time, such as a change of status.
    /// A task posted by a task waits for the next frame.
    Posted Post(VoidFuncVoid task, std::size_t bytes = TASK_BYTES);
    /// Game thread only: drops every task that has not run.
    void Clear();

    /// Game thread only. These run one a frame.
    void PostPerFrameTask(VoidFuncVoid task) { perFrameTasks.push_back(std::move(task)); }
    void ClearPerFrameTask() { perFrameTasks.clear(); }

    void StartHeartBeat(int seconds);
    void StopHeartBeat() { enable_heartbeat = false; }
    void ResumeHeartBeat() { enable_heartbeat = true; }
    /// The game time of the last heartbeat.
    float time = 0;

private:
    struct Task {
        VoidFuncVoid run;
        std::size_t bytes;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void RunShare();
    void RunGuarded(const VoidFuncVoid& task);

    std::mutex lock;
    /// Guarded by `lock`: the posted tasks, and the bytes of all that wait, posted or left over from a frame.
    std::deque<Task> tasks;
    std::size_t waitingBytes = 0;
    /// The game thread's: what earlier frames left, then what was posted before this frame began.
    std::deque<Task> task_swap;
    std::deque<VoidFuncVoid> perFrameTasks;
    bool enable_heartbeat = false;
    float interval = 60;
    /// A task that fails may fail again for every message that a peer sends.
    LogThrottle failures;
};

}  // namespace anvil

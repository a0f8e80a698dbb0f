#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/scene/component.h"

namespace anvil {

using VoidFuncVoid = std::function<void()>;

/// Runs, once a frame on the game thread, the tasks that other threads have posted. What a task throws is dropped.
class MainThread : public Component {
public:
    /// The registered dispatcher. Like every `Ref` it is for the game thread; other threads use `PostToInstance`.
    static inline Ref<MainThread> ins;

    /// From any thread. The task is lost, and the answer false, while no dispatcher is registered.
    static bool PostToInstance(VoidFuncVoid task);

    /// From any thread. Tasks run in the order they were posted; one posted by a task waits for the next frame.
    void Post(VoidFuncVoid task);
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
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    std::mutex lock;
    std::deque<VoidFuncVoid> tasks;
    std::deque<VoidFuncVoid> task_swap;
    std::deque<VoidFuncVoid> perFrameTasks;
    bool enable_heartbeat = false;
    float interval = 60;
};

}  // namespace anvil

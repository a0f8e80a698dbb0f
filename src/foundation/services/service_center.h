#pragma once

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "engine/scene/component.h"
#include "foundation/services/async_task.h"
#include "foundation/services/logger.h"
#include "foundation/services/state_machine.h"

namespace anvil::Tessary::Framework {

template <class T = void>
class ServiceRunner;

/// The host of the services that the installers on its object create. There is one, and it survives scene loads.
/// It also carries actions to the game thread, runs task chains, and draws the services' debug panel.
class ServiceCenter : public Component {
public:
    static constexpr float SERVICE_TITLE_HEIGHT = 60;
    static constexpr float SERVICE_MARGIN = 1;

    Framework::LogType LogType = Framework::LogType::CONSOLE;
    Framework::LogLevel LogLevel = Framework::LogLevel::VERBOSE;
    /// Tasks that allow it are stepped by a worker thread.
    bool UseMultithreading = false;
    bool ShowGraph = false;
    /// The service whose graph the panel shows.
    int graphIndex = -1;

    /// Throws when there is none.
    static ServiceCenter& Center();
    /// Only services that are ready are found.
    static IService* GetService(const std::string& id) { return Center()._FindService(id); }
    template <class T>
    static T* GetService() {
        for (IService* service : Center().ReadyServices())
            if (T* match = dynamic_cast<T*>(service)) return match;
        return nullptr;
    }
    IService* _FindService(const std::string& id) const;

    /// From any thread. An action that throws takes the rest of its frame's batch with it.
    void _RunOnGameThread(std::function<void()> action);
    void _RunAsyncTask(const AsyncTask::Pointer& task);

    /// Ignored when a service of the same id is there.
    void _AddRunner(std::shared_ptr<ServiceRunner<>> runner);
    void _RemoveRunner(const ServiceRunner<>& runner);
    void _RunServices(float delta);
    std::shared_ptr<ServiceRunner<>> _GetRunnerByIndex(int index) const;
    int _RunnerCount() const { return static_cast<int>(runners.size()); }

private:
    using Runners = std::vector<std::shared_ptr<ServiceRunner<>>>;

    void OnCreate() override;
    void OnFirstFrame() override { _Init(); }
    void OnFrame() override;
    void OnGui() override;
    void OnDestroy() override;

    void _Init();
    void _FireShutdown(const ServiceRunner<>& runner) const;
    std::vector<IService*> ReadyServices() const;
    Runners::const_iterator FindTwin(const ServiceRunner<>& runner) const;
    Runners LastToFirst() const { return {runners.rbegin(), runners.rend()}; }
    void RunWorker(const std::stop_token& stop);

    static inline Ref<ServiceCenter> instance;
    Runners runners;
    std::unique_ptr<StateMachine> controller;

    std::mutex actionLock;
    std::vector<std::function<void()>> actionQueue;
    std::atomic<bool> isActionQueueEmpty = true;

    std::mutex taskLock;
    std::list<AsyncTask::Stepper> asyncTasks;
    std::condition_variable_any asyncWait;
    std::jthread asyncThread;
};

}  // namespace anvil::Tessary::Framework

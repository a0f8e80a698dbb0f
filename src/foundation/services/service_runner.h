#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "foundation/services/logger.h"
#include "foundation/services/service.h"
#include "foundation/services/service_center.h"

namespace anvil::Tessary::Framework {

using ServiceShutdown = std::function<void(IService&)>;

/// Owns one service and carries it from start-up to shut-down. Shared with the center.
template <>
class ServiceRunner<void> : public IServiceRunner, public std::enable_shared_from_this<ServiceRunner<>> {
public:
    ServiceRunner(ServiceCenter& center, std::shared_ptr<IService> service)
        : center(center), service(std::move(service)) {}

    /// None after the shut-down.
    IService* Service() const { return service.get(); }
    bool _IsReady() const { return isReady; }

    void Ready() override { isReady = true; }
    virtual void Startup();
    virtual void Shutdown();
    void Pulse(float delta);
    void NotifyShutdown(IService& other) const;
    /// Answers the height that it took.
    float DrawGraph(float y);

    /// Hears of every other service's shut-down.
    ServiceShutdown OnShutdown;

private:
    Ref<ServiceCenter> center;
    std::shared_ptr<IService> service;
    bool isReady = false;
};

/// A runner with the logger of the service interface `T`.
template <class T>
class ServiceRunner : public ServiceRunner<> {
public:
    ServiceRunner(ServiceCenter& center, std::shared_ptr<IService> service, bool enableLog)
        : ServiceRunner<>(center, std::move(service)),
          logger(std::in_place, center.LogType, center.LogLevel, enableLog) {}

    void Startup() override {
        ServiceRunner<>::Startup();
        if (logger) logger->_Init();
    }
    void Shutdown() override {
        if (logger) logger->_Dispose();
        logger.reset();
        ServiceRunner<>::Shutdown();
    }

private:
    std::optional<Logger<T>> logger;
};

template <class T = void>
class ServiceInstaller;

/// Stands on the center's object, installs its service when the center starts, and is then destroyed.
template <>
class ServiceInstaller<void> : public Component {
public:
    virtual void _Install(ServiceCenter& /*center*/) {}
};

template <class T>
class ServiceInstaller : public ServiceInstaller<> {
public:
    bool EnableLog = true;

    /// None installs nothing.
    virtual std::shared_ptr<IService> Create() { return nullptr; }

    void _Install(ServiceCenter& center) override {
        if (auto service = Create())
            center._AddRunner(std::make_shared<ServiceRunner<T>>(center, std::move(service), EnableLog));
    }
};

}  // namespace anvil::Tessary::Framework

#pragma once

#include <memory>

#include "engine/scene/ref.h"
#include "foundation/services/service.h"

namespace anvil::Tessary::Framework {

class ServiceCenter;
class StateMachine;

class State : public C0 {
public:
    virtual void Enter(StateMachine& /*machine*/) {}
    virtual void Execute(StateMachine& /*machine*/, float /*delta*/) {}
    virtual void Exit(StateMachine& /*machine*/) {}
};

/// Takes the center through load, start-up and run, a step a frame.
class StateMachine : public C0 {
public:
    explicit StateMachine(ServiceCenter& model);

    ServiceCenter& Model() const { return *model; }
    void ChangeState(std::shared_ptr<State> next);
    void Pulse(float delta);
    void Dispose() override;

private:
    Ref<ServiceCenter> model;
    std::shared_ptr<State> state;
};

/// Runs the installers, from the last to the first.
class LoadServiceState : public State {
public:
    void Enter(StateMachine& machine) override;
    void Execute(StateMachine& machine, float delta) override;
};

/// Starts the runners, from the first to the last.
class StartupServiceState : public State {
public:
    void Enter(StateMachine& machine) override;
    void Execute(StateMachine& machine, float delta) override;
};

class RunServiceState : public State {
public:
    void Execute(StateMachine& machine, float delta) override;
};

}  // namespace anvil::Tessary::Framework

/*
 * Moves the service center through its phases, one state at a time. Loading and start-up do their
 * work in Enter, and their first Execute hands over to the next state, so the installers are done
 * before the first runner starts. Services are pulsed from the third Pulse after the load state is
 * entered.
 */
#include "foundation/services/state_machine.h"

#include "engine/scene/scene_object.h"
#include "foundation/services/service_runner.h"

namespace anvil::Tessary::Framework {

StateMachine::StateMachine(ServiceCenter& model) : model(model) {}

void StateMachine::ChangeState(std::shared_ptr<State> next) {
    if (state) state->Exit(*this);
    // Set before Enter, so that a state which changes again from its own Enter is the one that
    // gets exited.
    state = next;
    if (next) next->Enter(*this);
}

void StateMachine::Pulse(float delta) {
    // A copy, since a state ends itself by changing to the next.
    if (const auto current = state) current->Execute(*this, delta);
}

void StateMachine::Dispose() {
    ChangeState(nullptr);
    model = nullptr;
}

void LoadServiceState::Enter(StateMachine& machine) {
    const auto installers = machine.Model().Object().GetAll<ServiceInstaller<>>();
    for (auto installer = installers.rbegin(); installer != installers.rend(); ++installer) {
        (*installer)->_Install(machine.Model());
        Destroy(*installer);
    }
}

void LoadServiceState::Execute(StateMachine& machine, float) {
    machine.ChangeState(std::make_shared<StartupServiceState>());
}

void StartupServiceState::Enter(StateMachine& machine) {
    // The count is read anew on each turn, which keeps the index in range if a Startup adds or
    // removes runners.
    for (int i = 0; i < machine.Model()._RunnerCount(); ++i) machine.Model()._GetRunnerByIndex(i)->Startup();
}

void StartupServiceState::Execute(StateMachine& machine, float) {
    machine.ChangeState(std::make_shared<RunServiceState>());
}

void RunServiceState::Execute(StateMachine& machine, float delta) {
    machine.Model()._RunServices(delta);
}

}  // namespace anvil::Tessary::Framework

#include "foundation/services/service_runner.h"

#include "engine/widgets/gui.h"

namespace anvil::Tessary::Framework {

void ServiceRunner<void>::Startup() {
    if (service) service->Run(*this);
}

void ServiceRunner<void>::Shutdown() {
    if (!service) return;
    // The center may hold the last share of this runner.
    const auto self = weak_from_this().lock();
    center->_RemoveRunner(*this);
    service->Terminate();
    center = nullptr;
    service.reset();
}

void ServiceRunner<void>::Pulse(float delta) {
    // A copy, since a service may shut itself down in its pulse.
    if (const auto pulsed = service; pulsed && isReady) pulsed->Pulse(delta);
}

void ServiceRunner<void>::NotifyShutdown(IService& other) const {
    if (OnShutdown) OnShutdown(other);
}

float ServiceRunner<void>::DrawGraph(float y) {
    auto* graph = isReady ? dynamic_cast<IServiceGraph*>(service.get()) : nullptr;
    if (!graph) return 0;
    const float height = graph->Height();
    Gui::BeginGroup({ServiceCenter::SERVICE_MARGIN, y, graph->Width(), height});
    graph->Draw();
    Gui::EndGroup();
    return height;
}

}  // namespace anvil::Tessary::Framework

/*
 * Fixes the order in which the engine's modules start, share a frame and shut down. The
 * constructor resets the quit flag, the clocks and both random streams; `RunFrame` then leads each
 * frame from input through game hooks, physics and animation to sound and drawing. Time moves
 * first because later steps read it, and garbage collection and scene loading come last. The
 * destructor runs the quit hooks before it clears the scenes. `Quit` merely raises a flag, so the
 * frame in progress still runs to its end.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/math/background_random.h"
#include "engine/math/random.h"
#include "engine/navigation/seeker.h"
#include "engine/physics/physics.h"

#include "engine/platform/services.h"
#include "engine/platform/window.h"
#include "engine/render/debug_lines.h"
#include "engine/render/graphics.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/widgets/widgets.h"

namespace anvil {
namespace {

bool quitRequested = false;

void Broadcast(const std::function<void(Component&)>& call) {
    // A hook may destroy components that are still ahead in the list, so each one is checked just
    // before its own call.
    for (Component* component : Scenes::FindAll<Component>())
        if (component->IsAlive()) component->Guarded([&] { call(*component); });
}

}  // namespace

Engine::Engine(const Options& options) {
    quitRequested = false;
    Time::clocks = {};
    Random() = RandomStream(options.seed);
    // The complement gives this stream a seed of its own, yet both streams follow from the one
    // option.
    BackgroundRandom() = RandomStream(~options.seed);
    Graphics::overlay = Widgets::Paint;
}

Engine::~Engine() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
    Scenes::Clear();
    Scheduler::Clear();
    Input::Reset();
    Widgets::Reset();
    Graphics::ResetScene();
    Graphics::Stop();
    Seeker::DropRequests();
    Physics::Stop();
    PlatformServices::Stop();
    Audio::Stop();
}

void Engine::RunFrame(float realDelta, bool draw) {
    Time::BeginFrame(realDelta);
    DebugLines::DropExpired();

    // 1. What has come in from outside.
    Input::BeginFrame(Time::RealDelta());
    Widgets::DispatchPointers();
    PlatformServices::Deliver();
    Seeker::ServeRequests();

    // 2. New components.
    HookLists::RunFirstFrame();

    // 3. Fixed steps.
    while (Time::NextFixedStep()) {
        // The hooks come before the physics step, so what they change can count in that same step.
        HookLists::Run(Hook::FixedStep);
        Physics::Step();
        Scheduler::RunFixedStep();
    }

    // 4. The game's frame.
    HookLists::Run(Hook::Frame);
    Scheduler::RunFrame();

    // 5. Animation.
    Animator::StepAll();

    // 6. Whatever follows the final poses.
    HookLists::Run(Hook::AfterFrame);

    // 7. What is seen and heard.
    Audio::Update();
    Graphics::UpdateVisibility();
    if (DebugLines::shown) HookLists::Run(Hook::DrawDebug);
    HookLists::Run(Hook::Gui);
    if (draw) {
        Graphics::DrawFrame();
        Window::Present();
    }
    Scheduler::RunEndOfFrame();

    // 8. Changes that no running hook may see.
    SceneGraph::CollectGarbage();
    Scenes::RunPendingLoad();
}

void Engine::Quit() {
    quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return quitRequested;
}

void Engine::AnnounceFocus(bool focused) {
    Broadcast([&](Component& component) { component.OnApplicationFocus(focused); });
}

bool Engine::IsDevelopmentBuild() {
    return ANVIL_DEVELOPMENT;
}

}  // namespace anvil

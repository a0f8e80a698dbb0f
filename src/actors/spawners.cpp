/*
 * Puts copies of templates into a scene in three ways: an endless timed routine that forms bot
 * squads, a key press, and a replacement of the managers' object on creation. The squad routine
 * keeps its place between rounds in `superSpawn`.
 */
#include "actors/spawners.h"

#include "actors/actor_manager.h"
#include "ai/ai_actor_controller.h"
#include "ai/squad.h"
#include "engine/core.h"
#include "engine/input/input.h"

namespace anvil {
namespace {

constexpr int SMALL_SQUAD = 3;
constexpr int LARGE_SQUAD = 5;
constexpr int SMALL_SQUADS_PER_LARGE = 5;
constexpr float FIRST_SQUAD_DELAY = 1;
constexpr float ORDER_DELAY = 2;
constexpr Vector3 SCATTER{2, 0, 2};

}  // namespace

void ActorSpawner::OnFirstFrame() {
    StartRoutine(SpawnSquads());
}

Routine ActorSpawner::SpawnSquads() {
    co_await WaitSeconds(FIRST_SQUAD_DELAY);
    while (true) {
        // At 0 a squad of five comes and the count goes to 5; five squads of three bring it back
        // to 0. From the default the sizes run 5, 3, 3, 3, 3, 3, 5.
        const bool large = superSpawn <= 0;
        superSpawn = large ? SMALL_SQUADS_PER_LARGE : superSpawn - 1;

        std::vector<Ref<AiActorController>> members;
        for (int i = 0; i < (large ? LARGE_SQUAD : SMALL_SQUAD); ++i) {
            const Vector3 position = Object().Position() + Scale(Random().InsideUnitSphere(), SCATTER);
            members.emplace_back(template_.Instantiate(position, Object().Rotation()).Require<AiActorController>());
        }
        const auto squad = Squad::Create(members, 0);

        co_await WaitSeconds(ORDER_DELAY);
        if (digIn) squad->DigInTowards(Object().Forward());
        // Comes on top of the order delay, so by default squads are 7 seconds apart.
        co_await WaitSeconds(time);
    }
}

void Spawner::OnFrame() {
    if (Input::GetKeyDown(key)) template_.Instantiate(Object().Position(), Object().Rotation());
}

void ManagerSpawner::OnCreate() {
    // At once, or the new managers would take themselves for duplicates.
    if (ActorManager::instance) DestroyNow(&ActorManager::instance->Object());
    template_.Instantiate();
}

}  // namespace anvil

/*
 * Starts a battle and brings the dead back into it. `StartGame` rebuilds the lists from the scene,
 * creates the bots of both teams and, outside network play, sets `SpawnWave` repeating. Each wave
 * collects the soldiers who have been dead long enough, places them at the points their
 * controllers choose, and groups the bots that arrived together into squads. In network play no
 * waves are scheduled here, and soldiers return through `SyncRespawnPlayer`.
 */
#include <map>

#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "actors/actor_manager.h"
#include "actors/spawn_point.h"
#include "ai/ai_actor_controller.h"
#include "ai/squad.h"
#include "engine/core.h"
#include "foundation/color_scheme.h"
#include "net/room/battle_server.h"

namespace anvil {
namespace {

constexpr float FIRST_WAVE_DELAY = 1;
/// The squads of one point set off one after the other.
constexpr float SQUAD_READY_STEP = 0.3f;

/// Smaller squads come more often.
int RandomSquadSize(const SpawnPoint& point) {
    // The upper bound is itself drawn at random. Small sizes fit under every bound while the
    // largest need a high one, which tilts the result downward.
    const int end = Random().RangeInt(ActorManager::MIN_SQUAD_SIZE, point.maxSquadSize + 2);
    return Random().RangeInt(ActorManager::MIN_SQUAD_SIZE, end);
}

void FormSquads(const SpawnPoint& point, const std::vector<Actor*>& arrivals) {
    int size = RandomSquadSize(point);
    float readyDelay = 0;
    std::vector<Ref<AiActorController>> members;
    for (const Actor* actor : arrivals) {
        auto* bot = dynamic_cast<AiActorController*>(actor->controller.Get());
        // Soldiers not run by an AI controller, such as the player, join no squad.
        if (!bot) continue;
        members.push_back(bot);
        if (std::ssize(members) < size) continue;
        // The exchange hands over the full squad and leaves `members` empty for the next. With 5
        // bots and sizes drawn as 3 and 4, three set off at 0 and the remaining two, below, at 0.3
        // seconds.
        Squad::Create(std::exchange(members, {}), readyDelay);
        size = RandomSquadSize(point);
        readyDelay += SQUAD_READY_STEP;
    }
    if (!members.empty()) Squad::Create(members, readyDelay);
}

}  // namespace

void ActorManager::StartGame() {
    actors.clear();
    const std::vector<SpawnPoint*> points = Scenes::FindAll<SpawnPoint>();
    spawnPoints.assign(points.begin(), points.end());
    // The scene's own vehicles were created, and have registered, before the battle starts.
    std::erase(vehicles, nullptr);
    // Emptied before the bots are made, so that nobody from an earlier battle is still counted as
    // alive.
    aliveActors = {};
    FillEmptySlotsWithAI();
    if (!BattleServer::IsNetwork()) CallRepeating("SpawnWave", FIRST_WAVE_DELAY, spawnTime, [this] { SpawnWave(); });
}

void ActorManager::FillEmptySlotsWithAI() {
    // The ratio spreads a team evenly from 0 up to but not including 1: four bots get 0, 0.25, 0.5
    // and 0.75. A count of zero never reaches the division.
    for (const auto& [team, count] : {std::pair(TEAM_BLUE, team0Bots), std::pair(TEAM_RED, team1Bots)})
        for (int i = 0; i < count; ++i) CreateAIActor(team, static_cast<float>(i) / static_cast<float>(count));
}

void ActorManager::CreateAIActor(int team, float fillRatio) {
    Actor& actor = actorTemplate.Instantiate().Require<Actor>();
    actor.SetTeam(team);
    actor.deathTimestamp = Time::Now() + Max(spawnTime, AI_MAX_FIRST_SPAWN_TIME);
    // Gives the bots of a team different phases, so that their updates do not all fall together.
    actor.lqUpdatePhase = fillRatio * Actor::LQ_UPDATE_RATE;
}

void ActorManager::SpawnWave() {
    // A death at second 20 is due once second 26 has passed. With waves at 1, 11, 21 and 31 he
    // returns at 31.
    std::vector<Actor*> due;
    for (Actor* actor : actors)
        if (actor->dead && Time::Now() > actor->deathTimestamp + MIN_DEAD_TIME) due.push_back(actor);
    SpawnActorList(due);
}

void ActorManager::SpawnActorList(const std::vector<Actor*>& actorsToSpawn) {
    // Keyed by point id, so ids must differ: two points sharing one would both form squads from
    // the same arrivals.
    std::map<int, std::vector<Actor*>> arrivalsByPoint;
    for (Actor* actor : actorsToSpawn) {
        SpawnPoint* point = actor->controller->SelectedSpawnPoint();
        // Without a chosen point he stays dead, and a later wave picks him up again.
        if (!point) continue;
        actor->SpawnAt(point->GetSpawnPosition());
        arrivalsByPoint[point->Id()].push_back(actor);
    }
    // A point without arrivals gets an empty list here, from which no squad is made.
    for (const SpawnPoint* point : spawnPoints)
        if (point) FormSquads(*point, arrivalsByPoint[point->Id()]);
}

void ActorManager::SyncRespawnPlayer(Actor* actor, int /*health*/, int index) {
    // An order for a soldier who is already alive is ignored, so a repeated one does not move him.
    if (!actor || !actor->dead) return;
    std::vector<SpawnPoint*> all, own;
    for (SpawnPoint* point : spawnPoints) {
        if (point) all.push_back(point);
        if (point && point->owner == actor->team) own.push_back(point);
    }
    // His team's points come first; if it holds none, any point will do.
    const std::vector<SpawnPoint*>& choices = own.empty() ? all : own;
    // Unsigned, so that no number from the network can lead outside the list.
    if (!choices.empty()) actor->SpawnAt(choices[static_cast<unsigned>(index) % choices.size()]->GetSpawnPosition());
}

}  // namespace anvil

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "weapons/exploding_projectile.h"

namespace anvil {

class Actor;
class AiActorController;
class SpawnPoint;
class Vehicle;

/// The battle's registry of soldiers, vehicles and spawn points, and its source of bots and respawn waves.
///
/// It is kept across scene loads, so that the settings written in the menu reach the battle. Its lists hold from
/// `StartGame` to the next scene load; what they name belongs to the scene.
class ActorManager : public Component {
public:
    static constexpr int MIN_SQUAD_SIZE = 2;
    static constexpr float MIN_DEAD_TIME = 6;
    static constexpr float AI_MAX_FIRST_SPAWN_TIME = 10;

    using ActorList = std::vector<Ref<Actor>>;

    struct MilitaryRank {
        std::string m_sName;
        /// The rank begins above this score.
        int m_iScore;
    };

    static inline Ref<ActorManager> instance;

    /// Seconds between respawn waves.
    float spawnTime = 10;
    int team0Bots = 16;
    int team1Bots = 16;
    /// Its root carries an `Actor`.
    Template actorTemplate;

    std::vector<Ref<SpawnPoint>> spawnPoints;
    /// Dead or alive, in the order they registered.
    ActorList actors;
    Ref<Actor> player;
    std::vector<Ref<Vehicle>> vehicles;
    /// By team.
    std::array<ActorList, 2> aliveActors;

    std::string m_sLocalPlayerName;
    int m_iLocalPlayerScore = 0;
    /// Lowest first.
    std::vector<MilitaryRank> m_pMilitaryRankList;

    void OnCreate() override;
    void OnLevelLoaded();

    static void Register(Actor* actor);
    static void Drop(Actor* actor);
    static void SetAlive(Actor* actor);
    static void SetDead(Actor* actor);
    static void RegisterVehicle(Vehicle* vehicle);
    static void DropVehicle(Vehicle* vehicle);

    /// The registry's own list, which every death and spawn changes. Teams 0 and 1 only.
    static const ActorList& AliveActorsOnTeam(int team);
    /// Strictly within the range, in the order of `actors`.
    static std::vector<Actor*> AliveActorsInRange(Vector3 point, float range);
    static std::vector<Actor*> ActorsInRange(Vector3 point, float range);

    // Each answers none when there is no such point.
    static SpawnPoint* RandomSpawnPointForTeam(int team);
    /// One that is unsafe or next to the enemy, or failing that any of the team's.
    static SpawnPoint* RandomFrontlineSpawnPointForTeam(int team);
    /// A neutral point counts as the enemy's.
    static SpawnPoint* RandomEnemySpawnPoint(int team);
    static SpawnPoint* ClosestSpawnPoint(Vector3 position);
    static bool HasSpawnPoint(int team);

    /// Warns the enemy bots that the shot will pass close to.
    static void RegisterProjectile(Projectile* p);
    Routine MarkTakingFire(Ref<AiActorController> ai, Vector3 direction, float duration);
    /// Pushes the dead, and with `control` hurts the living. Answers whether a living soldier was within reach.
    static bool Explode(Vector3 point, const ExplodingProjectile::ExplosionConfiguration& configuration, bool control);

    std::string GetMilitaryRank() const;

    // Bots and respawns (actor_manager_waves.cpp).

    void StartGame();
    void FillEmptySlotsWithAI();
    void CreateAIActor(int team, float fillRatio);
    void SpawnWave();
    /// Revives the soldiers where their controllers want, and groups the bots of each point into squads.
    void SpawnActorList(const std::vector<Actor*>& actorsToSpawn);
    /// A respawn that the room server has ordered. It always restores full health.
    void SyncRespawnPlayer(Actor* actor, int health, int index);
};

}  // namespace anvil

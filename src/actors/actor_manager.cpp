/*
 * Keeps the lists of who is in the battle and answers questions about them, by team, by distance
 * or at random. The static methods work through `instance`, which `OnCreate` sets, so they need
 * the component to exist first. Soldiers enter `actors` when they register and move in and out of
 * `aliveActors` as they spawn and die. Shots and explosions use the same lists to find whom they
 * touch: a shot becomes a delayed warning to bots, a blast becomes force and damage.
 */
#include "actors/actor_manager.h"

#include <limits>

#include "actors/actor.h"
#include "actors/actor_controller.h"
#include "actors/spawn_point.h"
#include "ai/ai_actor_controller.h"
#include "engine/core.h"
#include "engine/physics/physics.h"
#include "foundation/color_scheme.h"
#include "ui/battle/minimap_ui.h"
#include "vehicles/vehicle.h"

namespace anvil {
namespace {

// Floor for the repeat interval of the respawn waves, so that a zero or negative setting cannot
// reach the timer.
constexpr float MIN_SPAWN_TIME = 0.1f;
/// How far a shot is followed, and how close it has to pass, to warn a bot.
constexpr float SUPPRESSION_REACH = 9999;
constexpr float SUPPRESSION_RADIUS = 5;

// Must stay in ascending order, because `GetMilitaryRank` keeps the last entry it passes. The
// first threshold is the lowest int, so every score has a rank.
std::vector<ActorManager::MilitaryRank> MilitaryRanks() {
    return {{"Shameless man", std::numeric_limits<int>::min()},
            {"soldier", -10},
            {"First Class", 2},
            {"corporal", 100},
            {"Sergeant", 300},
            {"second lieutenant", 800},
            {"Captain", 1500},
            {"Major", 2000},
            {"Lieutenant colonel", 3000},
            {"Colonel", 4000},
            {"University", 5000},
            {"Major General", 6000},
            {"Lieutenant general", 7000},
            {"Admiral", 8000},
            {"Commander-in-chief", 9000},
            {"Commander of the army", 10000},
            {"marshal", 12000}};
}

// Guards the places that use the team as an index into `aliveActors` or compute the other side as
// `1 - team`.
bool IsSide(int team) {
    return team == TEAM_BLUE || team == TEAM_RED;
}

/// The first point that passes the test, going round from a random one.
template <class Test>
SpawnPoint* RandomSpawnPoint(Test test) {
    // Each point is tested at most once: with 4 points and a start of 3 the order is 3, 0, 1, 2.
    // An empty list skips the loop, so the remainder by zero is not reached.
    const auto& points = ActorManager::instance->spawnPoints;
    const int count = static_cast<int>(points.size());
    const int start = Random().RangeInt(0, count);
    for (int i = 0; i < count; ++i)
        if (SpawnPoint* point = points[(start + i) % count]; point && test(*point)) return point;
    return nullptr;
}

// Returns a list of its own, so a caller may hurt or kill the soldiers in it without disturbing
// the loop.
std::vector<Actor*> InRange(Vector3 point, float range, bool withDead) {
    std::vector<Actor*> found;
    for (Actor* actor : ActorManager::instance->actors)
        if ((withDead || !actor->dead) && Distance(actor->Position(), point) < range) found.push_back(actor);
    return found;
}

}  // namespace

void ActorManager::OnCreate() {
    instance = this;
    Scenes::loaded.Subscribe(this, [this](const SceneInfo&) { OnLevelLoaded(); });
    // The menu may have written any number here; `StartGame` later uses it as the wave interval.
    spawnTime = Max(MIN_SPAWN_TIME, spawnTime);
    m_pMilitaryRankList = MilitaryRanks();
}

void ActorManager::OnLevelLoaded() {
    actors.clear();
    // Stops the repeating `SpawnWave` of the previous battle, which would otherwise go on in the
    // new scene.
    CancelAllCalls();
}

void ActorManager::Register(Actor* actor) {
    instance->actors.push_back(actor);
    MinimapUi::AddActorBlip(*actor);
    // The flag must be set before registering. A later soldier that is not a bot replaces the
    // earlier one as `player`.
    if (!actor->aiControlled) instance->player = actor;
}

void ActorManager::Drop(Actor* actor) {
    std::erase(instance->actors, actor);
}

void ActorManager::SetAlive(Actor* actor) {
    // Removing him first keeps him from being listed twice when he is set alive again, and moves
    // him if his team has changed. A soldier of neither side ends up in no list.
    SetDead(actor);
    if (IsSide(actor->team)) instance->aliveActors[actor->team].push_back(actor);
}

// From both lists, since the server may have changed his team while he lived.
void ActorManager::SetDead(Actor* actor) {
    for (ActorList& side : instance->aliveActors) std::erase(side, actor);
}

void ActorManager::RegisterVehicle(Vehicle* vehicle) {
    instance->vehicles.push_back(vehicle);
}

void ActorManager::DropVehicle(Vehicle* vehicle) {
    std::erase(instance->vehicles, vehicle);
}

const ActorManager::ActorList& ActorManager::AliveActorsOnTeam(int team) {
    // `at` throws for any other team, a negative one included, instead of reading outside the
    // array.
    return instance->aliveActors.at(team);
}

std::vector<Actor*> ActorManager::AliveActorsInRange(Vector3 point, float range) {
    return InRange(point, range, false);
}

std::vector<Actor*> ActorManager::ActorsInRange(Vector3 point, float range) {
    return InRange(point, range, true);
}

SpawnPoint* ActorManager::RandomSpawnPointForTeam(int team) {
    return RandomSpawnPoint([&](const SpawnPoint& point) { return point.owner == team; });
}

SpawnPoint* ActorManager::RandomFrontlineSpawnPointForTeam(int team) {
    SpawnPoint* front = RandomSpawnPoint(
        [&](const SpawnPoint& point) { return point.owner == team && (!point.IsSafe() || point.IsFrontLine()); });
    return front ? front : RandomSpawnPointForTeam(team);
}

SpawnPoint* ActorManager::RandomEnemySpawnPoint(int team) {
    return RandomSpawnPoint([&](const SpawnPoint& point) { return point.owner != team; });
}

bool ActorManager::HasSpawnPoint(int team) {
    for (const SpawnPoint* point : instance->spawnPoints)
        if (point && point->owner == team) return true;
    return false;
}

SpawnPoint* ActorManager::ClosestSpawnPoint(Vector3 position) {
    SpawnPoint* closest = nullptr;
    float best = INFINITE;
    for (SpawnPoint* point : instance->spawnPoints) {
        // A destroyed point counts as infinitely far and is passed over below. On equal distances
        // the earlier point stays, and with no points the answer is null.
        const float distance = point ? Distance(point->Object().Position(), position) : INFINITE;
        if (distance >= best) continue;
        best = distance;
        closest = point;
    }
    return closest;
}

// Predicts where the shot and each enemy bot will be when they are nearest, and schedules a
// warning if the gap is under the radius. Nothing is followed afterwards, so a bot that changes
// course is still warned.
void ActorManager::RegisterProjectile(Projectile* p) {
    const float speed = p->configuration.speed;
    // The speed is divided by below, and `1 - team` only names the enemy for the two sides.
    if (!p->source || !IsSide(p->source->team) || speed <= 0) return;
    const Vector3 origin = p->Object().Position();
    const Vector3 forward = p->Object().Forward();
    const auto obstacle = Physics::Raycast({origin, forward}, SUPPRESSION_REACH, MaskOf(Projectile::LEVEL_LAYER));
    // The level stops the shot, but the radius is added so that a bot standing just past the point
    // of impact still counts.
    const float reach = (obstacle ? obstacle->distance : SUPPRESSION_REACH) + SUPPRESSION_RADIUS;

    for (const Actor* enemy : AliveActorsOnTeam(1 - p->source->team)) {
        if (!enemy->aiControlled) continue;
        const Vector3 position = enemy->Position();
        const Vector3 velocity = enemy->Velocity();
        const Vector3 offset = origin - position;
        // Moves the enemy on by the rough flight time, distance over speed, then projects onto the
        // line of fire. The result is negative for an enemy ahead: one standing 50 ahead of a shot
        // at speed 100 gives -50, hence a time of 0.5 below.
        const float along = Dot(offset - velocity * (offset.Length() / speed), forward);
        if (std::abs(along) > reach) continue;

        const float time = -along / speed;
        // The straight flight plus the drop under gravity, g * t² / 2. At 0.5 seconds that is an
        // eighth of g.
        const Vector3 shot = origin + forward * (speed * time) + Physics::GRAVITY * (time * time / 2);
        // Squared lengths spare the root: a miss by 4 gives 16, under 25, and warns; a miss by
        // exactly 5 does not.
        if ((shot - (position + velocity * time)).LengthSquared() >= Square(SUPPRESSION_RADIUS)) continue;
        if (auto* ai = dynamic_cast<AiActorController*>(enemy->controller.Get()))
            instance->StartRoutine(instance->MarkTakingFire(ai, -forward, time));
    }
}

// The parameters are taken by value because they must outlive the call while the routine waits.
// The bot may be destroyed in that time, so he is checked again before he is told.
Routine ActorManager::MarkTakingFire(Ref<AiActorController> ai, Vector3 direction, float duration) {
    co_await WaitSeconds(duration + ai->PARAMETERS().TAKING_FIRE_REACTION_TIME);
    if (ai) ai->MarkTakingFireFrom(direction);
}

bool ActorManager::Explode(Vector3 point, const ExplodingProjectile::ExplosionConfiguration& configuration,
                           bool control) {
    bool hit = false;
    // The balance range alone decides who is touched at all; the damage range only shapes the harm
    // among them.
    for (Actor* actor : ActorsInRange(point, configuration.balanceRange)) {
        const Vector3 center = actor->CenterPosition();
        const float distance = Distance(center, point);
        const Vector3 direction = (center - point).Normalized();
        // Turns distance into a position on the curve: 3 within a range of 12 reads it at 0.25.
        // Anything at or beyond the range reads the end at 1, which also keeps a range of zero
        // from being divided by.
        const auto share = [&](const Curve& falloff, float range) {
            return falloff.Evaluate(distance < range ? distance / range : 1);
        };
        const float harm = share(configuration.damageFalloff, configuration.damageRange);
        const float shock = share(configuration.balanceFalloff, configuration.balanceRange);
        const Vector3 force = direction * (configuration.force * shock);
        // The dead are only pushed, and do not count as a hit.
        if (actor->dead) {
            actor->ApplyRigidbodyForce(force);
            continue;
        }
        hit = true;
        if (control)
            actor->Damage(harm * configuration.damage, shock * configuration.balanceDamage, false, center, direction,
                          force, nullptr, 0);
    }
    return hit;
}

std::string ActorManager::GetMilitaryRank() const {
    // Needs a filled list, which `OnCreate` provides. A threshold has to be passed, not just met:
    // a score of 100 is still "First Class", and 101 is "corporal".
    const MilitaryRank* reached = &m_pMilitaryRankList.front();
    for (const MilitaryRank& rank : m_pMilitaryRankList)
        if (rank.m_iScore < m_iLocalPlayerScore) reached = &rank;
    return reached->m_sName;
}

}  // namespace anvil

/*
 * Works out how a battle goes by comparing each frame's soldiers, points and vehicles with what
 * was remembered of them the frame before. Observe leads: deaths, seat entries, captures and
 * distances are followed on each call, the bots' state about once a second. CountDeaths runs first
 * and empties the trail of anyone dead or seated, so SampleProgress only ever lengthens trails of
 * soldiers on foot. Hash remembers nothing and folds the scene as it stands into one number.
 */
#include "bench/battle_meter.h"

#include <algorithm>
#include <bit>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "actors/spawn_point.h"
#include "ai/ai_actor_controller.h"
#include "vehicles/boat.h"
#include "vehicles/helicopter.h"
#include "vehicles/seat.h"
#include "vehicles/tank.h"

namespace anvil {
namespace {

constexpr float SAMPLE_PERIOD = 1;
constexpr std::size_t STUCK_SAMPLES = 10;
constexpr float STUCK_DISTANCE = 1;

/// None for a soldier who is no bot.
const AiActorController* BrainOf(const Actor* soldier) {
    return soldier ? dynamic_cast<const AiActorController*>(soldier->controller.Get()) : nullptr;
}

// A vehicle that is neither tank, helicopter nor boat counts as a car.
template <class Value>
Value& FigureFor(const Vehicle& vehicle, BattleMeter::ByKind<Value>& figures) {
    if (dynamic_cast<const Tank*>(&vehicle)) return figures.tank;
    if (dynamic_cast<const Helicopter*>(&vehicle)) return figures.helicopter;
    return dynamic_cast<const Boat*>(&vehicle) ? figures.boat : figures.car;
}

/// FNV-1a, over the bits of the values.
class StateHash {
public:
    void Add(float value) {
        // The bits, not a rounded value, so that two runs which differ in the last place of a
        // single float still hash apart.
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) hash = (hash ^ (bits >> shift & 0xff)) * 0x100000001b3;
    }
    void Add(Vector3 position, Quaternion rotation) {
        for (const float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w})
            Add(value);
    }
    std::uint64_t Value() const { return hash; }

private:
    std::uint64_t hash = 0xcbf29ce484222325;
};

}  // namespace

void BattleMeter::Average::Add(double value) {
    sum += value;
    ++count;
}

bool BattleMeter::HasLivingBot() {
    return std::ranges::any_of(ActorManager::instance->actors,
                               [](const Actor* soldier) { return BrainOf(soldier) && !soldier->dead; });
}

void BattleMeter::Observe() {
    CountDeaths();
    CountCaptures();
    MeasureDriving();
    boats.Observe();
    if (Time::Now() < nextSampleTime) return;
    // Half a step early, so that rounding in the float clock cannot put a sample off by a whole
    // frame.
    nextSampleTime = Time::Now() + SAMPLE_PERIOD - Time::FIXED_STEP / 2;
    SampleBots();
}

void BattleMeter::CountDeaths() {
    for (const Actor* soldier : ActorManager::instance->actors) {
        // A new entry starts as not alive, so a soldier first seen dead is no death, and one first
        // seen in a seat is no seat entry.
        Soldier& known = soldiers[soldier->Id()];
        if (known.alive && soldier->dead) {
            ++deaths;
            // `known` still holds the frame before here, as it is brought up to date only at the
            // end of the loop.
            if (!known.seated) boats.SoldierDied(*soldier);
            known.diedAt = Time::Now();
        }
        if (!soldier->dead && known.diedAt) {
            longestDeath = std::max(longestDeath, Time::Now() - *known.diedAt);
            known.diedAt.reset();
        }
        if (known.alive && !known.seated && !soldier->dead && soldier->IsSeated() && BrainOf(soldier))
            ++FigureFor(*soldier->seat->vehicle, seatEntries);
        known.alive = !soldier->dead;
        known.seated = soldier->IsSeated();
        if (soldier->dead || soldier->IsSeated()) known.trail.clear();
    }
}

void BattleMeter::CountCaptures() {
    for (const SpawnPoint* point : ActorManager::instance->spawnPoints) {
        // The first sight of a point stores its present owner, so what a team holds at the start
        // is no capture.
        int& owner = pointOwners.try_emplace(point->Id(), point->owner).first->second;
        // A point that turns neutral counts for nobody, but it is stored as such: blue, then
        // neutral, then blue again is one capture for blue.
        if (owner != point->owner && point->owner != SpawnPoint::NO_OWNER) ++captures.at(point->owner);
        owner = point->owner;
    }
}

void BattleMeter::MeasureDriving() {
    for (const Vehicle* vehicle : ActorManager::instance->vehicles) {
        if (!vehicle) continue;
        const Vector3 position = vehicle->Object().Position();
        Vector3& last = vehiclePositions.try_emplace(vehicle->Id(), position).first->second;
        if (BrainOf(vehicle->Driver())) FigureFor(*vehicle, metres) += Distance(last, position);
        // Kept up without a bot at the controls too, or the next one to drive would be credited
        // with the way the vehicle went before him.
        last = position;
    }
}

void BattleMeter::SampleBots() {
    const bool contested = ActorManager::HasSpawnPoint(TEAM_BLUE) && ActorManager::HasSpawnPoint(TEAM_RED);
    for (const Actor* soldier : ActorManager::instance->actors) {
        const AiActorController* brain = BrainOf(soldier);
        if (!brain) continue;
        if (contested) aliveShare.Add(!soldier->dead);
        if (!soldier->dead && !soldier->IsSeated()) SampleProgress(*soldier, brain->hasPath);
    }
}

void BattleMeter::SampleProgress(const Actor& bot, bool hasPath) {
    std::deque<Vector3>& trail = soldiers[bot.Id()].trail;
    trail.push_back(bot.Position());
    // Ten seconds lie between eleven positions. The eleventh sample is the first to be judged, and
    // dropping the oldest afterwards leaves ten, so that each later one is judged as well.
    if (trail.size() <= STUCK_SAMPLES) return;
    stuckShare.Add(hasPath && Distance(trail.front(), trail.back()) < STUCK_DISTANCE);
    trail.pop_front();
}

float BattleMeter::LongestDeath() const {
    float longest = longestDeath;
    for (const auto& [id, soldier] : soldiers) {
        if (soldier.diedAt) longest = std::max(longest, Time::Now() - *soldier.diedAt);
    }
    return longest;
}

std::uint64_t BattleMeter::Hash() {
    StateHash hash;
    for (const Actor* soldier : ActorManager::instance->actors) {
        hash.Add(soldier->Position(), soldier->Object().Rotation());
        hash.Add(soldier->health);
        hash.Add(soldier->dead);
    }
    for (const Vehicle* vehicle : ActorManager::instance->vehicles) {
        if (!vehicle) continue;
        hash.Add(vehicle->Object().Position(), vehicle->Object().Rotation());
        hash.Add(vehicle->health);
    }
    return hash.Value();
}

}  // namespace anvil

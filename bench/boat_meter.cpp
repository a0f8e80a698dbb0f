/*
 * Finds what happens to boats and their crews from the differences between one frame and the next,
 * with maps keyed by id as its memory. Observe takes each boat for its crew and helm, then the
 * soldiers for boarding orders and for those who got out, then the set of boats for arrivals and
 * losses, and last a sample of boats running dry. Trips and TripEnds add the trips still running
 * when asked, while Afloat and OutOfReach look at the boats afresh.
 */
#include "bench/boat_meter.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "ai/ai_actor_controller.h"
#include "engine/core.h"
#include "foundation/on_foot.h"
#include "vehicles/boat.h"
#include "vehicles/seat.h"
#include "vehicles/vehicle_spawner.h"
#include "vehicles/water_level.h"

namespace anvil {
namespace {

bool IsBot(const Actor* soldier) {
    return soldier && dynamic_cast<const AiActorController*>(soldier->controller.Get());
}

/// Also those destroyed, unless `afloat`.
template <class Visit>
void ForEachBoat(bool afloat, Visit visit) {
    // The cast gives null for an empty entry as for any other kind of vehicle, so both are passed
    // over.
    for (const Vehicle* vehicle : ActorManager::instance->vehicles)
        if (const auto* boat = dynamic_cast<const Boat*>(vehicle); boat && !(afloat && boat->dead)) visit(*boat);
}

}  // namespace

void BoatMeter::Observe() {
    ForEachBoat(false, [&](const Boat& boat) {
        // A new watch starts at the boat's present position, so that its first frame adds no
        // metres.
        Watch& watch = watches.try_emplace(boat.Id(), Watch{.last = boat.Object().Position()}).first->second;
        FollowCrew(boat, watch);
        FollowHelm(boat, watch);
        FollowHelmsman(boat);
    });
    FollowBoatOrders();
    FollowCrewsAshore();
    WatchComingsAndGoings();
    SampleDryRunning();
}

void BoatMeter::WatchComingsAndGoings() {
    // Every entry is marked stale, the boats still in the list are marked fresh again, and what
    // stays stale below has left the battle.
    for (auto& [id, presence] : present) presence.fresh = false;
    ForEachBoat(false, [&](const Boat& boat) {
        const int mooring = boat.spawner ? boat.spawner->Id() : 0;
        const auto [entry, added] = present.try_emplace(boat.Id(), Presence{.boat = &boat, .mooring = mooring});
        Presence& presence = entry->second;
        presence.position = boat.Object().Position();
        presence.radius = boat.avoidanceCoarseRadius;
        presence.fresh = true;
        // Boats found on the first pass belong to the battle's start and are not counted as made.
        if (!added || !started) return;
        made.Add(Sighting::Of(presence.position, presence.radius));
        if (const auto lost = lostAt.find(mooring); lost != lostAt.end()) {
            // Erasing by iterator takes out one loss only. If mooring 7 has lost two boats, the
            // first new one leaves one 7 behind for the second; erasing by value would forget
            // both.
            lostAt.erase(lost);
            ++replaced;
        }
    });
    started = true;
    std::erase_if(present, [&](const auto& entry) {
        const Presence& presence = entry.second;
        if (presence.fresh) return false;
        // A destroyed boat leaves the battle as a wreck, which burns on for a while; a lost one goes at once.
        if (!presence.boat) {
            // The boat is out of the list by now, so it is judged by the position and radius
            // stored while it was last there.
            taken.Add(Sighting::Of(presence.position, presence.radius));
            if (presence.mooring != 0) lostAt.insert(presence.mooring);
        }
        return true;
    });
}

void BoatMeter::Sightings::Add(const Sighting& sighting) {
    ++count;
    seen += sighting.seen;
    closeBy += sighting.distance < Sighting::CLOSE_BY;
    nearest = Min(nearest, sighting.distance);
}

void BoatMeter::SampleDryRunning() {
    if (Time::Now() < nextDrySample) return;
    nextDrySample = Time::Now() + 1 - Time::FIXED_STEP / 2;
    ForEachBoat(true, [&](const Boat& boat) {
        if (!boat.IsEmpty() && boat.Velocity().Length() > UNDER_WAY_SPEED &&
            WaterLevel::Sound(boat.Object().Position()).depth < WaterLevel::FLOATING_DEPTH)
            ++dryRunning;
    });
}

// A manning runs from the first soldier in to the last one out, whoever changes seats between.
// Boarded at 100 s and empty at 112 s with at most 3 m covered, the boat was given up; had it once
// been 6 m away, it was not, even if it came back.
void BoatMeter::FollowCrew(const Boat& boat, Watch& watch) {
    const Vector3 position = boat.Object().Position();
    if (!watch.manned && !boat.IsEmpty()) {
        watch.manned = true;
        watch.mannedAt = Time::Now();
        watch.mannedFrom = position;
        watch.farthest = 0;
    }
    if (!watch.manned) return;
    watch.farthest = Max(watch.farthest, Distance(position, watch.mannedFrom));
    if (!boat.IsEmpty()) return;
    watch.manned = false;
    if (Time::Now() - watch.mannedAt <= GIVEN_UP_SECONDS && watch.farthest < GIVEN_UP_METRES) ++givenUp;
}

void BoatMeter::FollowHelm(const Boat& boat, Watch& watch) {
    const Vector3 position = boat.Object().Position();
    Actor* atHelm = IsBot(boat.Driver()) ? boat.Driver() : nullptr;
    // Before the new helmsman is taken, so that one bot relieving another within a frame ends the
    // first trip and starts the second.
    if (watch.helmsman && watch.helmsman.Get() != atHelm) EndTrip(boat, watch);
    if (atHelm && !watch.helmsman) {
        watch.helmsman = atHelm;
        watch.metres = 0;
    }
    // Adds up the way travelled, bends included, whereas `farthest` in FollowCrew is a straight
    // line from the start.
    if (watch.helmsman) watch.metres += Distance(watch.last, position);
    watch.last = position;
}

// The first case that fits decides: a helmsman killed over deep water counts as killed, and a
// stuck boat counts as stuck only if he got out where he can wade. Trips under 20 m are dropped,
// so the four figures add up to `endedTrips`.
void BoatMeter::EndTrip(const Boat& boat, Watch& watch) {
    const Actor& helmsman = *watch.helmsman;
    watch.helmsman = nullptr;
    if (watch.metres < TRIP_METRES) return;
    ++endedTrips;
    if (helmsman.dead)
        ++ended.driverKilled;
    else if (WaterLevel::Sound(helmsman.Position()).depth > DEEP_WATER)
        ++ended.deepWater;
    else if (boat.stuck)
        ++ended.stuck;
    else
        ++ended.landed;
}

void BoatMeter::FollowBoatOrders() {
    for (const Actor* soldier : ActorManager::instance->actors) {
        const auto* bot = dynamic_cast<const AiActorController*>(soldier->controller.Get());
        const Boat* boat = bot ? dynamic_cast<const Boat*>(bot->targetVehicle.Get()) : nullptr;
        if (!boat || soldier->dead || soldier->IsSeated()) {
            // Forgotten, so that a later order to the same boat has to settle anew.
            boatOrders.erase(soldier->Id());
            continue;
        }
        BoatOrder& order = boatOrders[soldier->Id()];
        if (order.boat != boat->Id()) order = {boat->Id(), Time::Now()};
        // With an order given at 50 s, a boat 20 m off and moving at 2 m/s at 57 s passes all
        // three tests, and the frame's length is added.
        if (Time::Now() - order.since > Crews::ORDER_SETTLED_SECONDS &&
            Distance(boat->Object().Position(), soldier->Position()) >= Crews::LEFT_BEHIND_METRES &&
            boat->Velocity().Length() > Crews::UNDER_WAY_SPEED)
            crews.secondsAfterBoat += Time::Delta();
    }
}

void BoatMeter::FollowCrewsAshore() {
    for (Actor* soldier : ActorManager::instance->actors) {
        const bool inBoat = soldier->IsSeated() && dynamic_cast<const Boat*>(soldier->seat->vehicle.Get());
        if (inBoat) {
            aboard.insert(soldier->Id());
        } else if (aboard.erase(soldier->Id()) > 0 && !soldier->dead) {
            gotOut.emplace_back(soldier, Time::Now());
        }
    }
    std::erase_if(gotOut, [&](const auto& entry) {
        const auto& [soldier, at] = entry;
        if (Time::Now() - at < Crews::OUT_SECONDS) return false;
        // Judged only now, five seconds on: whoever died or took a seat in the meantime is dropped
        // without being counted.
        if (soldier && !soldier->dead && !soldier->IsSeated()) {
            ++crews.out;
            if (WaterLevel::Sound(soldier->Position()).depth > DEEP_WATER) ++crews.outInDeepWater;
        }
        return true;
    });
}

void BoatMeter::FollowHelmsman(const Boat& boat) {
    Helm& helm = helms[boat.Id()];
    Actor* atHelm = IsBot(boat.Driver()) ? boat.Driver() : nullptr;
    const Vector3 position = boat.Object().Position();
    if (helm.helmsman && helm.helmsman.Get() != atHelm) {
        // Here the helm alone matters: it may be left while the rest of the crew stays aboard,
        // which FollowCrew would not notice.
        if (!helm.helmsman->dead && Time::Now() - helm.since <= GIVEN_UP_SECONDS && helm.farthest < GIVEN_UP_METRES)
            ++crews.helmsLeft;
        helm.helmsman = nullptr;
    }
    if (atHelm && !helm.helmsman) helm = {atHelm, Time::Now(), position, 0};
    if (helm.helmsman) helm.farthest = Max(helm.farthest, Distance(position, helm.from));
}

void BoatMeter::SoldierDied(const Actor& soldier) {
    if (WaterLevel::Sound(soldier.Position()).depth > DEEP_WATER) ++deepWaterDeaths;
}

int BoatMeter::Trips() const {
    return endedTrips + TripEnds().underWay;
}

BoatMeter::Ends BoatMeter::TripEnds() const {
    // A copy, so that asking twice does not add the running trips twice. They need the same 20 m
    // as those that EndTrip counts.
    Ends ends = ended;
    ends.underWay = static_cast<int>(std::ranges::count_if(
        watches, [](const auto& entry) { return entry.second.helmsman && entry.second.metres >= TRIP_METRES; }));
    return ends;
}

int BoatMeter::Afloat() {
    int count = 0;
    ForEachBoat(true, [&](const Boat&) { ++count; });
    return count;
}

int BoatMeter::OutOfReach() {
    int count = 0;
    ForEachBoat(true, [&](const Boat& boat) {
        if (boat.IsEmpty() && !OnFoot::WithinReach(boat.Object().Position(), AiConstants::MAX_ENTER_SEAT_DISTANCE))
            ++count;
    });
    return count;
}

}  // namespace anvil

#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "foundation/sight.h"

namespace anvil {

class Actor;
class Boat;

/// Follows every boat of an offline battle: the trips that bots steer, how each ends, the boardings given up on the
/// mooring, whether the boats are left where the next squad can wade out to them, and whether the view saw any appear
/// or vanish. Like `BattleMeter`, it only looks.
class BoatMeter {
public:
    /// A trip runs while one bot holds the helm, and counts from this many metres on.
    static constexpr float TRIP_METRES = 20;
    /// A squad that gets out again this soon, with the boat moved less than `GIVEN_UP_METRES`, has given it up.
    static constexpr float GIVEN_UP_SECONDS = 20;
    static constexpr float GIVEN_UP_METRES = 5;
    /// Water deeper than this, down to the sea bed, is more than a soldier can wade in.
    static constexpr float DEEP_WATER = 1.5f;

    struct Ends {
        /// Out in water a soldier can wade or stand in.
        int landed = 0;
        /// Out in deep water, the helmsman alive.
        int deepWater = 0;
        int driverKilled = 0;
        /// Given up as stuck.
        int stuck = 0;
        /// Still at the helm when the battle ends.
        int underWay = 0;
    };

    /// Boats that came or went, each as the view saw it at that moment.
    struct Sightings {
        int count = 0;
        int seen = 0;
        /// Within `Sighting::CLOSE_BY`.
        int closeBy = 0;
        float nearest = INFINITE;

        void Add(const Sighting& sighting);
    };

    int givenUp = 0;
    int deepWaterDeaths = 0;
    /// Made after the battle's start, in place of a boat destroyed or lost; and lost without a wreck, which their
    /// moorings replace.
    Sightings made;
    Sightings taken;
    /// Of those made, the ones in place of a boat lost.
    int replaced = 0;

    /// A manned boat faster than this is under way.
    static constexpr float UNDER_WAY_SPEED = 3;
    /// One-second samples of manned boats under way whose hull lies over water too shallow to float it, or over land.
    int dryRunning = 0;

    /// Crews that a boat leaves behind, and helmsmen who get out at once.
    struct Crews {
        /// A boat order younger than this may still see its boat pull away to make room, or come about.
        static constexpr float ORDER_SETTLED_SECONDS = 5;
        /// A boat this far from a soldier sent to board her, and moving faster than this, has left without him.
        static constexpr float LEFT_BEHIND_METRES = 15;
        static constexpr float UNDER_WAY_SPEED = 1;

        /// Bot-seconds on foot with a settled order to board a boat that is under way without them.
        float secondsAfterBoat = 0;
        /// Helms taken and left again within `GIVEN_UP_SECONDS`, the boat moved less than `GIVEN_UP_METRES`,
        /// the helmsman alive.
        int helmsLeft = 0;
        /// Soldiers out of a boat, alive and on foot this long after; and those of them then over `DEEP_WATER`.
        static constexpr float OUT_SECONDS = 5;
        int out = 0;
        int outInDeepWater = 0;
    };
    Crews crews;

    /// Call after every frame.
    void Observe();
    /// A soldier has just died, who was not seated in the frame before.
    void SoldierDied(const Actor& soldier);

    /// Those that ended, and those still under way.
    int Trips() const;
    Ends TripEnds() const;

    /// Boats that are not destroyed, and those of them with nobody aboard that no soldier can wade up to.
    static int Afloat();
    static int OutOfReach();

private:
    struct Watch {
        /// Since the first soldier got in, to the boat's being empty again.
        bool manned = false;
        float mannedAt = 0;
        Vector3 mannedFrom;
        float farthest = 0;
        /// The bot at the helm, and how far he has taken her.
        Ref<Actor> helmsman;
        float metres = 0;
        Vector3 last;
    };

    /// A boat in the battle, as last seen.
    struct Presence {
        Ref<const Boat> boat;
        /// The id of its mooring; 0 for none.
        int mooring = 0;
        Vector3 position;
        float radius = 0;
        bool fresh = false;
    };

    void WatchComingsAndGoings();
    void FollowCrew(const Boat& boat, Watch& watch);
    void FollowHelm(const Boat& boat, Watch& watch);
    void EndTrip(const Boat& boat, Watch& watch);
    void SampleDryRunning();
    void FollowBoatOrders();
    void FollowCrewsAshore();
    void FollowHelmsman(const Boat& boat);

    int endedTrips = 0;
    Ends ended;
    // By the boat's id.
    std::map<int, Watch> watches;
    std::map<int, Presence> present;
    /// Moorings whose boat was lost, by id, once for each boat that they have yet to replace.
    std::multiset<int> lostAt;
    bool started = false;
    float nextDrySample = 0;

    /// Of one bot sent to board a boat, by the bot's id.
    struct BoatOrder {
        int boat = 0;
        float since = 0;
    };
    /// Of the bot at a boat's helm, by the boat's id.
    struct Helm {
        Ref<Actor> helmsman;
        float since = 0;
        Vector3 from;
        float farthest = 0;
    };
    std::map<int, BoatOrder> boatOrders;
    std::map<int, Helm> helms;
    /// Soldiers seated in a boat in the last frame, by id; and those who have got out since, with when.
    std::set<int> aboard;
    std::vector<std::pair<Ref<Actor>, float>> gotOut;
};

}  // namespace anvil

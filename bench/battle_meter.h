#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "bench/boat_meter.h"
#include "engine/math/vector.h"

namespace anvil {

class Actor;

/// Watches an offline battle from outside and says how it went. It changes nothing in the game, and knows nothing of
/// time on the clock, so its figures are the same on every run of a seed.
class BattleMeter {
public:
    /// A figure for each kind of vehicle.
    template <class Value>
    struct ByKind {
        Value car{};
        Value tank{};
        Value helicopter{};
        Value boat{};
    };
    /// Covered with a bot at the controls.
    using Metres = ByKind<float>;

    int deaths = 0;
    /// By the team that took the point.
    std::array<int, 2> captures{};
    Metres metres;
    /// Times a living bot on foot sat down in a vehicle; a change of seat aboard or a spawn in a seat is none.
    ByKind<int> seatEntries;
    BoatMeter boats;

    /// Call after every frame.
    void Observe();

    /// The mean share of the bots that are alive, while both sides hold a point.
    float AliveShare() const { return aliveShare.Mean(); }
    /// The share of the living bots on foot that hold a path, yet have got nowhere for ten seconds.
    float StuckShare() const { return stuckShare.Mean(); }
    /// In game seconds, the longest that a soldier who died while watched has stayed dead, to his return or to now.
    float LongestDeath() const;

    static bool HasLivingBot();
    /// Of every soldier's and vehicle's state at this moment.
    static std::uint64_t Hash();

private:
    struct Average {
        double sum = 0;
        int count = 0;

        void Add(double value);
        float Mean() const { return count > 0 ? static_cast<float>(sum / count) : 0; }
    };

    struct Soldier {
        bool alive = false;
        bool seated = false;
        /// The game time of his death, while he is dead and was seen to die.
        std::optional<float> diedAt;
        /// One position a second, while it has been alive and on foot.
        std::deque<Vector3> trail;
    };

    void CountDeaths();
    void CountCaptures();
    void MeasureDriving();
    void SampleBots();
    void SampleProgress(const Actor& bot, bool hasPath);

    // By the id of what they describe.
    std::map<int, Soldier> soldiers;
    std::map<int, int> pointOwners;
    std::map<int, Vector3> vehiclePositions;

    Average aliveShare;
    Average stuckShare;
    float longestDeath = 0;
    float nextSampleTime = 0;
};

}  // namespace anvil

#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace anvil {

/// The local player's wait for the room to place him at a spawn point: from the join's answer, and from each death
/// after he was placed. Only a placement ends it. A respawn order that was refused because he was alive, or a resupply
/// that revived him where he lay, leaves him where he was, so neither does.
///
/// It counts frame time (`BattleServer::FrameTime`): the room's order is carried out only when frames run, so a pause
/// in frames is not held against the room. A room that says it holds the round (players gather, the map loads) starts
/// the count again with each such message, and the player is told that it waits; but no wait outlasts the overall
/// bound, however the room goes on. Game thread only.
class RespawnWait {
public:
    /// After the wait began, or after the room last said that it waits: four of an online battle's 5 s respawn waves.
    static constexpr std::chrono::seconds TIME_LIMIT{20};
    /// After the wait began, whatever the room says: as long as the gateway's queue may hold a player.
    static constexpr std::chrono::seconds OVERALL_LIMIT{180};

    /// Nothing while a wait runs, so that a second death does not give the room more time.
    void Begin();
    /// The player stands at a spawn point.
    void End();

    /// The room has said that it holds the round. Nothing while no wait runs.
    void RoomWaits();
    /// The room has said so since the wait began.
    bool RoomIsWaiting() const { return running && running->roomWaits; }

    /// Adds a frame of `frameTime` seconds; answers why the wait has run out, once it has.
    std::optional<std::string_view> Advance(float frameTime);

private:
    struct Running {
        /// Since the wait began.
        float overall = 0;
        /// Since it began, or since the room last said that it waits.
        float sinceWord = 0;
        bool roomWaits = false;
    };

    std::optional<Running> running;
};

}  // namespace anvil

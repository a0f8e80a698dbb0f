#pragma once

#include <cstdint>
#include <string>

namespace anvil {

/// The battle room that match-making has found. The gateway's push fills it, the battle-room client
/// reads it and drops it at the battle's end.
struct PublicData {
    static PublicData& ins() {
        static PublicData instance;
        return instance;
    }
    static void DestroyInstance() { ins() = {}; }
    static void ResetStatics() { DestroyInstance(); }

    int port = 0;
    std::string ip;
    /// The room's two ids, in decimal. The request to join names the second.
    std::string room_vid;
    std::string room_rid;
    int token = 0;
    std::uint8_t id_in_room = 0;
    std::string openId;
    std::string userId;
};

}  // namespace anvil

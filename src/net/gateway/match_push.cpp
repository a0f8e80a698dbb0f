/*
 * Handles the server's pushes about matchmaking. A success is parsed and checked by UsableMatch,
 * copied to PublicData by EnterRoom, and passed on to the menu panel; an error shows the
 * server-full dialog. Pushes of other methods are ignored.
 */
#include "net/gateway/match_push.h"

#include <optional>
#include <stdexcept>

#include "engine/platform/log.h"
#include "net/room/public_data.h"
#include "net/web/json_record.h"
#include "ui/menu/infantry_select_panel.h"
#include "ui/ui_manager.h"

namespace anvil {
namespace {

std::optional<MathOK> UsableMatch(const std::string& json, LogThrottle& log) {
    try {
        MathOK match = MathOK::FromJson(json);
        // Room 0 is accepted, but port 0 is not.
        if (match.port > 0 && match.vid >= 0) return match;
        log.Warning("The match names no room: port {}, room {}", match.port, match.vid);
    } catch (const std::runtime_error& failure) {
        log.Warning("The match does not map: {}", LogExcerpt(failure.what()));
    }
    return std::nullopt;
}

void EnterRoom(const std::optional<MathOK>& match) {
    // Without a wait to end, a room that cannot be used is only the server's fault.
    if (!match && UIInfantrySelectPanel::ins->m_eMatchState != EMatchState::Matching) return;
    PublicData& room = PublicData::ins();
    // Cleared first, so nothing from an earlier room remains, even when there is no usable match.
    room = {};
    if (match) {
        room.ip = match->ip;
        room.port = match->port;
        room.room_vid = std::to_string(match->vid);
        room.room_rid = std::to_string(match->rid);
        room.token = match->token;
    }
    // Also reached without a match while the panel is Matching, with the room data left cleared.
    UIInfantrySelectPanel::ins->OnCallBackGameStart();
}

void ShowServerFull(LogThrottle& log) {
    log.Info("match eror");
    if (UIManager* ui = UIManager::Instance()) {
        ui->ShowDialog(UIInfantrySelectPanel::SERVER_FULL, [ui = Ref(ui)] { ui->HideDialog(); });
    }
}

}  // namespace

MathOK MathOK::FromJson(const std::string& json) {
    const JsonRecord body(json);
    MathOK match;
    body.Read("ip", match.ip);
    body.Read("port", match.port);
    body.Read("vid", match.vid);
    body.Read("rid", match.rid);
    body.Read("token", match.token);
    return match;
}

void HandleMatchPush(const std::string& method, const std::string& json, LogThrottle& log) {
    // EnterRoom uses the panel unchecked, so it runs only while there is one; without it the
    // message is not even parsed.
    if (method == "T1_ParkourMatchSuccess" && UIInfantrySelectPanel::ins) EnterRoom(UsableMatch(json, log));
    if (method == "T1_ParkourMatchError") ShowServerFull(log);
}

}  // namespace anvil

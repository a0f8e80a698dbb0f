#include "net/gateway/match_push.h"

#include "engine/platform/log.h"
#include "net/room/public_data.h"
#include "net/web/json_record.h"
#include "ui/menu/infantry_select_panel.h"
#include "ui/ui_manager.h"

namespace anvil {
namespace {

void EnterRoom(const MathOK& match) {
    if (match.port <= 0 || match.vid < 0) return;
    PublicData& room = PublicData::ins();
    room.ip = match.ip;
    room.port = match.port;
    room.room_vid = std::to_string(match.vid);
    room.room_rid = std::to_string(match.rid);
    room.token = match.token;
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
    if (method == "T1_ParkourMatchSuccess" && UIInfantrySelectPanel::ins) EnterRoom(MathOK::FromJson(json));
    if (method == "T1_ParkourMatchError") ShowServerFull(log);
}

}  // namespace anvil

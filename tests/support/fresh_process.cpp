#include "support/fresh_process.h"

#include "ads/ad_mgr.h"
#include "ads/sdk_hosts.h"
#include "net/gateway/client_rpc_wrapper.h"
#include "net/room/battle_server.h"
#include "net/web/config_dyncmic_client.h"
#include "net/web/menu_documents.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/scene_game_login.h"
#include "ui/run_forever.h"

namespace anvil {

void ResetGameState() {
    ResetEngineState();
    ResetFoundationState();
    BattleServer::ResetStatics();
    ClientRpcWrapper::ResetStatics();
    AverageTimeSpan::ResetStatics();
    ConfigDyncmicClient::ResetStatics();
    SceneGameLogin::ResetStatics();
    MainMenu::ResetStatics();
    RunForever::ResetStatics();
    VersionBlocker::ResetStatics();
    ADMgr::ResetStatics();
    BuglyDebuger::ResetStatics();
}

}  // namespace anvil

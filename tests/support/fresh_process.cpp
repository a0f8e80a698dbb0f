/*
 * Puts the process-wide state of the whole game back to that of a new process, layer by layer: the
 * engine's, the foundation's, then that of the game's own classes. It has the signature that
 * `RunTests` takes as its reset, which runs before each test's fixture is made, so whatever a
 * fixture's constructor sets up afterwards stays.
 */
#include "support/fresh_process.h"

#include "actors/active_raggy.h"
#include "actors/body_effects.h"
#include "actors/take_damage_effect.h"
#include "ads/ad_mgr.h"
#include "ads/ad_mgr_listener.h"
#include "ads/networks/gad.h"
#include "ads/sdk_hosts.h"
#include "ai/squad.h"
#include "net/gateway/client_rpc_wrapper.h"
#include "net/gateway/rpc_client.h"
#include "net/room/battle_server.h"
#include "net/room/battle_sockets.h"
#include "net/room/public_data.h"
#include "net/web/config_dyncmic_client.h"
#include "net/web/menu_documents.h"
#include "player/environment/decal_manager.h"
#include "player/fps_actor_controller.h"
#include "player/mouse_look.h"
#include "player/touch/look_area.h"
#include "player/touch/touch_buttons.h"
#include "ui/config_language.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/scene_game_login.h"
#include "ui/options_ui.h"
#include "ui/quality_level_settings.h"
#include "ui/run_forever.h"
#include "vehicles/water_level.h"

namespace anvil {

// A class of the game that gains static state needs a line here. Without one, its state leaks into
// the next test, and as the tests may run in any order, the failure shows up in some orders and
// not in others.
void ResetGameState() {
    ResetEngineState();
    // Includes the pacing clock, so a test begins on the steady clock even if an earlier one
    // replaced it.
    ResetFoundationState();
    BattleServer::ResetStatics();
    TcpSocket::ResetStatics();
    ClientRpcWrapper::ResetStatics();
    AverageTimeSpan::ResetStatics();
    ConfigDyncmicClient::ResetStatics();
    SceneGameLogin::ResetStatics();
    MainMenu::ResetStatics();
    RunForever::ResetStatics();
    VersionBlocker::ResetStatics();
    ADMgr::ResetStatics();
    ADMgrListener::ResetStatics();
    GADBanner::ResetStatics();
    BuglyDebuger::ResetStatics();
    TakeDamageEffect::ResetStatics();
    BloodParticle::ResetStatics();
    DecalManager::ResetStatics();
    ActiveRaggy::ResetStatics();
    Squad::ResetStatics();
    RpcClient::ResetStatics();
    PublicData::ResetStatics();
    ConfigLanguage::ResetStatics();
    OptionsUi::ResetStatics();
    QualityLevelSettings::ResetStatics();
    FpsActorController::ResetStatics();
    MouseLook::ResetStatics();
    InputAimerAixs::ResetStatics();
    InputFire::ResetStatics();
    InputFireStare::ResetStatics();
    WaterLevel::ResetStatics();
}

}  // namespace anvil

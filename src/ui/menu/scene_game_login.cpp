/*
 * Runs the menu scene. The first frame sets up what outlives the scene, asks for a fresh
 * configuration and shows the start panel; the button handlers then move between panels through
 * ShowOnly. The promotion's picture is loaded by a routine, which CheckNewGameStatus starts at the
 * first frame and RunForever starts again through `ins` once a configuration has been applied.
 * BattleServer::SelectedNetworkMode records the choice between offline and online play.
 */
#include "ui/menu/scene_game_login.h"

#include <algorithm>
#include <cctype>

#include "ads/ad_mgr_helper.h"
#include "ads/reporter.h"
#include "engine/core.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/web_address.h"
#include "engine/platform/web_request.h"
#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/dev_config.h"
#include "net/gateway/gateway_server.h"
#include "net/room/battle_server.h"
#include "net/web/config_dyncmic_client.h"
#include "player/touch/input_canvas_root.h"
#include "ui/battle/score_ui.h"
#include "ui/game_manager.h"
#include "ui/menu/infantry_select_panel.h"
#include "ui/run_forever.h"
#include "ui/ui_manager.h"

namespace anvil {
namespace {

constexpr int FRAMES_BETWEEN_AD_REQUESTS = 16;
constexpr std::size_t LONGEST_CACHE_NAME = 128;

/// The address's last part, made harmless: it comes out of a downloaded document.
std::string CacheName(const std::string& address) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole address is taken. A
    // last part "banner.png?v=2" ends up as "banner.png_v_2".
    std::string name = address.substr(address.rfind('/') + 1, LONGEST_CACHE_NAME);
    // isalnum is undefined for negative values, which a plain char can hold for bytes above 127;
    // hence the unsigned char.
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '-'; }, '_');
    return name;
}

Sprite OpaqueSprite(Bitmap picture) {
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    const TexturePtr texture = MakeTexture(std::move(picture));
    texture->mipmaps = true;
    return texture;
}

}  // namespace

void SceneGameLogin::OnCreate() {
    if (ver_txt) ver_txt->Require<Text>().text = Format("Ver: {}", DevConfig::ClientVersion);
}

void SceneGameLogin::OnFirstFrame() {
    ins = this;
    // CheckWeaponConfig and CheckNetCondition do nothing without a registered RunForever, so it is
    // made before they are called.
    if (!run_forever) {
        run_forever = SceneObject::Create("RunForever");
        run_forever->Add<RunForever>();
    }
    if (!has_init) CreateManagers();
    ShowOnly(Start);
    if (!InputCancasRoot::ins) input_template.Instantiate();
    if (ui) ui->SetActive(true);

    RunForever::ClearHasWatchAD();
    RunForever::CheckWeaponConfig();
    // The first visit probes the network and shows no full-screen ad here. The flag must be
    // cleared after this choice, not before.
    if (RunForever::IsFirstGameLogin) {
        RunForever::CheckNetCondition();
        Reporter::Event("scene_GameLogin1");
    } else if (ConfigDyncmicClient::ins().EnableGameLoginAD) {
        AdMgrHelper::ShowFullScreen();
    }
    RunForever::IsFirstGameLogin = false;
    Reporter::Event("scene_GameLogin");

    newGame->Object().SetActive(false);
    CheckNewGameStatus();
    m_pOnLineGameButton->SetActive(false);
}

void SceneGameLogin::ResetStatics() {
    ins = nullptr;
    has_init = false;
    run_forever = nullptr;
}

void SceneGameLogin::OnFrame() {
    m_pOnLineGameButton->SetActive(false);
    // Tried at frame counts divisible by 16, such as 16, 32 and 48, until one call reports
    // success.
    if (!has_playad && Time::FrameCount() % FRAMES_BETWEEN_AD_REQUESTS == 0)
        has_playad = AdMgrHelper::ShowADGeneral(ConfigDyncmicClient::ins().EnableADMain);
}

void SceneGameLogin::CreateManagers() {
    has_init = true;
    // A battle that was entered without the menu has made them already.
    if (!GameManager::instance) Template::Load("_Managers").Instantiate();
}

Routine SceneGameLogin::Load() {
    co_await WaitEndOfFrame();
    CreateManagers();
}

std::string SceneGameLogin::GetWriteablePath() {
    return Files::PersistentDataPath();
}

void SceneGameLogin::SetAllActive(bool active) const {
    for (SceneObject* step : obj_step)
        if (step) step->SetActive(active);
}

void SceneGameLogin::SetOneActive(bool active, int index) const {
    // at() throws for an index outside the list, and the entry itself must be set; SetAllActive,
    // by contrast, skips empty ones.
    obj_step.at(index)->SetActive(active);
}

void SceneGameLogin::ShowOnly(Step step) const {
    SetAllActive(false);
    SetOneActive(true, step);
}

void SceneGameLogin::OnClickOffLineMode() const {
    OnClickPlayerStep1_Go();
    BattleServer::SelectedNetworkMode = false;
}

void SceneGameLogin::OnClickPlayerStep1_Go() const {
    ShowOnly(BattleForm);
    AdMgrHelper::ShowBanner();
    Reporter::Event("ev_Go0");
    AdMgrHelper::ShowADGeneral(ConfigDyncmicClient::ins().EnableADMainSingle);
}

void SceneGameLogin::OnClickOnLineMode() const {
    // With 3 matches required, a stored count of 3 opens the lobby, while 2 only shows the
    // message. The network is checked first, so an offline player sees that message whatever the
    // count.
    const int required = ConfigDyncmicClient::ins().NetworkModeUnlockMatchCount;
    if (!Device::Current().IsInternetReachable()) {
        UIManager::Instance()->ShowFlowText("无网络连接", false);
    } else if (StoredSettings::GetInt(ScoreUi::MATCH_COUNT_KEY) >= required) {
        BattleServer::SelectedNetworkMode = true;
        ShowOnly(Lobby);
        GatewayServer::DialWhenAsked();
    } else {
        UIManager::Instance()->ShowFlowText(Format("你好新兵，请在单人游戏中获取{0}场胜利再进入联网对战。", required),
                                            false);
    }
}

void SceneGameLogin::OnClickPlayerStep2_Back() const {
    ShowOnly(Start);
    AdMgrHelper::ShowADGeneral(ConfigDyncmicClient::ins().EnableADMainReturn);
}

void SceneGameLogin::OnClickWeaponSelectPanelBack() const {
    ShowOnly(Start);
    m_pUIInfantrySelectPanel->LeaveQueue();
}

void SceneGameLogin::OnClickNewGame() const {
    const std::string& address = ConfigDyncmicClient::ins().newGameClickURL;
    if (!address.empty()) Device::Current().OpenUrl(address);
}

void SceneGameLogin::CheckNewGameStatus() {
    // A slow download for an earlier configuration must not overwrite this one's picture.
    StopRoutine(imageLoad);
    imageLoad = StartRoutine(AsyncLoadImage());
}

Routine SceneGameLogin::AsyncLoadImage() {
    // A copy, since another configuration may be installed while the routine waits.
    const std::string address = ConfigDyncmicClient::ins().newGameImageURL;
    std::optional<Bitmap> picture;
    if (IsWebAddress(address)) {
        Log::Info("{} cache file name={}", address, CacheName(address));
        const std::string cachePath = GetWriteablePath() + "cache_new_game_" + CacheName(address);
        // A cached picture is used without asking the server, so a changed picture needs a new
        // last part in its address.
        if (Files::Exists(cachePath)) {
            const WebRequest cached = WebRequest::Get(FileAddress(cachePath));
            while (!cached.IsDone()) co_await WaitNextFrame();
            picture = Bitmap::Decode(cached.Text());
        }
        // Reached when there is no cached file or it can't be decoded; a good download then
        // replaces it.
        if (!picture) {
            const WebRequest download = WebRequest::GetUntrusted(address);
            while (!download.IsDone()) co_await WaitNextFrame();
            picture = Bitmap::Decode(download.Text());
            // Only an answer that decoded is kept, so an error page doesn't become the cached
            // picture.
            if (picture) Files::Write(cachePath, download.Text());
        }
    }
    if (picture) newGame->sprite = OpaqueSprite(std::move(*picture));
    // Moving the bitmap out leaves the optional engaged, so has_value still tells whether there
    // was a picture. Without a web address or a decodable picture the button is hidden.
    newGame->Object().SetActive(picture.has_value());
}

}  // namespace anvil

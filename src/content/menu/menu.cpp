/*
 * Registers the menu's scenes, templates and language tables, and builds the splash and menu
 * scenes. RegisterMenu hands over the builders, and the objects come into being when a scene is
 * built. The menu scene creates its steps together, switches them all off and then shows the start
 * screen; from there SceneGameLogin changes steps by index. Both scenes use the same loading
 * sheet: it stays up in the splash scene, and in the menu it appears only while a scene is
 * loading.
 */
#include "content/menu/menu.h"

#include "ads/ad_mgr.h"
#include "ads/ad_mgr_listener.h"
#include "ads/sdk_hosts.h"
#include "content/menu/screens.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"
#include "foundation/main_thread.h"
#include "net/gateway/gateway_server.h"
#include "ui/config_language.h"
#include "ui/game_manager.h"
#include "ui/language.h"
#include "ui/menu/scene_game_login.h"
#include "ui/menu/splash.h"

namespace anvil {
namespace {

using namespace ui;

constexpr int SPLASH_INDEX = 0;

SceneObject& AddLoadingScreen(SceneObject& canvas) {
    Image& sheet = AddVeil(canvas, "Loading");
    sheet.color = Lerp(theme::BACKGROUND, theme::RAISED, 0.4f);
    sheet.gradient = {theme::BACKGROUND};
    AddLogo(sheet.Object(), CENTER, {0, 20});
    AddLabel(sheet.Object(), "Text", At(BOTTOM, {0, 56}, {400, 30}), {"正在载入…", "LOADING..."},
             {.size = 18, .tracking = 3}, theme::TEXT_DIM);
    return sheet.Object();
}

void BuildSplashScene() {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    AddLoadingScreen(canvas);
    SceneObject::Create("Splash").Add<SceneSplash>();

    SceneObject& services = SceneObject::Create("Outside Services");
    // The menu scene's builder does not create these services itself, so they have to survive the
    // load that ends the splash scene.
    services.KeepAcrossLoads();
    services.Add<ADMgr>();
    services.Add<ADMgrListener>();
    services.Add<UmengSDKHost>();
    services.Add<BuglyDebuger>();
}

void BuildMenuScene() {
    AddMenuBackdrop();

    auto& menu = SceneObject::Create("Menu").Add<SceneGameLogin>();
    menu.input_template = Template::Load("Battle/InputCanvas");

    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    // A blend of 0 plays the sound flat, without regard to where the listener is.
    canvas.Add<AudioSource>().spatialBlend = 0;
    menu.ui = canvas;
    // The position in this list is the step's index, so the order must agree with SceneGameLogin's
    // constants, such as Start. A braced list is evaluated from left to right, so the steps also
    // join the canvas in this order.
    menu.obj_step = {AddStartScreen(canvas, menu), AddBattleForm(canvas, menu), AddOptionsStep(canvas),
                     AddLobby(canvas, menu)};
    // A step starts when it is first shown, by which time the managers exist.
    menu.SetAllActive(false);
    menu.SetOneActive(true, SceneGameLogin::Start);

    // The last frame before a battle stays on the screen while that is built.
    const Ref<SceneObject> loading = AddLoadingScreen(canvas);
    loading->SetActive(false);
    // The binding belongs to the canvas, which stays active; on the hidden sheet it would never
    // run and the sheet could not appear.
    canvas.Add<Binding>([loading] { loading->SetActive(Scenes::IsLoading()); });

    // These outlive the scene; the copies of a later visit remove themselves.
    AddOptionsHolder();
    AddVersionBlocker();
    SceneObject& gateway = SceneObject::Create("Gateway");
    gateway.Add<GatewayServer>();
    gateway.Add<MainThread>();
}

}  // namespace

SceneObject& AddLogo(SceneObject& parent, Vector2 anchor, Vector2 offset) {
    // The box is narrower for the shorter Chinese name. The language is read once, when the logo
    // is built, so a later change does not resize it.
    SceneObject& logo = AddBox(parent, "Logo", At(anchor, offset, {Language::IsChinese() ? 340.0f : 470.0f, 92}));
    Image& emblem = AddPlate(logo, "Emblem", At(LEFT, {}, {88, 88}), theme::ACCENT, 14);
    emblem.gradient = {theme::ACCENT_DEEP};
    AddIcon(emblem.Object(), Fill(12), Icon::Anvil, theme::ON_ACCENT);
    constexpr TextStyle NAME{
        .size = 50, .align = TextAlign::Left, .bold = true, .italic = true, .tracking = 2, .shadow = true};
    constexpr TextStyle OTHER_NAME{.size = 19, .align = TextAlign::Left, .bold = true, .tracking = 9, .shadow = true};
    AddLabel(logo, "Name", Fill(104, 0, 0, 32), {"铁砧前线", "ANVIL FRONT"}, NAME);
    // The same two names as above in swapped order, so the logo carries both: the player's
    // language in large letters and the other one small beneath it.
    AddLabel(logo, "Other Name", Fill(106, 64, 0, 0), {"ANVIL FRONT", "铁砧前线"}, OTHER_NAME, theme::ACCENT);
    return logo;
}

Text& AddCaption(SceneObject& parent, const Place& place, const Words& words) {
    return AddLabel(parent, "Caption", place, words, theme::CAPTION, theme::TEXT_DIM);
}

void RegisterMenu() {
    Scenes::Register("Splash", SPLASH_INDEX, BuildSplashScene);
    // The index is GameManager's own constant, so that a load by that index reaches this scene.
    Scenes::Register("GameLogin", GameManager::MENU_LEVEL_INDEX, BuildMenuScene);
    RegisterManagers();
    RegisterServiceTemplates();
    ConfigLanguage::Register("Config/Language/cn", {{}, "胜利"});
    ConfigLanguage::Register("Config/Language/en", {{}, "Victory"});
}

}  // namespace anvil

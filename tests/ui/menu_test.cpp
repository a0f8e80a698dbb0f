/*
 * Sets up the ground that the menu tests share and gives them short steps for moving through the
 * menus. The constructor puts the test's own device, analytics and data folder in place before the
 * content is registered; after that a test visits the menu first, and then opens the form or the
 * lobby from it.
 */
#include "ui/menu_test.h"

#include "content/content.h"
#include "engine/core.h"
#include "engine/platform/operator_settings.h"
#include "engine/platform/services.h"
#include "engine/platform/stored_settings.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/widgets.h"
#include "support/engine/fingers.h"
#include "support/engine/web_stand_in.h"

namespace anvil {

MenuTest::MenuTest() {
    device.forcedLanguage = SystemLanguage::English;
    Device::Use(device);
    Analytics::Use(analytics);
    PlatformServices::OpenDataFolder(folder.Path());
    RegisterContent();
}

MenuTest::~MenuTest() {
    // Runs before the members are destroyed, so the engine ends while the device and analytics
    // still exist.
    engine.reset();
}

void MenuTest::UseWeb(const WebStandIn& web) {
    OperatorSettings::Current().webBase = web.Base();
}

void MenuTest::VisitMenu() {
    // Counted before the load, so that an earlier visit's line cannot end the wait: after one
    // download, it waits for a second.
    const int downloads = log.Count("SyncWeaponConfig");
    Scenes::Load(downloads == 0 ? "Splash" : "GameLogin");
    ASSERT_TRUE(WaitUntil([&] { return log.Count("SyncWeaponConfig") > downloads; }));
    RunFrames();
}

void MenuTest::OpenForm() {
    Tap("Offline Button");
    if (Reaches("Close News")) Tap("Close News");
}

void MenuTest::OpenLobby() {
    StoredSettings::SetInt("MatchCount", 3);
    Tap("Online Button");
}

void MenuTest::Tap(const std::string& control) {
    anvil::Tap(*engine, control);
}

void MenuTest::Type(const std::string& field, const std::string& text) {
    InputField* input = Widgets::FindInputField(field);
    ASSERT_TRUE(input) << field;
    input->SetValue(text);
}

bool MenuTest::Reaches(const std::string& control) {
    return Widgets::Locate(control).has_value();
}

}  // namespace anvil

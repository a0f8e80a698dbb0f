/*
 * Plays a battle through the touch controls to check what the cheat panel's buttons change. The
 * fixture brings the player to life and opens the panel, so each test starts with the panel on the
 * screen. The tests then compare the player before and after a switch is tapped, which makes the
 * order of taps and measurements matter.
 */
#include "content/devtools/devtools.h"
#include "devtools/super_key.h"
#include "engine/input/input.h"
#include "engine/platform/stored_settings.h"
#include "engine/widgets/widgets.h"
#include "player/fps_actor_controller.h"
#include "player/touch/input_canvas_root.h"
#include "support/battle_test.h"
#include "support/engine/fingers.h"
#include "support/engine/screenshot.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

class CheatPanel : public BattleTest {
protected:
    // A fatal failure here keeps the test body from running. The panel's button must be absent
    // until F10 is pressed, which is why its absence is checked before the key goes down.
    void SetUp() override {
        if (!InputCancasRoot::ins) Template::Load("Battle/InputCanvas").Instantiate();
        RunFrames();
        StartBattle({.spawnTime = 1});
        ASSERT_EQ(bool(SuperKey::ins), Engine::IsDevelopmentBuild());
        // Where the build has not made a SuperKey itself, the test instantiates the template, so
        // the rest runs in either kind of build.
        if (!SuperKey::ins) CheatPanelTemplate().Instantiate();
        ASSERT_TRUE(RunUntil([] { return Widgets::Locate("Deploy Button").has_value(); }, 5));
        Tap(*engine, "Deploy Button");
        ASSERT_TRUE(RunUntil([] { return !Player().dead; }, 20));
        RunSeconds(2);

        ASSERT_FALSE(Widgets::Locate("Cheats Button"));
        Input::PushKey(Key::F10, true);
        RunFrames();
        Tap(*engine, "Cheats Button");
    }

    static Actor& Player() { return *FpsActorController::instance->actor; }

    /// Keeps a finger on the control for a second, moved by `push`.
    void Hold(const std::string& control, Vector2 push = {}) {
        ASSERT_TRUE(Widgets::Locate(control)) << Widgets::WhyUnreachable(control);
        const Vector2 middle = Widgets::Locate(control).value();
        Input::PushTouchDown(0, middle);
        RunFrames();
        Input::PushTouchMove(0, middle + push);
        RunSeconds(1);
        Input::PushTouchUp(0);
        RunSeconds(1);
    }

    // Counts the second after the finger is lifted as well, so two results compare only because
    // both come from the same push.
    float MetresWalked() {
        const Vector3 start = Player().Position();
        Hold("Stick", {0, 40});
        return Distance(start, Player().Position());
    }

    static bool Hit(Actor& soldier) {
        return soldier.Damage(10, 0, true, soldier.Position(), Vector3::FORWARD, {}, nullptr, 0);
    }
};

TEST_F(CheatPanel, ItsSwitchesWorkForTheLocalPlayerAlone) {
    // The normal distance has to be measured before the switches are on, since the later walk is
    // divided by it. A ratio from 4 to 6 passes.
    const float walked = MetresWalked();
    for (const char* toggle : {"No Damage Toggle", "Infinite Ammo Toggle", "Fast Movement Toggle"})
        Tap(*engine, toggle);
    anvil::Screenshot("cheat_panel");
    EXPECT_NEAR(MetresWalked() / walked, 5, 1);

    EXPECT_FALSE(Hit(Player()));
    EXPECT_EQ(Player().health, 100);
    EXPECT_TRUE(Hit(SpawnSoldier(0, {})));

    // With the switch on, a second of fire must leave the count as it was. The same burst after
    // switching it off must lower it, which proves that the button really fires.
    const int loaded = Player().activeWeapon->ammo;
    Hold("Fire Button");
    EXPECT_EQ(Player().activeWeapon->ammo, loaded);
    Tap(*engine, "Infinite Ammo Toggle");
    Hold("Fire Button");
    EXPECT_LT(Player().activeWeapon->ammo, loaded);

    // The first tap turns fast time on and expects 5, the second turns it off and expects 1.
    for (const float scale : {5.0f, 1.0f}) {
        Tap(*engine, "Fast Time Toggle");
        EXPECT_EQ(Time::Scale(), scale);
    }
}

TEST_F(CheatPanel, WipesTheStoredSettingsAndCloses) {
    StoredSettings::SetInt("MatchCount", 7);
    Tap(*engine, "Wipe Button");
    EXPECT_EQ(StoredSettings::GetInt("MatchCount"), 0);

    // The button's caption offers the opposite of the current state: closing while the panel is
    // open, opening once it is shut.
    EXPECT_TRUE(Shows("关闭金手指"));
    Tap(*engine, "Cheats Button");
    EXPECT_TRUE(Shows("打开金手指"));
    EXPECT_FALSE(Widgets::Locate("Wipe Button"));
}

}  // namespace
}  // namespace anvil

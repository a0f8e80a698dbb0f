/*
 * Checks the touch canvas of a battle: when its controls can be reached, what a battle reports to
 * the log, and how automatic fire is switched on and whom it shoots at. The tests drive it with
 * taps, scene loads and ad callbacks, then read the canvas singleton or the log. The loading
 * helper runs two frames after each load, and the checks read the state after those.
 */
#include "ads/ad_types.h"
#include "ads/sdk_hosts.h"
#include "net/web/config_dyncmic_client.h"
#include "player/touch/input_canvas_root.h"
#include "player/touch/player_operation.h"
#include "support/player_test.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

class InputCanvasTest : public PlayerTest {
protected:
    InputCanvasTest() {
        Scenes::Register("Empty Menu", 0, [] {});
    }

    void Load(const std::string& scene) {
        Scenes::Load(scene);
        RunFrames(2);
    }
};

TEST_F(InputCanvasTest, ItShowsOnlyInBattlesAndCountsEachByItsLength) {
    SceneObject::Create("Analytics").Add<UmengSDKHost>().Object().KeepAcrossLoads();
    EXPECT_FALSE(CanReach("Stick"));
    StartBattle();
    const std::string field = Scenes::Current().name;
    EXPECT_TRUE(CanReach("Stick"));
    EXPECT_EQ(log.Count("scene_Map__TestField"), 1);
    Tap("Run Button");
    Time::SetScale(0);
    Load("Empty Menu");
    EXPECT_FALSE(CanReach("Stick") || PlayerOperation::IsRunPressed());
    EXPECT_EQ(Time::Scale(), 1);

    // A battle of 60 s still counts as Use0 and one of 61 s as Use1; 1200 and 1201 s lie on either
    // side of the border between Use5 and Use6.
    for (const auto& [seconds, event] :
         {std::pair(60, "battle_Use0"), {61, "battle_Use1"}, {1200, "battle_Use5"}, {1201, "battle_Use6"}}) {
        const int before = log.Count(event);
        Load(field);
        Time::SetScale(0);
        // Four frames of 0.25 s make a second, so 60 s takes 240 frames. They run at time scale 0,
        // so the length has to be counted in unscaled time.
        for (int quarter = 0; quarter < 4 * seconds; ++quarter) engine->RunFrame(0.25f);
        Load("Empty Menu");
        EXPECT_EQ(log.Count(event), before + 1) << seconds;
    }
}

TEST_F(InputCanvasTest, AutoFireWaitsForItsAdAndLastsForOneLevel) {
    StartBattle();
    Deploy();
    InputCancasRoot& canvas = *InputCancasRoot::ins;
    canvas.OnAdComplete(EADSDKType::CSJFullscreen, "");
    EXPECT_FALSE(canvas.IsAutoShot) << "an ad that the toggle did not ask for";

    Tap("Auto Fire Button");
    EXPECT_TRUE(!canvas.IsAutoShot && canvas.imgAdAutoFire->IsActive());
    canvas.OnAdComplete(EADSDKType::CSJReward, "");
    EXPECT_FALSE(canvas.IsAutoShot);
    canvas.OnAdComplete(EADSDKType::GDTInter, "");
    EXPECT_TRUE(canvas.IsAutoShot && !canvas.imgAdAutoFire->IsActive());
    Tap("Auto Fire Button");
    EXPECT_FALSE(canvas.IsAutoShot);
    Tap("Auto Fire Button");

    // The reference taken before the load is read after it, so the canvas must survive the scene
    // change and drop the toggle by itself.
    Load(Scenes::Current().name);
    EXPECT_FALSE(canvas.IsAutoShot);
}

TEST_F(InputCanvasTest, AutoFireShootsAtEnemiesOnly) {
    ConfigDyncmicClient withoutAds;
    withoutAds.EnableAdAutoFire = false;
    ConfigDyncmicClient::Install(withoutAds);
    StartBattle();
    Deploy();
    Tap("Auto Fire Button");

    // The two soldiers stand 45 degrees to the left and to the right, so looking at one keeps the
    // other out of the line of fire.
    LookAt(SpawnSoldier(0, {-8, 0, 8}).CenterPosition());
    RunSeconds(2);
    EXPECT_TRUE(Soldier().activeWeapon->AmmoFull());

    const Actor& enemy = SpawnSoldier(1, {8, 0, 8});
    LookAt(enemy.CenterPosition());
    EXPECT_TRUE(RunUntil([&] { return enemy.health < Actor::MAX_HEALTH; }, 3));
}

TEST_F(InputCanvasTest, TheNetworkErrorPanelCoversTheBattleAndLeadsToTheMenu) {
    StartBattle();
    Deploy();
    InputCancasRoot::ins->ShowNeterr();
    EXPECT_FALSE(CanReach("Fire Button"));
    Tap("Network Error Button");
    EXPECT_EQ(Scenes::Current().name, "GameLogin");
}

}  // namespace
}  // namespace anvil

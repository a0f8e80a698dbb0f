/*
 * Checks the deploy screen and its minimap: the order of the lists, the places of a loadout,
 * weapons locked behind ads, the choice of a spawn point and the soldiers' blips. The catalogue
 * and the ad settings are put in place before the battle starts. Tests then tap controls by name
 * and read the outcome from the screen's loadout, the stored settings or the soldier himself.
 */
#include <gmock/gmock.h>

#include "ads/ad_types.h"
#include "engine/platform/stored_settings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widgets.h"
#include "net/web/config_dyncmic_client.h"
#include "support/engine/fingers.h"
#include "support/player_test.h"
#include "ui/battle/actor_blip.h"
#include "ui/battle/loadout_ui.h"
#include "ui/battle/minimap_ui.h"
#include "weapons/weapon.h"

namespace anvil {
namespace {

using Slot = WeaponManager::WeaponSlot;
using Names = std::vector<std::string>;

// Ads are switched off for all tests but the one on locked weapons, which installs a configuration
// of its own.
class DeployScreenTest : public PlayerTest {
protected:
    DeployScreenTest() {
        ConfigDyncmicClient config;
        config.EnableADReward = false;
        ConfigDyncmicClient::Install(config);
    }

    // The screen must not be open as soon as the battle starts, but has to come up by itself
    // within 1.2 seconds.
    void Open(const BattleOptions& options = {}) {
        StartBattle(options);
        EXPECT_FALSE(LoadoutUi::HasBeenOpen());
        ASSERT_TRUE(RunUntil(LoadoutUi::IsOpen, 1.2f));
    }

    /// A catalogue of the test's own; its entries need no templates until somebody spawns with them.
    static void Stock(const std::vector<WeaponManager::WeaponEntry>& entries) {
        // Emptied first, so that an entry's index in `entries` is its index in the catalogue. The
        // stored choices are checked against these numbers.
        WeaponManager::instance->weapons.clear();
        for (const auto& entry : entries) {
            WeaponManager::instance->weapons.push_back(std::make_shared<WeaponManager::WeaponEntry>(entry));
        }
    }

    // The place opens its list, the weapon's row marks the weapon and OK takes it. "Nothing
    // Button" as the weapon clears the place.
    void Choose(const std::string& place, const std::string& weapon) {
        for (const std::string& control : {place, weapon, std::string("OK Button")}) Tap(control);
    }

    // Gives all five places in a fixed order, with an empty name for a place that has no entry.
    static Names Loadout() {
        const WeaponManager::LoadoutSet& set = LoadoutUi::instance->loadout;
        Names names;
        for (const auto& entry : {set.primary, set.secondary, set.gear1, set.gear2, set.gear3}) {
            names.push_back(entry ? entry->name : "");
        }
        return names;
    }

    static const RawImage& BlipOf(const Actor& soldier) {
        for (const ActorBlip* blip : Scenes::FindAll<ActorBlip>()) {
            if (blip->actor == &soldier) return blip->Object().Require<RawImage>();
        }
        throw std::runtime_error("the soldier has no blip");
    }
};

TEST_F(DeployScreenTest, ListsGoByAdCountThenByCatalogueAndLeaveOutHiddenEntries) {
    // Dear needs ads and so falls behind Second. Large leads the catalogue but comes last, as
    // large gear follows the ordinary gear.
    Stock({{.name = "Large", .slot = Slot::LargeGear},
           {.name = "Dear", .slot = Slot::Gear, .ADTimes = 3},
           {.name = "First", .slot = Slot::Gear},
           {.name = "Secret", .slot = Slot::Gear, .hidden = true},
           {.name = "Second", .slot = Slot::Gear}});
    Open();
    Tap("Gear1 Button");
    Names rows;
    float above = INFINITE;
    for (const SceneObject* row : LoadoutUi::instance->gearContainer->Object().Children()) {
        rows.push_back(row->name);
        // The exchange hands back the height of the row above and keeps this one's for the next
        // round. Each row must lie more than 56 lower, and the first passes against infinity.
        EXPECT_LT(Widgets::Locate(row->name).value().y, std::exchange(above, Widgets::Locate(row->name)->y) - 56);
    }
    EXPECT_EQ(rows, (Names{"Nothing Button", "First", "Second", "Dear", "Large"}));
}

TEST_F(DeployScreenTest, LargeGearTakesTwoPlacesAndEveryChoiceIsStored) {
    // Rifle, A, B and Large have the indices 0 to 3, so a stored 2 is B, a 3 is Large and -1 is an
    // empty place.
    Stock({{.name = "Rifle"},
           {.name = "A", .slot = Slot::Gear},
           {.name = "B", .slot = Slot::Gear},
           {.name = "Large", .slot = Slot::LargeGear}});
    Open();
    EXPECT_EQ(Loadout(), (Names{"Rifle", "", "", "", ""}));
    Choose("Gear2 Button", "A");
    Choose("Gear3 Button", "B");
    EXPECT_EQ(StoredSettings::GetInt("gear3"), 2);

    // Large always ends up in gear 2 and takes gear 3 with it, even when chosen for gear 1. A
    // moves from gear 2 to the free gear 1, and B is dropped.
    Choose("Gear1 Button", "Large");
    EXPECT_EQ(Loadout(), (Names{"Rifle", "", "A", "Large", ""}));
    EXPECT_EQ(StoredSettings::GetInt("gear2"), 3);
    EXPECT_EQ(StoredSettings::GetInt("gear3"), -1);
    EXPECT_FALSE(CanReach("Gear2 Button") || CanReach("Gear3 Button"));

    // Clearing the large place brings the small ones back. Chosen from gear 3 this time, Large
    // lands in gear 2 again and A keeps its place.
    Choose("Large Gear Button", "Nothing Button");
    Choose("Gear3 Button", "Large");
    EXPECT_EQ(Loadout(), (Names{"Rifle", "", "A", "Large", ""}));
}

TEST_F(DeployScreenTest, BackForgetsTheWeaponThatWasOnlyLookedAt) {
    Open({.spawnTime = 2, .build = [] { AddCapturePoint({20, 0, 0}, 0); }});
    // M1 is marked but Back is tapped in place of OK, so neither the loadout nor the stored
    // settings may change.
    for (const char* control : {"Spawn Point 2", "Primary Button", "M1", "Back Button"}) Tap(control);
    EXPECT_EQ(Loadout()[0], "RK-44");
    Tap("Deploy Button");
    EXPECT_FALSE(LoadoutUi::IsOpen());
    EXPECT_EQ(Loadout()[0], "RK-44");
    EXPECT_FALSE(StoredSettings::HasKey("primary"));
    ASSERT_TRUE(RunUntil([] { return !Soldier().dead; }, 12));
    EXPECT_EQ(Soldier().activeWeapon->Object().name, "RK-44");
}

TEST_F(DeployScreenTest, ALongListShowsAnArrowUntilItIsScrolled) {
    Open();
    const SceneObject& arrow = LoadoutUi::instance->scrollIndicator->Object();
    // The secondary list fits its page and needs no arrow; the primary one runs past the end.
    Tap("Secondary Button");
    EXPECT_FALSE(arrow.IsActive());
    Tap("Back Button");
    Tap("Primary Button");
    EXPECT_TRUE(arrow.IsActive());

    const std::string last = LoadoutUi::instance->primaryContainer->Object().Children().back()->name;
    EXPECT_FALSE(CanReach(last));
    Drag(*engine, "Nothing Button", {0, 900});
    EXPECT_TRUE(CanReach(last));
    EXPECT_FALSE(arrow.IsActive());
}

TEST_F(DeployScreenTest, ALockedWeaponIsChosenOnlyAfterItsAds) {
    ConfigDyncmicClient config;
    // "S-IND7:2" locks the weapon behind two views, which the badge then counts.
    config.weapon1_ad_list1 = {"ak:0", "S-IND7:2"};
    ConfigDyncmicClient::Install(config);
    Open();
    LoadoutUi& screen = *LoadoutUi::instance;
    Tap("Secondary Button");
    for (const char* badge : {"0/2", "1/2"}) {
        Tap("S-IND7");
        EXPECT_TRUE(Shows(badge));
        EXPECT_FALSE(screen.selectedWeaponEntry);
        EXPECT_TRUE(screen.neterror->IsActive()) << "there is no ad to show";
        // A finished banner earns nothing. The first reward counts for the tap, and the second
        // finds no tap left to count for, so two rounds give 2 views and not 4.
        screen.OnAdComplete(EADSDKType::CSJBanner, "");
        screen.OnAdComplete(EADSDKType::GDTReward, "");
        screen.OnAdComplete(EADSDKType::GDTReward, "");
    }
    EXPECT_EQ(StoredSettings::GetInt("wp_ad_S-IND7"), 2) << "one view for each tap";
    // With both views stored, the same tap now selects the weapon.
    Tap("S-IND7");
    EXPECT_EQ(screen.selectedWeaponEntry, WeaponManager::EntryNamed("S-IND7"));
    RunSeconds(3);
    EXPECT_FALSE(screen.neterror->IsActive());
}

TEST_F(DeployScreenTest, HeSpawnsAtTheBluePointHeChoseAndChoosesAgainWhenItIsLost) {
    Ref<CapturePoint> outpost;
    Open({.spawnTime = 2, .build = [&] { outpost = AddCapturePoint({100, 0, 0}, 0); }});
    const Rect map = MinimapUi::instance->minimap->Layout().ScreenArea();
    const Vector2 button = Widgets::Locate("Spawn Point 2").value();
    // The point lies 100 units to the right and shows a quarter of the width from the centre, so
    // the map covers 400 units.
    EXPECT_NEAR(Distance(button, map.Center() + Vector2(map.width / 4, 0)), 0, 1);

    Tap("Spawn Point 2");
    Tap("Spawn Point 1");
    EXPECT_EQ(MinimapUi::instance->selectedSpawnPoint, outpost.Get()) << "red's cannot be chosen";
    // The spawn time of 2 seconds runs out several times while the screen is open, and he must
    // still wait for the deploy tap.
    RunSeconds(9);
    EXPECT_TRUE(Soldier().dead) << "not while the screen is open";
    Tap("Deploy Button");
    ASSERT_TRUE(RunUntil([] { return !Soldier().dead; }, 2.1f));
    EXPECT_TRUE(IsNear(Soldier().Position(), {100, 0, 0}, 15));

    Press(Key::K);
    RunSeconds(2.1f);
    Tap("Deploy Button");
    // Red takes the point after he has deployed but before he spawns, so the screen has to open
    // again instead of putting him there.
    outpost->SetOwner(1);
    EXPECT_TRUE(RunUntil(LoadoutUi::IsOpen, 7));
    EXPECT_TRUE(Soldier().dead);
}

TEST_F(DeployScreenTest, TheMapChangesItsSizeOnTheHudOnly) {
    Open();
    const auto side = [] { return MinimapUi::instance->targg->Size().x; };
    // Called directly while the deploy screen is open, where the map must keep its size of 300.
    MinimapUi::instance->OnClickMiniMapUI();
    EXPECT_EQ(side(), 300);
    Deploy();
    // The HUD's map starts at 200, and each tap flips it between 200 and 500. The three taps end
    // on the large size, which the checks for covered controls need.
    for (const float expected : {500.0f, 200.0f, 500.0f}) {
        Tap("Minimap Button");
        EXPECT_EQ(side(), expected);
    }
    EXPECT_TRUE(CanReach("Stick") && CanReach("Left Fire Button") && CanReach("Run Button")) << "the keys need them";
    EXPECT_THAT(CrowdedControls(), testing::IsEmpty()) << "nor do the big map and what it marks cover part of one";
    // Two flips would end at 500 again, so Tab does not work like the button: pressed twice, it
    // leaves the map small.
    Press(Key::Tab);
    Press(Key::Tab);
    EXPECT_EQ(side(), 200);
}

TEST_F(DeployScreenTest, BlipsShowTheLivingTeamAndLoudEnemies) {
    StartBattle();
    Deploy();
    Actor& mate = SpawnSoldier(0, {-100, 0, 100});
    Actor& enemy = SpawnSoldier(1, {50, 0, 0});
    ScriptOf(mate).facing = Vector3::RIGHT;
    RunSeconds(2.1f);
    EXPECT_TRUE(BlipOf(Soldier()).IsEnabled() && BlipOf(mate).IsEnabled() && !BlipOf(enemy).IsEnabled());
    // At (-100, 100) on a map of 400 units he stands at 0.5 - 0.25 across and 0.5 + 0.25 up.
    EXPECT_NEAR(Distance(BlipOf(mate).Layout().AnchorMin(), {0.25f, 0.75f}), 0, 0.01f);
    EXPECT_TRUE(IsNear(BlipOf(mate).Object().LocalRotation() * Vector3::UP, Vector3::RIGHT));

    // Looking west points the cone left, and the offset of 90 degrees about z turns it on to point
    // down.
    SceneObject::Create("Offset").Add<MainActorBlipOffset>().offsetRotation = {0, 0, 90};
    LookAt({-100, 0, 0});
    RunSeconds(0.3f);
    const SceneObject& cone = *BlipOf(Soldier()).Object().Children().at(0);
    EXPECT_NEAR(Distance(cone.Up(), Vector3::DOWN), 0, 0.01f) << "west, and a further quarter turn";

    // The highlight still shows the enemy after 1.1 seconds and has worn off after 5.1. The mate's
    // blip goes because he is dead.
    enemy.Highlight();
    mate.Die({});
    RunSeconds(1.1f);
    EXPECT_TRUE(BlipOf(enemy).IsEnabled() && !BlipOf(mate).IsEnabled());
    RunSeconds(4);
    EXPECT_FALSE(BlipOf(enemy).IsEnabled());
}

}  // namespace
}  // namespace anvil

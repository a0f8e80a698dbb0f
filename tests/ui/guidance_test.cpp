#include "actors/actor.h"
#include "actors/capture_point.h"
#include "content/maps/place_name.h"
#include "content/weapons/descriptions.h"
#include "foundation/color_scheme.h"
#include "support/engine/fingers.h"
#include "support/player_test.h"

namespace anvil {
namespace {

using GuidanceTest = PlayerTest;

TEST_F(GuidanceTest, TheNextFlagIsMarkedAndItsCaptureIsTold) {
    constexpr Vector3 MILL(0, 0, -40);
    StartBattle({.build = [&] { AddCapturePoint(MILL, TEAM_RED).Object().Add<PlaceName>(Words{"Mill", "Mill"}); }});
    Deploy();
    EXPECT_TRUE(Shows("Mill 40 m")) << "though it lies behind him";
    EXPECT_FALSE(Shows("CAPTURING"));

    Player().Object().SetPosition(MILL + Vector3(3, 1, 0));
    RunFrames(2);
    EXPECT_TRUE(Shows("CAPTURING"));
    SpawnSoldier(TEAM_RED, MILL);
    RunFrames(1);
    EXPECT_TRUE(Shows("CONTESTED"));
    SpawnSoldier(TEAM_RED, MILL);
    RunFrames(1);
    EXPECT_TRUE(Shows("OUTNUMBERED"));

    Press(Key::K);
    EXPECT_FALSE(Shows("OUTNUMBERED"));
}

TEST_F(GuidanceTest, TheArmouryDescribesEveryWeapon) {
    StartBattle();
    for (const auto& entry : WeaponManager::instance->weapons)
        EXPECT_NE(DescribeWeapon(entry->name), "") << entry->name;
}

}  // namespace
}  // namespace anvil

/*
 * Plays offline battles in one process, by scripts for the fixed parts and by the autopilot where
 * bots decide what happens. The scripts of a test share one session, so each starts where the last
 * one, or the autopilot, left the game, and their order matters. Expectations index the states
 * that the latest script printed, while State and the game's own objects give the present.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "actors/capture_point.h"
#include "drive/session.h"
#include "drive/state.h"
#include "engine/core.h"
#include "engine/platform/stored_settings.h"
#include "foundation/color_scheme.h"
#include "journeys/autopilot.h"
#include "support/engine/engine_test.h"
#include "support/engine/temporary_folder.h"
#include "weapons/grenade_projectile.h"

namespace anvil {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::Not;

Vector3 VectorOf(const Json& numbers) {
    return {numbers[0], numbers[1], numbers[2]};
}

class OfflineBattleTest : public testing::Test {
protected:
    /// Answers what the script's `state` commands printed.
    std::vector<Json> Play(const std::string& script) {
        std::ifstream file(JOURNEY_SCRIPTS "/" + script + ".drive");
        session.RunScript(file);
        std::vector<Json> states;
        for (std::string line; std::getline(output, line);) states.push_back(Json::parse(line));
        // Reading to the end sets the stream's end and fail flags. Unless they are cleared, the
        // next script's states can be neither written nor read.
        output.clear();
        return states;
    }

    static Json State() { return Json::parse(DescribeState()); }

    static const Actor& RedBot() {
        // The first star gives the list's entry and the second the actor, so a red actor must be
        // in the list.
        return **std::ranges::find(ActorManager::instance->actors, TEAM_RED,
                                   [](const Actor* each) { return each->team; });
    }

    static const SpawnPoint& NearestPointToTake() {
        const Vector3 player = ActorManager::instance->player->Position();
        return *std::ranges::min(ActorManager::instance->spawnPoints, {}, [&](const SpawnPoint* point) {
            // Blue's own points count as infinitely far, so one of them is chosen only when no
            // other is left.
            return point->owner == TEAM_BLUE ? INFINITE : Distance(player, point->Object().Position());
        });
    }

    LogWatch log;
    TemporaryFolder folder;
    std::stringstream output;
    // Declared after the folder and the output that it uses, and so destroyed before them.
    DriveSession session{{.dataFolder = folder.Path(), .language = SystemLanguage::English}, output};
};

TEST_F(OfflineBattleTest, ANewPlayerGoesFromTheSplashThroughAWholeBattleAndBack) {
    std::vector<Json> seen = Play("01_start_battle");
    EXPECT_EQ(seen.at(0)["scene"], "GameLogin");
    EXPECT_THAT(seen.at(1)["controls"], Not(Contains("Stick")));
    EXPECT_EQ(seen.at(1)["actors"], 3);
    ASSERT_EQ(seen.at(2)["player"]["dead"], false);

    seen = Play("02_walk_and_look");
    EXPECT_TRUE(IsNear(VectorOf(seen.at(0)["player"]["facing"]), Vector3::RIGHT, 0.02f));
    // The player faces along positive x, so walking forward must raise the first coordinate.
    EXPECT_GT(seen.at(1)["player"]["position"][0].get<float>(),
              seen.at(0)["player"]["position"][0].get<float>() + 0.5f);

    seen = Play("03_handle_weapons");
    EXPECT_LT(seen.at(0)["player"]["ammo"], seen.at(1)["player"]["ammo"]);
    EXPECT_EQ(seen.at(2)["player"]["weapon"], "S-IND7");
    EXPECT_EQ(seen.at(3)["player"]["weapon"], "FRAG");
    EXPECT_TRUE(Scenes::Find<GrenadeProjectile>());

    Autopilot pilot(session);
    ASSERT_TRUE(pilot.Kill(RedBot(), 400)) << DescribeState();
    EXPECT_GE(State()["score"][0], 1);

    // Chosen once, before the loop: after the capture the same call would give another point.
    const SpawnPoint& point = NearestPointToTake();
    const Vector3 flag = point.Object().Position();
    const auto atFlag = [&] {
        return Distance(VectorOf(State()["player"]["position"]), flag) < point.GotoRadius() / 2;
    };
    // Each round runs back to the flag if the player was killed or strayed, then stands guard for
    // a second. RunTo returns at once while he is still within half the radius.
    for (int second = 0; second < 120 && point.owner != TEAM_BLUE; ++second) {
        ASSERT_TRUE(pilot.RunTo([&] { return flag; }, atFlag, 200));
        pilot.Guard(RedBot());
    }
    ASSERT_EQ(point.owner, TEAM_BLUE);

    // If the point was already blue, no round ran, and the hunt may have left the player dead.
    pilot.Redeploy();
    seen = Play("04_die_and_redeploy");
    EXPECT_THAT(seen.at(0)["controls"], Contains("Deploy Button"));
    EXPECT_EQ(seen.at(1)["player"]["weapon"], "M1");

    seen = Play("05_pause");
    // The whole player object is compared, so anything in it that moved on during the pause fails
    // this.
    EXPECT_EQ(seen.at(0)["player"], seen.at(1)["player"]);
    EXPECT_THAT(seen.at(2)["controls"], Contains("Fire Button"));

    // The limit on lives keeps a match that does not end from hanging the test; the winner
    // screen's checks then fail instead.
    for (int life = 0; life < 40 && State()["ended"] == false; ++life) {
        session.PressKey("K");
        pilot.Redeploy();
    }
    seen = Play("06_leave_winner_screen");
    EXPECT_THAT(seen.at(0)["texts"], Contains("红队是"));
    EXPECT_EQ(seen.at(1)["scene"], "GameLogin");
    EXPECT_EQ(StoredSettings::GetInt("MatchCount"), 1);
}

TEST_F(OfflineBattleTest, ALostBattleIsFollowedByAFreshOne) {
    const std::vector<Json> seen = Play("lost_battle");
    EXPECT_EQ(seen.at(0)["scene"], "Island");
    EXPECT_EQ(seen.at(0)["actors"], 41);
    EXPECT_EQ(seen.at(0)["network"], false);
    EXPECT_EQ(seen.at(1)["ended"], true);
    // An exact match: while the winner screen is up, no other control can be reached.
    EXPECT_EQ(seen.at(1)["controls"], Json({"Victory Screen"}));
    EXPECT_EQ(seen.at(2)["ended"], false);
    EXPECT_EQ(seen.at(2)["score"], Json({0, 0}));
    EXPECT_EQ(seen.at(3)["scene"], "GameLogin");
}

}  // namespace
}  // namespace anvil

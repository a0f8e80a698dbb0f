/*
 * Runs one fixed script through an in-process session, then checks the states that it printed,
 * numbered from 0 in the order of printing. The game's managers are read directly as well, for
 * what the states are not asked about.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "actors/actor_manager.h"
#include "drive/session.h"
#include "support/engine/engine_test.h"
#include "support/engine/temporary_folder.h"
#include "ui/game_manager.h"

namespace anvil {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

TEST(MenuJourney, TheFormShapesTheBattleAndTheOptionsFollowThePlayer) {
    // Declared first and so destroyed last, after the session, which uses the folder and the
    // output, has gone.
    const LogWatch log;
    const TemporaryFolder folder;
    std::stringstream output;
    DriveSession session({.dataFolder = folder.Path(), .language = SystemLanguage::English}, output);
    std::ifstream script(JOURNEY_SCRIPTS "/menus.drive");
    session.RunScript(script);

    std::vector<nlohmann::json> seen;
    // The script has run to its end here, so the output is complete, with one JSON document to a
    // line.
    for (std::string line; std::getline(output, line);) seen.push_back(nlohmann::json::parse(line));
    const auto texts = [&](int state) { return seen.at(state)["texts"].get<std::vector<std::string>>(); };

    EXPECT_THAT(texts(0), Contains(HasSubstr("你好新兵")));
    EXPECT_EQ(seen.at(1)["scene"], "Island");
    EXPECT_EQ(seen.at(1)["actors"], 1 + 1 + 6);
    // The managers outlive the scene change back to the menu, so these are read after the whole
    // script.
    EXPECT_EQ(ActorManager::instance->team1Bots, 6);
    EXPECT_TRUE(GameManager::instance->nightMode);
    EXPECT_EQ(GameManager::instance->victoryPoints, 200);

    // The difficulty is kept; the field of view lasts for its battle.
    EXPECT_THAT(texts(2), IsSupersetOf({"Bots react quickly and aim well.", "90"}));
    EXPECT_THAT(texts(3), Contains("60"));
    EXPECT_EQ(seen.at(4)["scene"], "GameLogin");
    EXPECT_THAT(texts(4), IsSupersetOf({"Normal", "90"}));
}

}  // namespace
}  // namespace anvil

/*
 * Checks that S held as a battle starts makes it a spectated one without a loadout screen, and
 * that the next start, with the key released, clears this.
 */
#include "ui/game_manager.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "player/environment/scenery_camera.h"
#include "support/battle_test.h"
#include "ui/battle/loadout_ui.h"

namespace anvil {
namespace {

using GameManagerTest = BattleTest;

TEST_F(GameManagerTest, HoldingSAtTheStartSpectatesForThatBattleOnly) {
    Input::PushKey(Key::S, true);
    StartBattle();
    RunSeconds(1.2f);
    EXPECT_TRUE(GameManager::instance->spectating);
    EXPECT_FALSE(LoadoutUi::IsOpen());
    EXPECT_FALSE(SceneryCamera::instance->camera->IsEnabled());

    Input::PushKey(Key::S, false);
    StartBattle();
    EXPECT_FALSE(GameManager::instance->spectating);
    // The loadout opens between the two looks, at 0.8 s and at 0.8 + 0.4 = 1.2 s.
    RunSeconds(0.8f);
    EXPECT_LT(GameManager::instance->ElapsedGameTime(), 1);
    EXPECT_FALSE(LoadoutUi::IsOpen());
    RunSeconds(0.4f);
    EXPECT_TRUE(LoadoutUi::IsOpen());
}

}  // namespace
}  // namespace anvil

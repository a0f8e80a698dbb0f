#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/input/key.h"
#include "player/fps_actor_controller.h"
#include "support/battle_test.h"

namespace anvil {

/// A `BattleTest` with the touch controls, for playing the real local player by fingers and keys.
class PlayerTest : public BattleTest {
protected:
    PlayerTest();

    /// Spawns the player, facing +z, with the catalogue's entries of these names, and waits until he stands with his
    /// weapon drawn. The first opening of the deploy screen is past by then.
    void Deploy(Vector3 position = {}, const std::vector<std::string>& loadout = {"ak"});

    static FpsActorController& Player() { return *FpsActorController::instance; }
    static Actor& Soldier() { return *Player().actor; }
    /// Turns the view at once.
    static void LookAt(Vector3 point);

    // One finger for each control. Each call runs one frame, `Tap` and `Press` two.
    void Hold(const std::string& control);
    void Move(const std::string& control, Vector2 pixels);
    void Release(const std::string& control);
    void Tap(const std::string& control);
    void Press(Key key);
    static bool CanReach(const std::string& control);

private:
    struct Finger {
        int number;
        Vector2 position;
    };

    std::map<std::string, Finger> fingers;
};

}  // namespace anvil

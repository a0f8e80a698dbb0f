#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace anvil {

class AiActorController;

/// An offline battle that bots fight among themselves, as the benchmark runs it.
struct BotBattle {
    std::string map;
    /// Split evenly; red gets the odd one.
    int bots = 40;
    bool vehicles = true;
    bool night = false;
    /// A network battle, with the room that PublicData names.
    bool online = false;

    /// Sets the battle up as the menu would, and loads it at the end of the next frame. The content must be registered.
    void Load() const;
};

/// Keeps the main camera at the eyes of a living bot, and the screens that wait for a player out of its way. Which bots
/// are in view decides how often they are updated, so the battle is fought in a view of one shape, whatever the
/// picture's.
class BotCamera : public Component {
public:
    /// In a battle that has loaded.
    static BotCamera& Create();

    /// Gives the camera the shape of the screen while `draw` runs.
    void Shoot(const std::function<void()>& draw);

    void OnAfterFrame() override;

private:
    Ref<AiActorController> followed;
};

}  // namespace anvil

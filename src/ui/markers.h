#pragma once

#include "engine/scene/component.h"

// Components that only mark their objects.
namespace anvil {

/// The root of what a network battle adds to its scene.
class GameLobby : public Component {};

/// A place that a team heads for.
class GotoMe : public Component {
public:
    int team = 0;
};

/// A soldier who stands in the menu's backdrop.
class MenuActor : public Component {};

class GameTicker : public Component {};

class Account : public Component {
public:
    /// Nobody logs in through this component: the gateway has an account of its own.
    static bool HasLogin() { return false; }
};

}  // namespace anvil

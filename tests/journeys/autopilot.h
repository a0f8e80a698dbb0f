#pragma once

#include <functional>

#include "drive/session.h"
#include "engine/scene/ref.h"

namespace anvil {

class Actor;
class Seeker;

/// Plays the parts of a battle that a fixed script cannot: it looks at the game as a player looks at the screen, and
/// acts only through the session's fingers. When the player is killed, it deploys him again and goes on.
class Autopilot {
public:
    explicit Autopilot(DriveSession& session);

    /// Runs towards `goal` until `arrived` holds, and answers whether it did within `seconds`.
    bool RunTo(const std::function<Vector3()>& goal, const std::function<bool()>& arrived, float seconds);
    /// Hunts the enemy down with the weapon in hand. Answers whether the kill notice showed within `seconds`.
    bool Kill(const Actor& enemy, float seconds);
    /// Stands for a second, and fights the enemy if he comes into sight.
    void Guard(const Actor& enemy);
    /// Returns once the player is alive or the match is over.
    void Redeploy();

private:
    void TurnTowards(Vector3 direction);
    void ShootWhileInSight(const Actor& enemy);

    DriveSession& session;
    Ref<Seeker> seeker;
};

}  // namespace anvil

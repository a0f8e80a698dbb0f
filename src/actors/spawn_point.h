#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace anvil {

/// A place where the soldiers of the team that owns it come back into the battle.
class SpawnPoint : public Component {
public:
    static constexpr int NO_OWNER = -1;

    int owner = NO_OWNER;
    /// Of the bot squads that a wave forms here.
    int maxSquadSize = 5;
    std::vector<Ref<SpawnPoint>> adjacentSpawnPoints;
    /// Its children mark the spawn positions. Without any, soldiers appear on the ground round the point.
    Ref<SceneObject> spawnpointContainer;

    void OnCreate() override;
    virtual Vector3 GetSpawnPosition();
    virtual bool IsSafe() const { return false; }
    /// A squad that is this close has arrived.
    virtual float GotoRadius() const { return 5; }
    /// A neighbour has another owner.
    virtual bool IsFrontLine() const;

protected:
    static void HideMarkers(const SceneObject& container);
};

}  // namespace anvil

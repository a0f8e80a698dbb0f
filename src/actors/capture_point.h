#pragma once

#include "actors/spawn_point.h"
#include "foundation/action.h"

namespace anvil {

class Renderer;

/// A spawn point that changes hands: the side with more soldiers in its range pulls the flag down and then takes it.
/// Online the room server decides, and the point shows what it is told.
class CapturePoint : public SpawnPoint {
public:
    static constexpr float UPDATE_RATE = 1;
    /// The change of `control` in a second, for each head of majority.
    static constexpr float CAPTURE_RATE_PER_PERSON = 0.05f;
    static constexpr float CONTESTED_SPAWNPOINT_SAFE_DOT = 0.8f;
    /// The server's progress for a point that is wholly taken.
    static constexpr float CAPTURE_COMPLETE = 5;
    /// The flag carrier's local height when lowered, and how far it climbs.
    static constexpr float FLAG_BOTTOM = 1.2f;
    static constexpr float FLAG_TRAVEL = 4.8f;

    /// Its number in an online battle.
    int syncID = 0;
    /// Its children mark the spawn positions used while enemies are in range. Optional.
    Ref<SceneObject> contestedSpawnpointContainer;
    std::vector<Vector3> contestedSpawnpointFlatDirection;
    std::vector<bool> contestedSpawnpointIsSafe;
    float captureRange = 10;
    bool canBeCaptured = true;
    Ref<SceneObject> flagParent;
    /// The flag that is shown; it carries the renderer.
    Ref<SceneObject> lqFlag;
    /// Never shown. Optional.
    Ref<SceneObject> hqFlag;
    /// Offline, the flag's share of its full height.
    float control = 1;
    int pendingOwner = 0;
    Ref<Renderer> flagRenderer;
    bool isContested = false;
    Action unsafeAction{10};
    /// Online, the server's progress, 0 to `CAPTURE_COMPLETE`.
    float capturing = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Vector3 GetSpawnPosition() override;
    bool IsSafe() const override { return unsafeAction.TrueDone(); }
    float GotoRadius() const override { return captureRange * 0.9f; }

    /// Offline. Also counts the flag on the score board.
    void SetOwner(int team);
    void UpdateOwner();
    void SyncStatus(float cap, int ownner);

private:
    void MarkThreatFrom(Vector3 enemyPosition);
    void TintFlag();
};

}  // namespace anvil

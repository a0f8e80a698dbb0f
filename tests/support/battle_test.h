#pragma once

#include <functional>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/actor_manager.h"
#include "actors/capture_point.h"
#include "engine/core.h"
#include "engine/render/bitmap.h"
#include "support/engine/engine_test.h"
#include "support/scripted_controller.h"

namespace anvil {

/// An offline battle on level ground, started the way the game starts one: the real managers, HUD and local player.
///
/// The ground's surface is at height 0 and reaches `FIELD_RADIUS` each way. Blue's and red's home points lie far from
/// the origin and cannot be captured. The local player stays dead unless a test deploys him, and nobody wins by points.
class BattleTest : public EngineTest {
protected:
    static constexpr float FIELD_RADIUS = 200;
    static constexpr Vector3 BLUE_HOME{0, 0, -150};
    static constexpr Vector3 RED_HOME{0, 0, 150};

    struct BattleOptions {
        int blueBots = 0;
        int redBots = 0;
        float spawnTime = 10;
        /// Bots need it to walk; it takes a moment to build.
        bool navigation = false;
        /// Adds to the scene while it is being built: points, obstacles, water, vehicles.
        std::function<void()> build;
    };

    /// Registers the content and creates the managers, so that a test can change their settings before the start.
    BattleTest();

    /// Loads the scene and runs its first frame.
    void StartBattle(const BattleOptions& options);
    void StartBattle() { StartBattle({}); }

    /// A registered, dead soldier with a `ScriptedController`, to carry the catalogue's entries of these names (an
    /// empty one leaves its slot empty). He counts as a bot; with `asPlayer` as the local player, whose weapons
    /// keep their first-person parts.
    Actor& AddSoldier(int team, const std::vector<std::string>& loadout = {}, bool asPlayer = false);
    /// The same, alive at the position. Each runs one frame.
    Actor& SpawnSoldier(int team, Vector3 position, const std::vector<std::string>& loadout = {},
                        bool asPlayer = false);
    static ScriptedController& ScriptOf(const Actor& soldier);

    // For `BattleOptions::build`.
    static CapturePoint& AddCapturePoint(Vector3 position, int owner);
    /// A visible, solid box of level geometry.
    static SceneObject& AddBlock(Vector3 center, Vector3 size);

    /// Switches the game's cameras off for a main camera of the test's own. Bots that it does not see update
    /// at the thinned rate.
    void Watch(Vector3 from, Vector3 target, float fieldOfView = 60);
    /// Draws the frame without the HUD. It is kept as NAME.png when ANVIL_SHOTS names a folder.
    static Bitmap Screenshot(const std::string& name);

    Ref<CapturePoint> blueHome;
    Ref<CapturePoint> redHome;

private:
    Ref<SceneObject> watcher;
};

}  // namespace anvil

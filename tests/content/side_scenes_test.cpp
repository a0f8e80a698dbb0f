/*
 * Plays the intro and the command room, feeding in keys and pointer moves and watching scene
 * changes, pictures and the camera. Input is pushed first and takes effect in the frames run
 * afterwards, so the number of frames between steps is part of what is tested.
 */
#include "content/environment/side_scenes.h"

#include "content/devtools/devtools.h"
#include "engine/core.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/renderer.h"
#include "player/environment/command_room.h"
#include "support/engine/engine_test.h"
#include "support/engine/screenshot.h"

namespace anvil {
namespace {

class SideScene : public EngineTest {
protected:
    void Open(std::string_view name) {
        RegisterDeveloperTools();
        Scenes::Load(name);
        RunFrames(2);
    }

    void Press(Key key) {
        // The key is held while frames run. Its release is seen only with the next frames the
        // caller runs.
        Input::PushKey(key, true);
        RunFrames();
        Input::PushKey(key, false);
    }
};

TEST_F(SideScene, TheIntroFadesInShowsItsTitleAndLeadsOn) {
    // Gives the intro a scene to lead on to.
    Scenes::Register("Next", 0, [] {});
    Open(INTRO_SCENE);
    const Bitmap black(Screen::Width(), Screen::Height(), {0, 0, 0, 255});
    EXPECT_EQ(Difference(Screenshot("intro_start"), black), 0);
    RunSeconds(5);
    EXPECT_GT(Difference(Screenshot("intro"), black), 0.9f);
    Press(Key::Space);
    // Space has no effect while the intro has not been seen. The flag checked at the end is stored
    // by this showing.
    EXPECT_EQ(Scenes::Current().name, INTRO_SCENE) << "the first showing cannot be skipped";
    RunSeconds(5.2f);
    EXPECT_EQ(Scenes::Current().name, "Next");
    EXPECT_EQ(StoredSettings::GetInt("SeenIntro"), 1);
}

TEST_F(SideScene, TheCommandRoomsCameraGlidesBetweenItsStationsAndFollowsThePointer) {
    // Centred before loading, because a pointer off the middle turns the camera and would spoil
    // the comparisons with the stations.
    Input::PushMouseMove(Vector2(Screen::Width(), Screen::Height()) / 2, {});
    Open(COMMAND_ROOM_SCENE);
    const CommandRoomCamera& rig = *Scenes::Find<CommandRoomCamera>();
    const SceneObject& camera = rig.Object();
    EXPECT_EQ(Scenes::Find<CommandMapData>()->levels.size(), 4u);
    const Mesh& strips = *Scenes::Find<CommandMap>()->Object().Require<MeshRenderer>().mesh;
    // Three separate quads, each with four vertices and two triangles.
    EXPECT_EQ(strips.vertices.size(), 12u);
    EXPECT_EQ(strips.TriangleCount(), 6);

    for (const auto& [key, station] :
         {std::pair(Key::W, rig.commandMapCameraPosition), std::pair(Key::D, rig.economyTableCameraPosition),
          std::pair(Key::S, rig.defaultCameraPosition)}) {
        const Vector3 start = camera.Position();
        Press(key);
        RunFrames(7);
        // Being 0.45 of the way along shows a glide and not a jump. Nine frames later the camera
        // must have arrived, and the next key starts from there.
        EXPECT_TRUE(IsNear(camera.Position(), Lerp(start, station->Object().Position(), 0.45f), 0.05f));
        RunFrames(9);
        EXPECT_TRUE(IsNear(camera.Position(), station->Object().Position()));
        EXPECT_LT(Angle(camera.Rotation(), station->Object().Rotation()), 0.1f);
        Screenshot(station->Object().name);
    }

    const Vector3 rest = camera.EulerAngles();
    // Far outside the screen, yet the turn expected is just half the full range, so the pointer's
    // pull has to be limited.
    Input::PushMouseMove({1e4f, 1e4f}, {});
    RunSeconds(3);
    EXPECT_NEAR(DeltaAngle(rest.y, camera.EulerAngles().y), rig.cameraPosition->turnHorizontal / 2, 0.1f);
    EXPECT_NEAR(DeltaAngle(rest.x, camera.EulerAngles().x), -rig.cameraPosition->turnVertical / 2, 0.1f);
}

}  // namespace
}  // namespace anvil

/*
 * Drives the command room's camera and draws the connections on its map table; the two parts share
 * no state. The camera blends the poses of two stations while its action runs, then adds a turn
 * toward the pointer. The map finds its data in `OnCreate` and builds one mesh for all connections
 * on its first frame.
 */
#include "player/environment/command_room.h"

#include "ai/level_tools.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace anvil {

void CommandRoomCamera::OnCreate() {
    cameraPosition = defaultCameraPosition;
    camera = Object().Require<Camera>();
}

void CommandRoomCamera::ChangeCameraPosition(CameraPosition& newPosition) {
    // The old station must be saved before it is overwritten: the glide blends from it.
    previousCameraPosition = cameraPosition;
    cameraPosition = newPosition;
    changeCameraPositionAction.Start();
}

void CommandRoomCamera::OnFrame() {
    const CameraPosition& station = *cameraPosition;
    Vector3 position = station.Object().Position();
    Quaternion base = station.Object().Rotation();
    Vector2 turn(station.turnHorizontal, station.turnVertical);
    // `previousCameraPosition` is set only by a change of station, so this branch relies on the
    // action counting as done until it is first started.
    if (!changeCameraPositionAction.TrueDone()) {
        const CameraPosition& left = *previousCameraPosition;
        const float eased = SmoothStep(0, 1, changeCameraPositionAction.Ratio());
        position = Lerp(left.Object().Position(), position, eased);
        base = Slerp(left.Object().Rotation(), base, eased);
        turn = Lerp(Vector2(left.turnHorizontal, left.turnVertical), turn, eased);
    }

    // Clamped because the pointer can leave the window; the offset then stays within half a
    // screen.
    const Vector2 pointer(Clamp01(Input::MousePosition().x / static_cast<float>(Screen::Width())),
                          Clamp01(Input::MousePosition().y / static_cast<float>(Screen::Height())));
    rotationOffset = Lerp(rotationOffset, pointer - Vector2(0.5f, 0.5f), Time::Delta() * LOOK_SPEED);
    // With a `turnHorizontal` of 80, a pointer at the right edge has the offset 0.5 and turns the
    // view by 40 degrees.
    const Vector3 look(-turn.y * rotationOffset.y, turn.x * rotationOffset.x, 0);
    camera->Object().SetPose(position, Quaternion::Euler(base.EulerAngles() + look));

    // Read after the pose is set, so a change shows from the next frame. With W and D in one
    // frame, the glide runs from the map station to the table.
    if (Input::GetKeyDown(Key::W)) ChangeCameraPosition(*commandMapCameraPosition);
    if (Input::GetKeyDown(Key::S)) ChangeCameraPosition(*defaultCameraPosition);
    if (Input::GetKeyDown(Key::D)) ChangeCameraPosition(*economyTableCameraPosition);
}

void CommandMapData::OnCreate() {
    const std::vector<LevelMiniature*> found = Scenes::FindAll<LevelMiniature>();
    levels.assign(found.begin(), found.end());
}

void CommandMap::OnCreate() {
    data = Scenes::Find<CommandMapData>();
}

void CommandMap::CreateConnectionLines() {
    const auto mesh = std::make_shared<Mesh>();
    for (const auto& [l1, l2] : data->levelConnections) {
        const Vector3 from = l1->Object().Position();
        const Vector3 to = l2->Object().Position();
        const Vector3 direction = (to - from).Normalized();
        // Level and at right angles to the strip. Levels 1 apart, with the default sizes, get a
        // strip 0.9 long and 0.02 wide.
        const Vector3 side = Cross(direction, Vector3::UP).Normalized() * data->connectionWidth;
        const Vector3 a = from + direction * data->nodeRadius;
        const Vector3 b = to - direction * data->nodeRadius;
        mesh->vertices.insert(mesh->vertices.end(), {a - side, a + side, b + side, b - side});
        // Counted after the insertion, so `n - 4` is this strip's first corner. The first strip
        // gives 0, 1, 2 and 2, 3, 0: two triangles that share a diagonal.
        const int n = static_cast<int>(mesh->vertices.size());
        mesh->triangles.insert(mesh->triangles.end(), {n - 4, n - 3, n - 2, n - 2, n - 1, n - 4});
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    Object().Require<MeshRenderer>().mesh = mesh;
}

}  // namespace anvil

#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/action.h"

namespace anvil {

class Camera;
class LevelMiniature;

/// A station of the command room's camera, at its object's pose.
class CameraPosition : public Component {
public:
    /// Degrees that the view turns as the pointer crosses the screen.
    float turnHorizontal = 80;
    float turnVertical = 20;
};

/// Glides between three stations on the keys W, S and D, and looks a little toward the pointer.
class CommandRoomCamera : public Component {
public:
    static constexpr float GLIDE_TIME = 0.5f;
    static constexpr float LOOK_SPEED = 5;

    Ref<CameraPosition> defaultCameraPosition;
    Ref<CameraPosition> commandMapCameraPosition;
    Ref<CameraPosition> economyTableCameraPosition;

    Ref<CameraPosition> previousCameraPosition;
    Ref<CameraPosition> cameraPosition;
    Ref<Camera> camera;
    Action changeCameraPositionAction{GLIDE_TIME};
    /// The pointer's smoothed offset from the middle of the screen, -0.5 to 0.5.
    Vector2 rotationOffset;

    void ChangeCameraPosition(CameraPosition& newPosition);

    void OnCreate() override;
    void OnFrame() override;
};

/// The levels on the map table, and which of them are connected.
class CommandMapData : public Component {
public:
    struct LevelConnection {
        Ref<LevelMiniature> l1;
        Ref<LevelMiniature> l2;
    };

    std::vector<Ref<LevelMiniature>> levels;
    std::vector<LevelConnection> levelConnections;
    /// The gap at each end of a strip, and half its width.
    float nodeRadius = 0.05f;
    float connectionWidth = 0.01f;

    void OnCreate() override;
};

/// Gives the renderer on its object a strip for each connection. They are in world space, so it stands at the origin.
class CommandMap : public Component {
public:
    Ref<CommandMapData> data;

    void CreateConnectionLines();

    void OnCreate() override;
    void OnFirstFrame() override { CreateConnectionLines(); }
};

}  // namespace anvil

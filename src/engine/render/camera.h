#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/shapes.h"
#include "engine/render/roster.h"
#include "engine/scene/scene_object.h"

namespace anvil {

class RenderTexture;

enum class CameraClear {
    Skybox,
    SolidColor,
    /// Draws over the cameras before it, ignoring their depth: for weapons held in first person.
    DepthOnly,
};

/// Looks along its object's forward axis. Every enabled camera draws each frame, in order of `depth`.
class Camera : public Component {
public:
    static constexpr const char* MAIN_TAG = "MainCamera";

    /// The first enabled camera whose object is tagged MAIN_TAG, or null.
    static Camera* Main();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.1f;
    float farClipPlane = 1500;
    bool orthographic = false;
    /// Half the height of an orthographic view, in metres.
    float orthographicSize = 5;
    /// Width over height; 0 follows the target.
    float aspect = 0;

    float depth = 0;
    LayerMask cullingMask = ALL_LAYERS;
    CameraClear clear = CameraClear::Skybox;
    Color backgroundColor{0, 0, 0, 1};
    /// None draws to the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    /// Blended over this camera's picture by its alpha, before the cameras after it and every canvas: it colours the
    /// world and leaves the HUD as it is.
    Color tint = Color::CLEAR;

    /// Draws once into `targetTexture`, enabled or not. Without a graphics context the request is kept with the view
    /// and the lighting of this moment, and carried out if a context comes during this scene.
    void Render();

    float Aspect() const;
    /// x and y run from 0 to 1 across the picture, from the bottom left; z is the distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    /// The same in pixels.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    /// From the near plane through that pixel.
    Ray ScreenPointToRay(Vector2 pixel) const;

private:
    Vector2 PixelSize() const;

    RosterEntry<Camera> entry{this};
};

/// Lays a moving grain over the picture of the camera on its object, while enabled.
class FilmGrain : public Component {
public:
    float intensity = 0.22f;
};

}  // namespace anvil

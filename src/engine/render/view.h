#pragma once

#include <array>
#include <vector>

#include "engine/render/camera.h"

namespace anvil {

/// The space that a projection shows, for culling.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Matrix4& worldToClip);

    /// May answer true for a box that only passes a corner, never false for one that shows.
    bool Touches(const Bounds& box) const;
    /// The same for all the places of the box as it moves by `sweep`: where a shadow may fall.
    bool Touches(const Bounds& box, Vector3 sweep) const;

private:
    struct Plane {
        Vector3 normal;
        float offset = 0;
    };
    std::array<Plane, 6> planes;
};

/// What a camera sees at one moment. A plain value, which outlives the camera. Internal to drawing.
struct View {
    Vector3 position;
    Quaternion rotation;
    Matrix4 worldToClip;
    Frustum frustum;
    bool orthographic = false;
    float farPlane = 0;
    /// The tangent of half the vertical field of view, or half an orthographic view's height.
    float halfHeight = 1;
    float aspect = 1;

    LayerMask cullingMask = ALL_LAYERS;
    CameraClear clear = CameraClear::Skybox;
    Color background;

    static View Of(const Camera& camera);
    static View Perspective(Vector3 position, Quaternion rotation, float fieldOfView, float aspect, float nearPlane,
                            float farPlane);
    static View Orthographic(Vector3 position, Quaternion rotation, float halfHeight, float aspect, float nearPlane,
                             float farPlane);

    Vector3 Forward() const { return rotation * Vector3::FORWARD; }
    bool Shows(const SceneObject& object) const { return cullingMask & MaskOf(object.Layer()); }
    /// The distance at which a 60 degree camera would show the box as large as this view does.
    float ApparentDistance(const Bounds& box) const;

    /// The views of the last visibility step.
    static std::vector<View>& OfLastFrame();
};

}  // namespace anvil

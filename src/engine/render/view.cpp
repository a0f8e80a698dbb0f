/*
 * Builds the views that drawing works from. Both factories go through one helper, which turns the
 * pose and projection into a clip matrix and then takes the culling planes from that matrix, so a
 * view changed by hand afterwards keeps its old frustum. Culling tests boxes against those planes,
 * while the level-of-size measure uses the position and half height.
 */
#include "engine/render/view.h"

namespace anvil {
namespace {

constexpr float TAN_30 = 0.57735f;

View Placed(Vector3 position, Quaternion rotation, const Matrix4& projection) {
    View view;
    view.position = position;
    view.rotation = rotation;
    const Quaternion back = rotation.Inverse();
    // The inverse of "rotate, then move": a point p becomes back * (p - position), which is back *
    // p plus back * -position. With no rotation and the camera at z = 5, a point at z = 8 lands at
    // z = 3.
    view.worldToClip = projection * Matrix4::Compose(back * -position, back);
    view.frustum = Frustum(view.worldToClip);
    return view;
}

}  // namespace

Frustum::Frustum(const Matrix4& worldToClip) {
    for (int side = 0; side < 6; ++side) {
        const auto term = [&](int column) {
            // A point shows while -w <= x, y, z <= w in clip space. Even sides give w + axis >= 0
            // and odd ones w - axis >= 0, so side 3 is w - y. The normals are not scaled to length
            // 1: only the sign of a result means anything.
            return worldToClip.At(3, column) + (side % 2 == 0 ? 1.0f : -1.0f) * worldToClip.At(side / 2, column);
        };
        planes[side] = {{term(0), term(1), term(2)}, term(3)};
    }
}

bool Frustum::Touches(const Bounds& box) const {
    return Touches(box, Vector3::ZERO);
}

bool Frustum::Touches(const Bounds& box, Vector3 sweep) const {
    if (box.IsEmpty()) return false;
    const Vector3 center = box.Center();
    const Vector3 extents = box.Extents();
    for (const Plane& plane : planes) {
        // Measures the corner furthest to the inner side; if even that is negative, the whole box
        // is outside. For normal (1, 0, 0), offset 0, center x = -3 and extent 2 this gives -1,
        // which rejects the box.
        const float nearest = Dot(plane.normal, center) + Dot(Abs(plane.normal), extents) + plane.offset;
        // Along a straight sweep the best place is one of its ends, so the start counts as 0. In
        // the example above, a sweep of 4 in x gives 3 and keeps the box.
        if (nearest + Max(Dot(plane.normal, sweep), 0.0f) < 0) return false;
    }
    return true;
}

View View::Perspective(Vector3 position, Quaternion rotation, float fieldOfView, float aspect, float nearPlane,
                       float farPlane) {
    View view = Placed(position, rotation, Matrix4::Perspective(fieldOfView, aspect, nearPlane, farPlane));
    view.halfHeight = std::tan(fieldOfView * DEG_TO_RAD / 2);
    view.aspect = aspect;
    view.farPlane = farPlane;
    return view;
}

View View::Orthographic(Vector3 position, Quaternion rotation, float halfHeight, float aspect, float nearPlane,
                        float farPlane) {
    View view = Placed(position, rotation, Matrix4::Orthographic(halfHeight * aspect, halfHeight, nearPlane, farPlane));
    view.orthographic = true;
    view.halfHeight = halfHeight;
    view.aspect = aspect;
    view.farPlane = farPlane;
    return view;
}

View View::Of(const Camera& camera) {
    // Works because both factories have the same signature; the third argument is half a height
    // for one and an angle in degrees for the other.
    const auto make = camera.orthographic ? Orthographic : Perspective;
    View view = make(camera.Object().Position(), camera.Object().Rotation(),
                     camera.orthographic ? camera.orthographicSize : camera.fieldOfView, camera.Aspect(),
                     camera.nearClipPlane, camera.farClipPlane);
    view.cullingMask = camera.cullingMask;
    view.clear = camera.clear;
    view.background = camera.backgroundColor;
    return view;
}

float View::ApparentDistance(const Bounds& box) const {
    // A 90 degree view has a half height of 1, so a box 10 away counts as 17.3 away. In an
    // orthographic view distance plays no part: a half height of 5 gives 8.66 everywhere.
    return (orthographic ? 1 : Distance(position, box.ClosestPoint(position))) * halfHeight / TAN_30;
}

std::vector<View>& View::OfLastFrame() {
    static std::vector<View> views;
    return views;
}

}  // namespace anvil

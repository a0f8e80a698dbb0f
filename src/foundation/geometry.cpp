/*
 * Projects points onto lines and segments, and intersects segments in the plane. The closest-point
 * functions rest on one scalar, the position along the direction in multiples of its length;
 * segments clamp it to 0 to 1.
 */
#include "foundation/geometry.h"

namespace anvil {

float Extensions::ProjectionScalar(Vector3 vector, Vector3 onto) {
    return SMath::ProjectScalar(vector, onto);
}

// For `a` (3, 4, 0) and `onto` (2, 0, 0) this is 6 / 4 = 1.5. The test avoids a division by zero.
float SMath::ProjectScalar(Vector3 a, Vector3 onto) {
    const float lengthSquared = onto.LengthSquared();
    return lengthSquared > 0 ? Dot(a, onto) / lengthSquared : 0;
}

float SMath::LineVsPointClosestT(Vector3 origin, Vector3 direction, Vector3 point) {
    return ProjectScalar(point - origin, direction);
}

Vector3 SMath::LineVsPointClosest(Vector3 origin, Vector3 direction, Vector3 point) {
    return origin + Project(point - origin, direction);
}

// A point before `a` gives 0, one beyond `b` gives 1.
float SMath::LineSegmentVsPointClosestT(Vector3 a, Vector3 b, Vector3 point) {
    return Clamp01(LineVsPointClosestT(a, b - a, point));
}

Vector3 SMath::LineSegmentVsPointClosest(Vector3 a, Vector3 b, Vector3 point) {
    return a + (b - a) * LineSegmentVsPointClosestT(a, b, point);
}

// Solves p + r * alongP = q + s * alongQ. For (0, 0)-(2, 2) and (0, 2)-(2, 0), `crossing` is -8
// and both shares are -4 / -8 = 0.5, so they meet at (1, 1). Without a meeting, `intersection` is
// zero.
bool SMath::V2D::LineSegementsIntersect(Vector2 p, Vector2 p2, Vector2 q, Vector2 q2, Vector2& intersection) {
    constexpr float PARALLEL = 8 * std::numeric_limits<float>::denorm_min();
    intersection = {};
    const Vector2 r = p2 - p;
    const Vector2 s = q2 - q;
    const float crossing = Extensions::Cross(r, s);
    if (std::abs(crossing) < PARALLEL) return false;
    const float alongQ = Extensions::Cross(q - p, r) / crossing;
    const float alongP = Extensions::Cross(q - p, s) / crossing;
    // Written as a negation so that NaN is rejected too.
    if (!(alongQ >= 0 && alongQ <= 1 && alongP >= 0 && alongP <= 1)) return false;
    intersection = p + r * alongP;
    return true;
}

// One added turn suffices for angles within -pi to pi: from 3 to -3 is -6 + 2 pi, about 0.28.
float SMath::V2D::RadiansFromTo(float origin, float target) {
    const float turn = target - origin;
    return turn < 0 ? turn + 2 * PI : turn;
}

}  // namespace anvil

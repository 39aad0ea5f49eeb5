/*
 * Converts between Euler angles in degrees and quaternions, and builds, compares and blends
 * rotations. Euler and ToEuler must agree on the same axis order, or angles would not survive a
 * round trip.
 */
#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kDeg = 0.017453292519943295f;

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d < 0.f) d += 360.f;
    // Values just below a full turn snap to 0, so rounding noise does not show as nearly 360: -90
    // gives 270, and 359.99995 gives 0.
    if (d >= 360.f - 1e-4f) d = 0.f;
    return d;
}
} // namespace

namespace Quaternions {

Quaternion Euler(const Vector3& degrees) {
    const Quaternion qx = glm::angleAxis(degrees.x * kDeg, Vector3(1.f, 0.f, 0.f));
    const Quaternion qy = glm::angleAxis(degrees.y * kDeg, Vector3(0.f, 1.f, 0.f));
    const Quaternion qz = glm::angleAxis(degrees.z * kDeg, Vector3(0.f, 0.f, 1.f));
    // The rightmost factor acts on a vector first, hence Z, then X, then Y.
    return qy * qx * qz;
}

Vector3 ToEuler(const Quaternion& q) {
    // Inverse of R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; row 1 of column 2 is -sin(x).
    const float sx = std::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sx);
    float y = 0.f, z = 0.f;
    // Near 90 degrees of pitch, about 89.2 and up, the entries used here shrink towards zero and
    // the Y and Z turns share one axis, so they cannot be told apart.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put all the turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return Vector3(Wrap360(x / kDeg), Wrap360(y / kDeg), Wrap360(z / kDeg));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float len = glm::length(axis);
    if (len < 1e-12f) return identity();
    return glm::angleAxis(degrees * kDeg, axis / len);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const float len = glm::length(forward);
    if (len < 1e-12f) return identity();
    const Vector3 f = forward / len;
    // The order of the operands sets the handedness: up +Y crossed with forward +Z gives right +X.
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Up is parallel to forward: pick any perpendicular.
        r = glm::cross(std::abs(f.y) < 0.9f ? Vector3(0.f, 1.f, 0.f) : Vector3(1.f, 0.f, 0.f), f);
    }
    r = glm::normalize(r);
    // Recomputed from two perpendicular unit vectors, so the basis is orthonormal even when the
    // given up was tilted.
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign is dropped; the cap at 1 keeps acos from
    // returning NaN.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    return 2.f * std::acos(d) / kDeg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, std::clamp(t, 0.f, 1.f));
}

} // namespace Quaternions

#pragma once
// Vector and rotation types of the scene, on GLM, with the engine's conventions:
// +Z is forward, +Y is up, +X is right; Euler angles are degrees applied Z, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

namespace Vectors {
inline constexpr Vector3 zero{0.f, 0.f, 0.f};
inline constexpr Vector3 one{1.f, 1.f, 1.f};
inline constexpr Vector3 up{0.f, 1.f, 0.f};
inline constexpr Vector3 down{0.f, -1.f, 0.f};
inline constexpr Vector3 forward{0.f, 0.f, 1.f};
inline constexpr Vector3 back{0.f, 0.f, -1.f};
inline constexpr Vector3 right{1.f, 0.f, 0.f};
inline constexpr Vector3 left{-1.f, 0.f, 0.f};
} // namespace Vectors

namespace Quaternions {
inline Quaternion identity() { return Quaternion(1.f, 0.f, 0.f, 0.f); }
// Degrees, applied Z, then X, then Y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// Degrees in 0..360, the inverse of Euler.
Vector3 ToEuler(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// The rotation whose forward (+Z) is `forward` and whose up is as close to `up` as it can be;
// identity for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vectors::up);
// Angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);
// Shortest-path spherical blend with t clamped to 0..1.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
} // namespace Quaternions

/*
 * Picks random points with the engine's Random: one in a ring, one in a box.
 */
#include "library/VorVector3Ext.h"

#include "platform/engine/Random.h"

#include <numbers>

namespace VorLabs {

namespace {

float Uniform(float lo, float hi) { return Random::Range(lo, hi); }

} // namespace

Vector2 VorVector2::InsideUnitCircle(float minRadius, float maxRadius) {
    const float angle = Uniform(0.f, 2.f * std::numbers::pi_v<float>);
    const float radius = Uniform(minRadius, maxRadius);
    return Vector2(std::cos(angle) * radius, std::sin(angle) * radius);
}

// Extents are half sizes: centre 10 with extent 2 draws from 8 to 12 on that axis.
Vector3 VorRandomExt::RdmPos(const Vector3& center, const Vector3& extents) {
    // Separate statements fix the draw order, which constructor arguments would not.
    const float x = Uniform(center.x - extents.x, center.x + extents.x);
    const float y = Uniform(center.y - extents.y, center.y + extents.y);
    const float z = Uniform(center.z - extents.z, center.z + extents.z);
    return Vector3(x, y, z);
}

} // namespace VorLabs

/*
 * Generates the vertices of the basic shapes as plain triangle lists without an index buffer.
 * MakeMesh picks the builder: flat faces go through Quad, round sides through Lathe, which turns a
 * profile around the y axis, and the cylinder's ends through Disc. Each builder appends to the
 * same vector, so a shape can be put together from several parts.
 */
#include "platform/frontend/Meshes.h"

#include <cmath>
#include <numbers>

namespace frontend {

namespace {

// Steps around the axis, and latitude steps from pole to pole. kRings must stay even, because
// RoundBody splits it in half at the equator.
constexpr int kSegments = 24;
constexpr int kRings = 12;
constexpr float kTau = 2.f * std::numbers::pi_v<float>;

// The corners must follow the outline in order, since the quad is cut along the diagonal from a to
// c.
void Quad(std::vector<MeshVertex>& out, const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

void Cube(std::vector<MeshVertex>& out) {
    // Each face: its normal and two axes spanning it.
    const Vector3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    // In each row the cross product of the two axes is the normal, which winds the face
    // counter-clockwise seen from outside. Halving all three puts the corners at 0.5 from the
    // centre: for +x, c - u - v is (0.5, -0.5, 0.5).
    for (const auto& f : faces) {
        const Vector3 n = f[0], u = f[1] * 0.5f, v = f[2] * 0.5f, c = n * 0.5f;
        Quad(out, {c - u - v, n, {0, 0}}, {c + u - v, n, {1, 0}}, {c + u + v, n, {1, 1}}, {c - u + v, n, {0, 1}});
    }
}

// A surface of revolution around y: radius and height of each ring, from the bottom up.
void Lathe(std::vector<MeshVertex>& out, const std::vector<Vector2>& profile, const std::vector<Vector2>& normals) {
    // Each pair of neighbouring rings makes a band of 24 quads. Both vectors need the same length,
    // and at least two rings, or nothing is added.
    for (std::size_t r = 0; r + 1 < profile.size(); ++r) {
        for (int s = 0; s < kSegments; ++s) {
            const float a0 = kTau * static_cast<float>(s) / kSegments, a1 = kTau * static_cast<float>(s + 1) / kSegments;
            auto vertex = [&](std::size_t ring, float angle, float u) {
                const Vector2 p = profile[ring], n = normals[ring];
                const float cs = std::cos(angle), sn = std::sin(angle);
                return MeshVertex{{p.x * cs, p.y, p.x * sn}, glm::normalize(Vector3(n.x * cs, n.y, n.x * sn)),
                                  {u, static_cast<float>(ring) / static_cast<float>(profile.size() - 1)}};
            };
            // The last segment ends at u = 1 and not back at 0. Vertices are not shared, so the
            // texture closes at the seam without running backwards.
            const float u0 = static_cast<float>(s) / kSegments, u1 = static_cast<float>(s + 1) / kSegments;
            Quad(out, vertex(r, a0, u0), vertex(r + 1, a0, u0), vertex(r + 1, a1, u1), vertex(r, a1, u1));
        }
    }
}

void Disc(std::vector<MeshVertex>& out, float y, float radius, bool up) {
    const Vector3 n(0, up ? 1.f : -1.f, 0);
    for (int s = 0; s < kSegments; ++s) {
        const float a0 = kTau * static_cast<float>(s) / kSegments, a1 = kTau * static_cast<float>(s + 1) / kSegments;
        // The texture coordinates trace a circle inside the unit square: the centre is (0.5, 0.5)
        // and angle 0 lands on (1, 0.5).
        const MeshVertex c{{0, y, 0}, n, {0.5f, 0.5f}};
        const MeshVertex p0{{radius * std::cos(a0), y, radius * std::sin(a0)}, n, {0.5f + 0.5f * std::cos(a0), 0.5f + 0.5f * std::sin(a0)}};
        const MeshVertex p1{{radius * std::cos(a1), y, radius * std::sin(a1)}, n, {0.5f + 0.5f * std::cos(a1), 0.5f + 0.5f * std::sin(a1)}};
        out.insert(out.end(), {c, p0, p1});
    }
}

// A sphere of `radius` whose lower and upper halves sit `halfGap` below and above the centre
// (0 for a plain sphere, more for a capsule).
void RoundBody(std::vector<MeshVertex>& out, float radius, float halfGap) {
    std::vector<Vector2> profile, normals;
    const int half = kRings / 2;
    for (int side = 0; side < 2; ++side) {
        const float shift = side == 0 ? -halfGap : halfGap;
        // The equator, step 6, is pushed by both halves, which makes 14 rings. In a capsule the
        // two copies lie 2 * halfGap apart and the band between them is the straight wall; in a
        // sphere they coincide and that band has no height.
        for (int i = side == 0 ? 0 : half; i <= (side == 0 ? half : kRings); ++i) {
            const float a = std::numbers::pi_v<float> * (static_cast<float>(i) / kRings - 0.5f); // -90..90 degrees
            profile.push_back({radius * std::cos(a), radius * std::sin(a) + shift});
            normals.push_back({std::cos(a), std::sin(a)});
        }
    }
    Lathe(out, profile, normals);
}

} // namespace

// Names are matched exactly, case included, so "sphere" gives a cube.
Shape ShapeNamed(std::string_view name) {
    if (name == "Sphere") return Shape::Sphere;
    if (name == "Cylinder") return Shape::Cylinder;
    if (name == "Capsule") return Shape::Capsule;
    if (name == "Plane") return Shape::Plane;
    return Shape::Cube;
}

std::vector<MeshVertex> MakeMesh(Shape shape) {
    std::vector<MeshVertex> out;
    switch (shape) {
    case Shape::Cube: Cube(out); break;
    case Shape::Sphere: RoundBody(out, 0.5f, 0.f); break;
    case Shape::Cylinder:
        // The side has outward normals and the discs bring their own, so the rim is shaded as a
        // sharp edge.
        Lathe(out, {{0.5f, -0.5f}, {0.5f, 0.5f}}, {{1.f, 0.f}, {1.f, 0.f}});
        Disc(out, 0.5f, 0.5f, true);
        Disc(out, -0.5f, 0.5f, false);
        break;
    case Shape::Capsule: {
        // Scaled into the unit box: a sphere of radius 0.25 split by a gap of 0.5 is as wide as
        // tall in halves, so stretch x and z to make it 1 wide and 1 tall overall.
        RoundBody(out, 0.25f, 0.25f);
        // Before this the capsule spans 0.5 in x and z and 1 in y: the radius 0.25 plus the shift
        // 0.25 reaches 0.5 each way.
        for (MeshVertex& v : out) {
            v.position.x *= 2.f;
            v.position.z *= 2.f;
        }
        break;
    }
    case Shape::Plane: {
        const Vector3 n(0, 1, 0);
        Quad(out, {{-0.5f, 0, -0.5f}, n, {0, 0}}, {{-0.5f, 0, 0.5f}, n, {0, 1}}, {{0.5f, 0, 0.5f}, n, {1, 1}},
             {{0.5f, 0, -0.5f}, n, {1, 0}});
        break;
    }
    }
    return out;
}

} // namespace frontend

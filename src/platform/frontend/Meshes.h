#pragma once
// The shapes a mesh renderer can name, made once as triangle lists that fill a unit box
// ([-0.5, 0.5] on every axis; the plane lies flat at y = 0, facing up).
#include "platform/engine/Math.h"

#include <string_view>
#include <vector>

namespace frontend {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

enum class Shape { Cube, Sphere, Cylinder, Capsule, Plane };

// "Cube" for a name it does not know.
Shape ShapeNamed(std::string_view name);
std::vector<MeshVertex> MakeMesh(Shape shape);

} // namespace frontend

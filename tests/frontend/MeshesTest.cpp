/*
 * Builds the triangle list of each shape, measures its bounds from the vertices and compares them
 * with the expected box, then checks the name lookup and its fallback.
 */
#include "platform/frontend/Meshes.h"

#include <gtest/gtest.h>

#include <cmath>

using frontend::MakeMesh;
using frontend::Shape;

// Each shape fills the unit box exactly (a renderer's size is the shape's size), as whole
// triangles with unit normals.
TEST(Meshes, EveryShapeFillsTheUnitBox) {
    struct Case {
        Shape shape;
        const char* name;
        Vector3 low, high;
    };
    // The plane is flat, so both of its y bounds are 0.
    const Case cases[] = {
        {Shape::Cube, "Cube", Vector3(-0.5f), Vector3(0.5f)},
        {Shape::Sphere, "Sphere", Vector3(-0.5f), Vector3(0.5f)},
        {Shape::Cylinder, "Cylinder", Vector3(-0.5f), Vector3(0.5f)},
        {Shape::Capsule, "Capsule", Vector3(-0.5f), Vector3(0.5f)},
        {Shape::Plane, "Plane", Vector3(-0.5f, 0.f, -0.5f), Vector3(0.5f, 0.f, 0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frontend::ShapeNamed(c.name), c.shape);
        const auto vertices = MakeMesh(c.shape);
        ASSERT_FALSE(vertices.empty());
        EXPECT_EQ(vertices.size() % 3, 0u);
        // Starts inside out, so the first vertex replaces both corners.
        Vector3 low(1e9f), high(-1e9f);
        for (const auto& v : vertices) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
        }
        for (int axis = 0; axis < 3; ++axis) {
            // The round shapes pass only if they have vertices at their outermost points on each
            // axis; a coarse mesh that missed them would stay short of 0.5.
            EXPECT_NEAR(low[axis], c.low[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(high[axis], c.high[axis], 1e-4f) << "axis " << axis;
        }
    }
}

TEST(Meshes, AnUnknownShapeIsACube) { EXPECT_EQ(frontend::ShapeNamed("Teapot"), Shape::Cube); }

#pragma once
// Renderers as state: whether they draw; a trail keeps the points its object passed through in
// the last `time` seconds, and how often it was cleared (a pooled object clears its trail so it
// shows no streak from its old place). Headless, nothing is drawn; the desktop front end draws
// each mesh renderer as a simple shape and each trail as a strip.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"

#include <string>
#include <vector>

class Renderer : public Component {
public:
    ~Renderer() override;
    HATCH_FIELDS(Component, enabled)

    bool enabled = true;
    // Drawn: enabled and on an object active in the hierarchy.
    bool isVisible() const;
};

// A simple shape: "Cube", "Sphere", "Cylinder", "Capsule" or "Plane", each filling a unit box
// ([-0.5, 0.5] on every axis; the plane lies flat at y = 0), scaled by `size` and moved by `center`
// in the object's space, tinted by `color` and textured by the picture at `texture`, if any.
class MeshRenderer : public Renderer {
public:
    HATCH_FIELDS(Renderer, mesh, color, size, center, texture)

    std::string mesh = "Cube";
    Vector4 color{0.8f, 0.8f, 0.8f, 1.f};
    Vector3 size{1.f};
    Vector3 center{0.f};
    std::string texture; // a picture under the assets ("Sprites/Egg/TestEgg.png"); empty for none
};

class TrailRenderer : public Renderer {
public:
    TrailRenderer();
    ~TrailRenderer() override;
    HATCH_FIELDS(Renderer, time, minVertexDistance, startWidth, endWidth, startColor, endColor, emitting)

    float time = 5.f;               // seconds a point stays
    float minVertexDistance = 0.1f; // the object moves this far before a new point
    float startWidth = 0.3f;        // at the object
    float endWidth = 0.f;           // at the oldest point
    Vector4 startColor{1.f};
    Vector4 endColor{1.f, 1.f, 1.f, 0.f};
    bool emitting = true;

    struct Point {
        Vector3 position;
        float at; // game time it was left
    };
    // Oldest first; the object's own position is the newest.
    const std::vector<Point>& points() const { return points_; }
    void Clear() {
        ++clearCount_;
        points_.clear();
    }
    int clearCount() const { return clearCount_; }

    // Drops points older than `time` and, while emitting and drawn, adds the object's position
    // when it moved far enough from the last one.
    void Sample(float now);
    // Every trail, once a frame after the late updates.
    static void SampleAll(float now);

private:
    std::vector<Point> points_;
    int clearCount_ = 0;
};

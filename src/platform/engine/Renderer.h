#pragma once
// Renderers as state: whether they draw, and for trails how often they were cleared (a pooled
// object clears its trail so it shows no streak from its old place). Headless, nothing is drawn;
// the desktop front end draws each mesh renderer as a simple shape.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"

#include <string>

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
    void Clear() { ++clearCount_; }
    int clearCount() const { return clearCount_; }

private:
    int clearCount_ = 0;
};

#pragma once
// Renderers as state: whether they draw, and for trails how often they were cleared (a pooled
// object clears its trail so it shows no streak from its old place). Nothing is drawn.
#include "platform/engine/ComponentRegistry.h"

class Renderer : public Component {
public:
    ~Renderer() override;
    HATCH_FIELDS(Component, enabled)

    bool enabled = true;
    // Drawn: enabled and on an object active in the hierarchy.
    bool isVisible() const;
};

class MeshRenderer : public Renderer {};

class TrailRenderer : public Renderer {
public:
    void Clear() { ++clearCount_; }
    int clearCount() const { return clearCount_; }

private:
    int clearCount_ = 0;
};

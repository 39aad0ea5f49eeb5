/*
 * Registers the renderer components, decides when one counts as drawn, and records trail points. A
 * trail joins a shared list on construction and leaves it on destruction; the per-frame pass walks
 * that list and has each trail that sits on an object drop old points and then perhaps add a new
 * one.
 */
#include "platform/engine/Renderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <algorithm>

HATCH_REGISTER_COMPONENT(Renderer);

// Defined here so that code using the type also links its registration.
Renderer::~Renderer() = default;
HATCH_REGISTER_COMPONENT(MeshRenderer);
HATCH_REGISTER_COMPONENT(TrailRenderer);

bool Renderer::isVisible() const { return enabled && gameObject() != nullptr && gameObject()->activeInHierarchy(); }

namespace {
std::vector<TrailRenderer*>& Trails() {
    static std::vector<TrailRenderer*> trails;
    return trails;
}
} // namespace

TrailRenderer::TrailRenderer() { Trails().push_back(this); }

TrailRenderer::~TrailRenderer() { std::erase(Trails(), this); }

void TrailRenderer::Sample(float now) {
    std::erase_if(points_, [&](const Point& p) { return now - p.at > std::max(time, 0.f); });
    if (!emitting || !isVisible()) return;
    const Vector3 here = transform()->position();
    // With minVertexDistance 0.1 a move of 0.05 adds nothing; an empty trail takes its first point
    // at once.
    if (points_.empty() || glm::length(here - points_.back().position) >= std::max(minVertexDistance, 0.f))
        points_.push_back({here, now});
}

void TrailRenderer::SampleAll(float now) {
    const std::vector<TrailRenderer*> all = Trails(); // a trail may go while another samples
    for (TrailRenderer* t : all)
        if (std::find(Trails().begin(), Trails().end(), t) != Trails().end() && t->gameObject() != nullptr) t->Sample(now);
}

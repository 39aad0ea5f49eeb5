#include "platform/engine/Renderer.h"

HATCH_REGISTER_COMPONENT(Renderer);

// Defined here so that code using the type also links its registration.
Renderer::~Renderer() = default;
HATCH_REGISTER_COMPONENT(MeshRenderer);
HATCH_REGISTER_COMPONENT(TrailRenderer);

bool Renderer::isVisible() const { return enabled && gameObject() != nullptr && gameObject()->activeInHierarchy(); }

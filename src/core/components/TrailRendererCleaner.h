#pragma once
// Clears the object's trail whenever the component is disabled, so a pooled object shows no
// streak from its old place when it comes back.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Renderer.h"

namespace Utility {

class TrailRendererCleaner : public MonoBehaviour {
public:
    ~TrailRendererCleaner() override;

    Ref<TrailRenderer> trailRenderer;

    void Awake() override;
    void OnDisable() override;
};

} // namespace Utility

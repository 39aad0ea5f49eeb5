#pragma once
// A flat picture in the scene, as state: the path of the sprite it shows and whether it draws.
// Nothing is drawn; badges and icons set the path ("Sprites/Addition/Gold") and tests read it.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Renderer.h"

#include <string>

class SpriteRenderer : public Renderer {
public:
    HATCH_FIELDS(Renderer, sprite)
    ~SpriteRenderer() override;

    // The resource path of the sprite shown; empty for none.
    std::string sprite;
};

/*
 * Registers SpriteRenderer with the component registry and defines its destructor.
 */
#include "platform/engine/SpriteRenderer.h"

HATCH_REGISTER_COMPONENT(SpriteRenderer);

SpriteRenderer::~SpriteRenderer() = default;

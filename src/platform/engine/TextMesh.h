#pragma once
// Text in the scene, as state: the string shown and its colour-gradient preset. Nothing is drawn.
//
// A colour-gradient preset is an asset of four corner colours (RGBA, 0..1):
//   Fonts/Rare.json  {"topLeft": [1,1,1,1], "topRight": [1,1,1,1], "bottomLeft": [1,0.8,0,1], "bottomRight":
//   [1,0.8,0,1]}
// loaded with Resources::Load<ColorGradient>("Fonts/Rare"); missing corners stay white.
#include "platform/engine/AssetRef.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Object.h"

#include <string>

class ColorGradient final : public Object {
public:
    ColorGradient() = default;
    ~ColorGradient() override;

    Vector4 topLeft{1.f};
    Vector4 topRight{1.f};
    Vector4 bottomLeft{1.f};
    Vector4 bottomRight{1.f};
};

template <> struct FieldCodec<Ref<ColorGradient>> : AssetRefCodec<ColorGradient> {};

class TextMesh : public Behaviour {
public:
    HATCH_FIELDS(Behaviour, text, colorGradientPreset)
    ~TextMesh() override;

    std::string text;
    Ref<ColorGradient> colorGradientPreset;
};

#pragma once
// Colours as hexadecimal text: "#RRGGBBAA" or "#RRGGBB", upper case. Works with any colour type
// with r, g, b and a members in 0..1 (the engine's colours, or a GLM vec4).
#include <string>

class ColorExtension {
public:
    template <class C> static std::string ToHexString(const C& color) {
        return "#" + Channel(color.r) + Channel(color.g) + Channel(color.b) + Channel(color.a);
    }
    template <class C> static std::string ToHexStringWithoutAlpha(const C& color) {
        return "#" + Channel(color.r) + Channel(color.g) + Channel(color.b);
    }

private:
    // Limited to 0..1, times 255, rounded to the nearest integer with halves to even.
    static std::string Channel(float value);
};

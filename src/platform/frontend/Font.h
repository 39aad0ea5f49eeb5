#pragma once
// Text for the UI: one TrueType font baked once into an atlas (Latin-1, which covers the game's
// English and Portuguese texts; other characters show as "?"), laid out in pixels.
#include "platform/frontend/GlUtil.h"
#include "platform/engine/Math.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace frontend {

struct Glyph {
    Vector2 p0, p1;   // corners on screen, pixels
    Vector2 uv0, uv1; // corners in the atlas
};

class Font {
public:
    // Needs a current GL context; false (logged) when the file cannot be read.
    bool Load(const std::filesystem::path& ttf);
    void Release();
    bool loaded() const { return texture_ != 0; }
    GLuint texture() const { return texture_; }

    // The width of a line of UTF-8 text at `pixelSize`.
    float Measure(std::string_view utf8, float pixelSize) const;
    // The glyphs of a line with its top-left corner at `origin`.
    void Layout(std::string_view utf8, float pixelSize, Vector2 origin, std::vector<Glyph>& out) const;
    float lineHeight(float pixelSize) const { return pixelSize * 1.2f; }

private:
    struct Baked {
        float x0, y0, x1, y1, xoff, yoff, xadvance;
    };
    std::vector<Baked> chars_;
    GLuint texture_ = 0;
    float ascent_ = 0.f; // of the baked size, pixels
};

// Code points of UTF-8 text; bytes that do not form one come back as U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

} // namespace frontend

/*
 * Turns a TrueType file into one atlas texture and places UTF-8 text with it. Load bakes the
 * glyphs at a fixed size and keeps their boxes and advances; Measure and Layout decode the text
 * and scale those numbers to the wanted size. Both share the same lookup and advance, so a
 * measured width agrees with the laid-out line. Before a successful Load they give zero width and
 * no glyphs.
 */
#include "platform/frontend/Font.h"

#include "platform/lang/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

namespace frontend {

namespace {

// Other sizes are scaled from this one: text at 24 pixels uses a factor of 0.5.
constexpr float kBakedSize = 48.f;
constexpr int kAtlas = 1024;
constexpr int kFirst = 32;
constexpr int kCount = 224; // U+0020 .. U+00FF

} // namespace

// The lead byte tells how many continuation bytes follow, and each adds six bits. For C3 A9, extra
// is 1, the lead leaves 3, and (3 << 6) | 0x29 gives U+00E9. A bad or cut-off sequence yields one
// U+FFFD and advances a single byte, so C3 41 comes out as U+FFFD and then "A".
std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            if (extra != 0) {
                out.push_back(U'\uFFFD');
                ++i;
                continue;
            }
        }
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((n & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool Font::Load(const std::filesystem::path& ttf) {
    std::ifstream in(ttf, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // A file that cannot be opened reads as no bytes, so it ends in the same error as a malformed
    // font.
    if (bytes.empty() || stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)) == 0) {
        Debug::LogError("The UI font " + ttf.string() + " cannot be read; texts are not drawn");
        return false;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, kBakedSize);
    std::vector<unsigned char> atlas(static_cast<std::size_t>(kAtlas) * kAtlas);
    std::vector<stbtt_bakedchar> baked(kCount);
    stbtt_BakeFontBitmap(bytes.data(), 0, kBakedSize, atlas.data(), kAtlas, kAtlas, kFirst, kCount, baked.data());
    chars_.clear();
    // Pushed in code point order, so the entry for character c sits at index c - kFirst.
    for (const stbtt_bakedchar& b : baked)
        chars_.push_back({static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.x1),
                          static_cast<float>(b.y1), b.xoff, b.yoff, b.xadvance});
    // Stored as alpha with white colour, so the UI shader tints it like any picture.
    std::vector<unsigned char> rgba(atlas.size() * 4);
    for (std::size_t i = 0; i < atlas.size(); ++i) {
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
        rgba[i * 4 + 3] = atlas[i];
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The texture has no mipmaps, and GL's default minifying filter would need them for it to be
    // complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlas, kAtlas, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return true;
}

// Needs the GL context still current. Zeroing the name makes a second call harmless and loaded()
// false.
void Font::Release() {
    if (texture_ != 0) glDeleteTextures(1, &texture_);
    texture_ = 0;
}

float Font::Measure(std::string_view utf8, float pixelSize) const {
    if (chars_.empty()) return 0.f;
    const float k = pixelSize / kBakedSize;
    float w = 0.f;
    for (char32_t c : DecodeUtf8(utf8)) {
        // Characters outside the baked range, control characters such as a newline included, take
        // the "?" entry at index 31.
        const std::size_t index = c >= kFirst && c < kFirst + kCount ? c - kFirst : '?' - kFirst;
        w += chars_[index].xadvance * k;
    }
    return w;
}

void Font::Layout(std::string_view utf8, float pixelSize, Vector2 origin, std::vector<Glyph>& out) const {
    if (chars_.empty()) return;
    const float k = pixelSize / kBakedSize;
    float x = origin.x;
    // The baked yoff counts from the baseline, so the ascent moves the line down until its top
    // meets origin.y.
    const float baseline = origin.y + ascent_ * k;
    for (char32_t c : DecodeUtf8(utf8)) {
        const std::size_t index = c >= kFirst && c < kFirst + kCount ? c - kFirst : '?' - kFirst;
        const Baked& b = chars_[index];
        const Vector2 p0(x + b.xoff * k, baseline + b.yoff * k);
        const Vector2 p1 = p0 + Vector2(b.x1 - b.x0, b.y1 - b.y0) * k;
        // Glyphs are appended and what out already holds stays. Atlas pixels become texture
        // coordinates by dividing by 1024, so x0 = 256 gives 0.25.
        out.push_back({p0, p1, {b.x0 / kAtlas, b.y0 / kAtlas}, {b.x1 / kAtlas, b.y1 / kAtlas}});
        x += b.xadvance * k;
    }
}

} // namespace frontend

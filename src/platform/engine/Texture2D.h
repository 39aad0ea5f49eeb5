#pragma once
// A texture in memory: width, height and RGBA8 pixels, row by row from the top.
// The format is recorded for game code that asks for it; pixels are always kept as RGBA8.
#include <cstdint>
#include <string>
#include <vector>

// Format numbers as game code knows them.
enum class TextureFormat : int { RGB24 = 3, RGBA32 = 4, ETC_RGB4 = 34 };

class Texture2D {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::string name;

    // Decodes PNG or JPEG bytes and takes their size and pixels. Bytes that do not decode give
    // false and leave the texture as it was.
    bool LoadImage(const std::vector<std::uint8_t>& bytes);

private:
    int width_;
    int height_;
    TextureFormat format_;
    bool mipChain_;
    std::vector<std::uint8_t> pixels_;
};

/*
 * Sizes a zeroed RGBA8 buffer, or fills it by decoding an image in memory with stb_image.
 */
#include "platform/engine/Texture2D.h"

#include <algorithm>
#include <climits>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

// The buffer is sized from the clamped members, so width_ and height_ must stay declared before
// pixels_.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format), mipChain_(mipChain),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0) {}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return false;
    int w = 0;
    int h = 0;
    int channels = 0;
    // The last argument makes stb return four channels whatever the file holds, which the size
    // below relies on.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (data == nullptr) return false;
    const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u;
    pixels_.assign(data, data + size);
    stbi_image_free(data);
    width_ = w;
    height_ = h;
    return true;
}

/*
 * Registers the loader that turns sound files into AudioClip objects, and builds clips made by
 * code. For a .wav file the loader walks the RIFF chunks to work out the length; other formats get
 * 0. No samples are decoded or kept, only the name, length and file path.
 */
#include "platform/engine/AudioClip.h"

#include "platform/engine/Resources.h"
#include "platform/lang/Log.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace {

std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Seconds of sound in a RIFF/WAVE file; 0 when the header cannot be read.
float WavLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return 0.f;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) return 0.f;
    // Stays 0 until a "fmt " chunk is read, so a "data" chunk that comes first gives length 0
    // instead of a division by zero.
    std::uint32_t byteRate = 0;
    std::array<unsigned char, 8> chunk{};
    while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        const std::uint32_t size = Le32(chunk.data() + 4);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0 && size >= 16) {
            std::array<unsigned char, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return 0.f;
            byteRate = Le32(fmt.data() + 8);
            // Skips what is left of the chunk after the 16 bytes read, plus the pad byte that RIFF
            // puts after an odd size: 18 skips 2, and 17 skips 1 + 1.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1u)), std::ios::cur);
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            // Uses the size stated in the chunk header without reading the samples: 176400 bytes
            // at 88200 bytes per second give 2 seconds.
            return byteRate > 0 ? static_cast<float>(static_cast<double>(size) / byteRate) : 0.f;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
        }
    }
    return 0.f;
}

// The value itself carries nothing; the work is the registration done while it is initialised,
// before any load is asked for.
const bool kLoaderRegistered = [] {
    Resources::RegisterLoader<AudioClip>(
        {".wav", ".ogg", ".mp3"}, [](const std::filesystem::path& file, std::string_view path) -> std::unique_ptr<Object> {
            const float length = file.extension() == ".wav" ? WavLength(file) : 0.f;
            // The clip is named after the last path segment: "Sound/button_click" becomes
            // "button_click".
            const auto slash = path.rfind('/');
            std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
            auto clip = std::make_unique<AudioClip>(std::move(name), length);
            clip->SetFile(file.string());
            return clip;
        });
    return true;
}();

} // namespace

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
    return std::make_unique<AudioClip>(std::move(name), lengthSeconds);
}

// A negative length or NaN fails the comparison and is stored as 0, the value for an unknown
// length.
AudioClip::AudioClip(std::string name, float lengthSeconds) : length_(lengthSeconds > 0.f ? lengthSeconds : 0.f) {
    (void)kLoaderRegistered;
    SetName(std::move(name));
}

AudioClip::~AudioClip() = default;

#pragma once
// A sound asset: "Sound/button_click" loads Sound/button_click.wav (or .ogg, .mp3) under the
// resource root. The stand-in keeps its name and length; the length is read from a WAV header
// and is 0 (unknown) for other formats. Scene fields name clips as {"asset": "Sound/..."}.
#include "platform/engine/AssetRef.h"
#include "platform/engine/Object.h"

#include <memory>
#include <string>

class AudioClip final : public Object {
public:
    // A clip made by code (tests, generated sounds); length in seconds.
    static std::unique_ptr<AudioClip> Create(std::string name, float lengthSeconds);

    AudioClip(std::string name, float lengthSeconds);
    ~AudioClip() override;

    float length() const { return length_; }
    // The file it was loaded from; empty for a clip made by code.
    const std::string& file() const { return file_; }
    void SetFile(std::string file) { file_ = std::move(file); }

private:
    std::string file_;
    float length_ = 0.f;
};

template <> struct FieldCodec<Ref<AudioClip>> : AssetRefCodec<AudioClip> {};

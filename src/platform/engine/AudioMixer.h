#pragma once
// Audio mixers and their groups, as state: a source names the group it plays through, and a
// mixer keeps the values of its exposed parameters ("MusicVolume" ...). Nothing is mixed.
// A mixer asset is a ".mixer" file holding {"groups": ["Music", "Sfx"]}; scene fields name a
// mixer as {"asset": "Audio/Main"} and a group as {"asset": "Audio/Main", "group": "Music"}.
#include "platform/engine/AssetRef.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioMixer;

class AudioMixerGroup final : public Object {
public:
    AudioMixerGroup(std::string name, AudioMixer* mixer);
    ~AudioMixerGroup() override;
    AudioMixer* audioMixer() const { return mixer_; }

private:
    AudioMixer* mixer_;
};

class AudioMixer final : public Object {
public:
    // A mixer with a "Master" group and the named groups under it.
    explicit AudioMixer(std::string name, const std::vector<std::string>& groupNames = {});
    ~AudioMixer() override;

    // Groups whose name contains subPath ("" gives all), Master first.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    AudioMixerGroup* FindGroup(std::string_view name) const;

    // Exposed parameters: SetFloat makes the parameter known; GetFloat is false for one never set.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    bool ClearFloat(std::string_view name);

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, float, std::less<>> params_;
};

template <> struct FieldCodec<Ref<AudioMixer>> : AssetRefCodec<AudioMixer> {};

template <> struct FieldCodec<Ref<AudioMixerGroup>> {
    static const char* kind() { return "reference ({\"asset\": mixer path, \"group\": name})"; }
    static Json Write(const Ref<AudioMixerGroup>& r, FieldWriteContext& ctx) {
        AudioMixerGroup* g = r.get();
        return g != nullptr ? ctx.EncodeRef(g) : Json(nullptr);
    }
    static bool Read(const Json& j, Ref<AudioMixerGroup>& r, FieldReadContext& ctx);
};

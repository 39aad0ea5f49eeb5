/*
 * Loads .mixer files into AudioMixer objects, resolves scene fields that name a mixer group, and
 * keeps each mixer's groups and parameter values. The loader passes the listed group names to the
 * constructor, which creates the groups; the field codec then loads the mixer and looks a group up
 * by name. Groups are fixed after construction, while parameters come and go through the float
 * calls.
 */
#include "platform/engine/AudioMixer.h"

#include "platform/lang/Log.h"

#include <fstream>
#include <sstream>

namespace {

const bool kLoaderRegistered = [] {
    Resources::RegisterLoader<AudioMixer>(
        {".mixer"}, [](const std::filesystem::path& file, std::string_view path) -> std::unique_ptr<Object> {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            std::vector<std::string> groups;
            // Malformed content is thrown as an exception so that syntax errors and wrong shapes
            // share one exit: a logged error and no mixer, rather than one with half its groups.
            try {
                const Json j = JsonUtil::Parse(text.str());
                const Json* list = JsonUtil::FindMember(j, "groups");
                if (list == nullptr || !list->is_array()) throw FormatException("no \"groups\" list");
                for (const Json& g : *list) {
                    if (!g.is_string()) throw FormatException("a group name is not a string");
                    groups.push_back(g.get<std::string>());
                }
            } catch (const std::exception& e) {
                Debug::LogError("Audio mixer " + std::string(path) + ": " + e.what());
                return nullptr;
            }
            const auto slash = path.rfind('/');
            return std::make_unique<AudioMixer>(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)),
                                                groups);
        });
    return true;
}();

} // namespace

// False means the JSON has the wrong shape. A well-formed reference to something absent still
// returns true, with an empty reference and a warning, so loading can go on.
bool FieldCodec<Ref<AudioMixerGroup>>::Read(const Json& j, Ref<AudioMixerGroup>& r, FieldReadContext& ctx) {
    if (j.is_null()) {
        r = nullptr;
        return true;
    }
    if (!j.is_object()) return false;
    const auto a = j.find("asset");
    if (a == j.end()) {
        // The cast gives nullptr when the reference resolves to an object of another type.
        r = dynamic_cast<AudioMixerGroup*>(ctx.ResolveRef(j));
        return true;
    }
    const auto g = j.find("group");
    if (!a->is_string() || (g != j.end() && !g->is_string())) return false;
    AudioMixer* mixer = Resources::Load<AudioMixer>(a->get<std::string>());
    // The group may be left out: {"asset": "Audio/Main"} alone selects that mixer's Master group.
    const std::string group = g != j.end() ? g->get<std::string>() : "Master";
    r = mixer != nullptr ? mixer->FindGroup(group) : nullptr;
    if (r.get() == nullptr)
        Debug::LogWarning("missing audio mixer group \"" + group + "\" in \"" + a->get<std::string>() + "\"");
    return true;
}

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixer* mixer) : mixer_(mixer) { SetName(std::move(name)); }
AudioMixerGroup::~AudioMixerGroup() = default;
AudioMixer::~AudioMixer() = default;

AudioMixer::AudioMixer(std::string name, const std::vector<std::string>& groupNames) {
    (void)kLoaderRegistered;
    SetName(std::move(name));
    // Master is created first, which gives it the first place in search results. A "Master" in the
    // list is skipped so it doesn't appear twice; other repeats are kept, and FindGroup returns
    // the earliest.
    groups_.push_back(std::make_unique<AudioMixerGroup>("Master", this));
    for (const std::string& g : groupNames)
        if (g != "Master") groups_.push_back(std::make_unique<AudioMixerGroup>(g, this));
}

// A case-sensitive substring match: "us" finds "Music", and an empty subPath matches every name.
// The mixer owns the groups, so the pointers are good only while it lives.
std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> out;
    for (const auto& g : groups_)
        if (g->name().find(subPath) != std::string::npos) out.push_back(g.get());
    return out;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_)
        if (g->name() == name) return g.get();
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    // The map's transparent comparison lets the lookup use the string_view directly; a std::string
    // is built only for a new parameter.
    auto it = params_.find(name);
    if (it == params_.end()) params_.emplace(std::string(name), value);
    else it->second = value;
    return true;
}

// value is left untouched when the parameter is unknown, so a caller's default survives.
bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const auto it = params_.find(name);
    if (it == params_.end()) return false;
    value = it->second;
    return true;
}

// Makes the parameter unknown again, as if never set; false means there was nothing to remove.
bool AudioMixer::ClearFloat(std::string_view name) {
    const auto it = params_.find(name);
    if (it == params_.end()) return false;
    params_.erase(it);
    return true;
}

/*
 * Registers a loader that turns .json files into ColorGradient assets, and registers the TextMesh
 * component. The loader parses the file, reads the four corners through ReadColor and names the
 * asset after the last part of its path.
 */
#include "platform/engine/TextMesh.h"

#include "platform/engine/Resources.h"
#include "platform/lang/Json.h"
#include "platform/lang/Log.h"

#include <fstream>
#include <sstream>

HATCH_REGISTER_COMPONENT(TextMesh);

namespace {

// A missing key counts as success and leaves out as it was, which is how a corner keeps its white
// default. False means the key is there but is not an array of exactly four numbers.
bool ReadColor(const Json& j, const char* name, Vector4& out) {
    const auto it = j.find(name);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        const Json& e = (*it)[static_cast<std::size_t>(i)];
        if (!e.is_number()) return false;
        out[i] = e.get<float>();
    }
    return true;
}

// The lambda runs while this file's statics are initialised; the bool exists only to trigger it.
const bool kLoaderRegistered = [] {
    Resources::RegisterLoader<ColorGradient>(
        {".json"}, [](const std::filesystem::path& file, std::string_view path) -> std::unique_ptr<Object> {
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            std::string error;
            const auto json = JsonUtil::TryParse(text.str(), &error);
            auto gradient = std::make_unique<ColorGradient>();
            if (!json || !json->is_object() || !ReadColor(*json, "topLeft", gradient->topLeft) ||
                !ReadColor(*json, "topRight", gradient->topRight) ||
                !ReadColor(*json, "bottomLeft", gradient->bottomLeft) ||
                !ReadColor(*json, "bottomRight", gradient->bottomRight)) {
                Debug::LogError("ColorGradient: \"" + std::string(path) + "\" is not a colour gradient " +
                                error);
                return nullptr;
            }
            const auto slash = path.rfind('/');
            // The path "Fonts/Rare" gives the name "Rare"; a path without a slash is used whole.
            gradient->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
            return gradient;
        });
    return true;
}();

} // namespace

ColorGradient::~ColorGradient() {
    (void)kLoaderRegistered;
}

TextMesh::~TextMesh() = default;

#include "config/ConfigManager.h"

#include "platform/engine/Resources.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Json.h"

#include <mutex>
#include <string_view>
#include <utility>

namespace cfg {
namespace {

struct Source {
    std::mutex mutex;
    ConfigManager::TextLoader loader;
};

Source& TheSource() {
    static Source source;
    return source;
}

ConfigManager::TextLoader CurrentLoader() {
    Source& s = TheSource();
    std::lock_guard lock(s.mutex);
    return s.loader;
}

// Whether arrays and objects nest deeper than maxDepth, by the brackets alone: a plain parse after
// it needs no callback per value.
bool NestedTooDeep(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        const char c = *p++;
        if (c == '"') {
            // A bracket inside a text is no nesting; an escaped quote does not end it.
            while (p != end && *p != '"') p += *p == '\\' && p + 1 != end ? 2 : 1;
            if (p != end) ++p;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

} // namespace

ConfigManager::ConfigManager() : _tables(&ConfigManager::Loader) {}

nlohmann::json ConfigManager::Loader(const std::string& fileName) {
    const TextLoader loader = CurrentLoader();
    const std::optional<std::string> text = loader ? loader(fileName) : ReadTextFromAssets(fileName);
    if (!text) throw IOException("Config table not found: Configs/" + fileName);
    // Deeper nesting than any table has is refused before anything walks (or copies) it.
    if (NestedTooDeep(*text, JsonUtil::MaxDepth))
        throw FormatException("Config table Configs/" + fileName + " is nested deeper than " +
                              std::to_string(JsonUtil::MaxDepth) + " levels");
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        // The reader's message quotes the bad text: keep it short.
        std::string what = e.what();
        if (what.size() > JsonUtil::MaxErrorLength) what = what.substr(0, JsonUtil::MaxErrorLength) + "...";
        throw FormatException("Config table Configs/" + fileName + " is not valid JSON: " + what);
    }
}

std::optional<std::string> ConfigManager::CheckAtStartup() {
    try {
        inst();
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what());
    } catch (...) {
        return std::string("unknown error");
    }
}

void ConfigManager::SetTextLoader(TextLoader loader) {
    Source& s = TheSource();
    std::lock_guard lock(s.mutex);
    s.loader = std::move(loader);
}

std::optional<std::string> ConfigManager::ReadTextFromAssets(const std::string& fileName) {
    const TextAsset* asset = Resources::Load<TextAsset>("Configs/" + fileName);
    if (asset == nullptr) return std::nullopt;
    return asset->text();
}

} // namespace cfg

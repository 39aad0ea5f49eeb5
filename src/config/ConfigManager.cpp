#include "config/ConfigManager.h"

#include "platform/engine/Resources.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Json.h"

#include <mutex>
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

} // namespace

ConfigManager::ConfigManager() : _tables(&ConfigManager::Loader) {}

nlohmann::json ConfigManager::Loader(const std::string& fileName) {
    const TextLoader loader = CurrentLoader();
    const std::optional<std::string> text = loader ? loader(fileName) : ReadTextFromAssets(fileName);
    if (!text) throw IOException("Config table not found: Configs/" + fileName);
    // Deeper nesting than any table has is refused before anything walks (or copies) it.
    const auto depthGuard = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        // depth counts the arrays and objects already open.
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= static_cast<int>(JsonUtil::MaxDepth))
            throw FormatException("Config table Configs/" + fileName + " is nested deeper than " +
                                  std::to_string(JsonUtil::MaxDepth) + " levels");
        return true;
    };
    try {
        return nlohmann::json::parse(*text, depthGuard);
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

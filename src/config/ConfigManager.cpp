#include "config/ConfigManager.h"

#include "platform/engine/Resources.h"
#include "platform/lang/Exceptions.h"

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
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        throw FormatException("Config table Configs/" + fileName + " is not valid JSON: " + e.what());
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

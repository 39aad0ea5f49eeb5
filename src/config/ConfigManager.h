#pragma once
// The design data, loaded all at once on the first read of ConfigManager::inst() and never again.
// A failed load is kept: every later read of inst() raises the same error without loading again.
//
// Where the text of a table comes from can be changed before that first read:
//   ConfigManager::SetTextLoader([](const std::string& name) { return texts.at(name); });  // tests
//   ConfigManager::SetAssetsRoot("/opt/hatchworks/assets");   // reads <root>/Configs/<name>.json
#include "config/Tables.h"
#include "library/SingletonBase.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace cfg {

class ConfigManager : public VorLabs::SingletonBase<ConfigManager> {
public:
    // The whole text of a table file by its name ("tbegg"); none when there is no such file.
    using TextLoader = std::function<std::optional<std::string>(const std::string& fileName)>;

    const cfg::Tables& Tables() const { return _tables; }

    // The parse of table file fileName. Raises IOException naming the file when it is missing and
    // FormatException naming it when the text is not JSON.
    static nlohmann::json Loader(const std::string& fileName);

    // Replaces where the texts come from; an empty loader restores reading from the assets folder.
    static void SetTextLoader(TextLoader loader);
    // The folder holding "Configs/"; by default the repository's assets in a development build,
    // else "assets" beside the working directory.
    static void SetAssetsRoot(std::filesystem::path root);
    static std::filesystem::path AssetsRoot();
    // The default source: <assets root>/Configs/<fileName>.json.
    static std::optional<std::string> ReadTextFromAssets(const std::string& fileName);

private:
    friend class VorLabs::SingletonBase<ConfigManager>;
    ConfigManager();

    cfg::Tables _tables;
};

} // namespace cfg

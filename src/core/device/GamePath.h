/*
 * Holds path strings in three groups: compile-time constants, public strings that code may replace
 * at run time, and private ones that Init fills and callers read through getters. Those getters
 * return empty strings until Init has run. They return references to the stored strings, so
 * running Init again changes what an earlier reference shows.
 */
#pragma once
// Folder names and resource paths of the game.
#include <string>

class GamePath {
public:
    // Everything here is static, so no instance can be made.
    GamePath() = delete;

    // The folder constants end in a slash, so a name can be appended directly; SFX_LINK_POINT
    // names a single resource and has none.
    static constexpr const char* SOUND = "Sound/";
    static constexpr const char* LANGUE = "Langue/";
    static constexpr const char* SFX_LINK_POINT = "Sound/OneLine/link_point";
    static constexpr const char* GAMEPLAY_SOUND_DIR = "Sound/gameplay/";
    static constexpr const char* SUDOKU_PREFABS_DIR = "Prefabs/Sudoku/";
    static constexpr const char* COMMON_EFFECT_DIR = "Prefabs/Common/";
    static constexpr const char* PREFAB_DIR = "Prefabs/";
    static constexpr const char* LIVE = "Live/";
    static constexpr const char* DATA_DIR = "RRFC/";
    static constexpr const char* BRIEF_DIR = "Brief/";
    static constexpr const char* ILLUSTRATION = "Illustrate/";
    static constexpr const char* BUNDLE_DIR = "Bundle/";

    // These strings are not const, and Init leaves them alone: they keep their defaults until
    // other code assigns them.
    static inline std::string RMT_RES_ROOT = "https://res.hatchworks.invalid/img/";
    static inline std::string IMG_RES_ROOT_URL;
    // The default is not empty, so an empty() test does not tell whether a real address has been
    // set.
    static inline std::string API_ROOT_URL = "undefine";
    static inline std::string NAME_MY_PICTURE_FILE = "mjp";
    static inline std::string ILLUSTRATION_URL_ROOT;
    static inline std::string STORY_TXT_ROOT_URL;

    // Fills the paths below; `editor` picks the editor's resource folder.
    static void Init(bool editor);

    // The engine's streaming assets path as it was when Init ran, stored with no slash added.
    static const std::string& Release() { return release_; }
    static const std::string& EditorGameResources() { return editorGameResources_; }
    static const std::string& ReleaseGameResources() { return releaseGameResources_; }
    static const std::string& StremingAssets() { return stremingAssets_; }
    // Equal to EditorGameResources() or ReleaseGameResources(), depending on the flag given to
    // Init.
    static const std::string& Assets() { return assets_; }
    // A bare relative folder, not placed under Assets() as Prefabs() and Bundle() are.
    static const std::string& UI() { return ui_; }
    static const std::string& Prefabs() { return prefabs_; }
    static const std::string& Fx() { return fx_; }
    static const std::string& Bundle() { return bundle_; }
    static const std::string& Xml() { return xml_; }
    static const std::string& PathData() { return pathData_; }

    // "ui://<package>/<resource>"
    static std::string GetUiResUrl(const std::string& packageName, const std::string& resName);
    // "<base>#<resource>"
    static std::string GetUiExternalUrl(const std::string& basePath, const std::string& resName);

private:
    // Inline static members share one copy across all files that include the header, so a single
    // Init serves the whole program.
    static inline std::string release_;
    static inline std::string editorGameResources_;
    static inline std::string releaseGameResources_;
    static inline std::string stremingAssets_;
    static inline std::string assets_;
    static inline std::string ui_;
    static inline std::string prefabs_;
    static inline std::string fx_;
    static inline std::string bundle_;
    static inline std::string xml_;
    static inline std::string pathData_;
};

/*
 * Fills the game's path strings from a resource folder chosen at start-up and formats the two
 * kinds of UI address.
 */
#include "core/device/GamePath.h"

#include "platform/engine/Application.h"
#include "platform/lang/Format.h"

void GamePath::Init(bool editor) {
    release_ = Application::streamingAssetsPath();
    editorGameResources_ = "Assets/Resources/";
    releaseGameResources_ = "assets/resources/";
    stremingAssets_ = "Assets/StreamingAssets/";
    assets_ = editor ? editorGameResources_ : releaseGameResources_;
    ui_ = "Ui/";
    // The paths from here on build on one another, so their order matters. With editor true,
    // pathData_ ends as "Assets/Resources/bundle/pathdata/".
    prefabs_ = assets_ + "Prefabs/";
    fx_ = prefabs_ + "fx/";
    bundle_ = assets_ + "bundle/";
    xml_ = bundle_ + "xmls/";
    pathData_ = bundle_ + "pathdata/";
}

std::string GamePath::GetUiResUrl(const std::string& packageName, const std::string& resName) {
    return Format("ui://{0}/{1}", packageName, resName);
}

std::string GamePath::GetUiExternalUrl(const std::string& basePath, const std::string& resName) {
    return Format("{0}#{1}", basePath, resName);
}

/*
 * Turns package names into lower-case bundle paths, loads the bundles and maps their names back to
 * package names. Names registered through AppendSpecialKey and AddFoceSyncPack affect only the
 * lookups and loads made after them.
 */
#include "ui/framework/UIABandleProxy.h"

#include "library/AsyncABLoader.h"
#include "library/VorStringExtend.h"
#include "platform/engine/AssetBundle.h"

#include <algorithm>
#include <cctype>

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
} // namespace

void UIABandleProxy::AppendSpecialKey(const std::string& pkName) {
    std::string lower = pkName;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // emplace keeps the first entry, so a second name with the same lower-case form is ignored:
    // after "MainHud", "MAINHUD" changes nothing.
    _dictAbName2PackName.emplace(lower, pkName);
}

void UIABandleProxy::AddFoceSyncPack(const std::string& packName) {
    if (!Contains(_lstFoceSyncPack, packName)) _lstFoceSyncPack.push_back(packName);
}

void UIABandleProxy::LoadBandle(const std::string& packageName, const UITool::OnBandleLoaded& onBandleLoaded) {
    std::string lower = packageName;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Matched in the caller's own case, so the list must hold the name exactly as it is passed
    // here.
    const bool sync = Contains(_lstFoceSyncPack, packageName);
    VorLabs::AsyncABLoader::Load(
        UITool::UI_DIR + lower,
        VorLabs::AsyncABLoader::calleeStrAB2Void(
            [this, onBandleLoaded](const std::string&, const std::shared_ptr<AssetBundle>& bundle) {
                if (bundle) onBandleLoaded.SafeInvoke(bundle.get(), AbName2PackName(bundle->name()));
            }),
        sync);
}

std::string UIABandleProxy::AbName2PackName(const std::string& abName) const {
    // Keys are lower case, so a name with capitals never matches and takes the ToUpper1st route.
    if (auto it = _dictAbName2PackName.find(abName); it != _dictAbName2PackName.end()) return it->second;
    return VorLabs::VorStringExtend::ToUpper1st(abName);
}

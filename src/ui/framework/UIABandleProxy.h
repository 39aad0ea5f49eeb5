#pragma once
// The asset-bundle source of packages; present, not connected in this game (no package is in
// bundle mode), but it loads a package's bundle from the UI folder of the streaming assets.
#include "library/SingletonBase.h"
#include "ui/framework/UITool.h"

#include <map>
#include <string>
#include <vector>

class UIABandleProxy : public VorLabs::SingletonBase<UIABandleProxy> {
public:
    void Init() {}
    void AppendSpecialKey(const std::string& pkName);
    void AddFoceSyncPack(const std::string& packName);
    bool UseBandleMode(const std::string&) const { return false; }
    void InitSpecialKey() {}
    std::string AbName2PackName(const std::string& abName) const;
    // Loads "UI/" + the lower-case name through the bundle loader (at once for the packages of the
    // force-sync list) and hands a bundle that arrives on with its package name.
    void LoadBandle(const std::string& packageName, const UITool::OnBandleLoaded& onBandleLoaded);

private:
    friend class VorLabs::SingletonBase<UIABandleProxy>;
    UIABandleProxy() = default;
    std::map<std::string, std::string> _dictAbName2PackName;
    std::vector<std::string> _lstFoceSyncPack;
};

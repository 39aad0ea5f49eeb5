#pragma once
// The facade game code calls: deploy the configuration, load a scene, ask whether it can show,
// show it with a close callback, show or hide banners.
#include "ads/core/AdCfg.h"
#include "ads/core/INative.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class ADTrader {
public:
    static ADTrader& inst();

    void InitAd() { hasInit = true; }
    // Parses, formats, starts the network and builds the registries. A text that is not a usable
    // document is logged and leaves the layer without scenes; false then, or when the deployment
    // stopped at a repeated code.
    bool Deploy(const std::string& cfgJson);
    // The same steps handed one by one to the host's pipeline invoker, then calleeClose. Without
    // an invoker (the game installs none) the call is logged and refused: false, nothing runs.
    bool DeployAsync(const std::string& cfgJson, std::function<void()> calleeClose);
    void InitMobs();
    void SetMaxSdkUserId(const std::string&) {}

    void Load(const std::string& sceneName);
    // Ignores the ads-disabled switch.
    bool IsAvaiable(const std::string& name) const;
    bool IsAvaiable(const std::string& name, bool checkNoAds) const;
    // Each returns whether the scene took the show (a missing scene or one the switch holds back
    // does not, and then no callback is called).
    bool Show(const std::string& sceneName);
    bool Show(const std::string& sceneName, std::function<void()> calleeClose);
    bool Show(const std::string& sceneName, std::function<void(bool)> calleeVideoClose);
    // The scene's native ad, or none (also under the ads-disabled switch); nothing for a missing scene.
    void ShowNative(const std::string& sceneName, const std::function<void(std::shared_ptr<Ad::INativeWrapper>)>& calleeShowNative);
    void ShowBanner(const std::string& sceneName);
    void HideBanner(const std::string& sceneName);
    void ShowCollapsibleBanner(const std::string& sceneName);
    void HideCollapsibleBanner(const std::string& sceneName);

    bool hasInit = false;
    const std::optional<Ad::AdCfg>& cfgAd() const { return _cfgAd; }

    void ResetForTests();

private:
    ADTrader() = default;
    std::optional<Ad::AdCfg> _cfgAd;
    std::string _strCacheTest;
};

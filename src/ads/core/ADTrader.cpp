/*
 * Turns the game's calls into work on the scene and unit registries. Deployment keeps the text,
 * parses it, formats the records, starts the network and last builds the registries, either in one
 * go or as steps given to the pipeline invoker. The steps share their result through _cfgAd, so
 * their order matters. Scene calls look the scene up by name each time and keep no pointer to it,
 * while banner calls skip the scenes and walk the unit registry.
 */
#include "ads/core/ADTrader.h"

#include "ads/core/ADGroup.h"
#include "ads/core/ADSceneBase.h"
#include "ads/core/ADUnitBase.h"
#include "ads/core/ADUtil.h"
#include "ads/core/IBanner.h"
#include "ads/core/VuvAdBroker.h"
#include "platform/lang/Log.h"

using namespace Ad;

ADTrader& ADTrader::inst() {
    static ADTrader t;
    return t;
}

bool ADTrader::Deploy(const std::string& cfgJson) {
    _strCacheTest = cfgJson;
    _cfgAd = AdCfg::Parse(cfgJson);
    if (!_cfgAd) {
        Log::Write(LogLevel::Error, "ADTrader: the ad configuration could not be read, no ad is served");
        return false;
    }
    // Has to come before DeployAd: GenUnit and InitUint go by adChannel and adType, which the
    // formatting derives from the platform and format texts.
    FormatAdCfg(*_cfgAd);
    InitMobs();
    // A generator already in the slot stays. With an empty slot GenUnit would return null for
    // every record and no unit would be registered.
    if (!ADUtil::calleeGenNetworkUnit) ADUtil::calleeGenNetworkUnit = &VuvAdBroker::GenUnit;
    return ADCenter::DeployAd(*_cfgAd);
}

bool ADTrader::DeployAsync(const std::string& cfgJson, std::function<void()> calleeClose) {
    _strCacheTest = cfgJson;
    if (!ADUtil::calleePipleInvoke) {
        Log::Write(LogLevel::Error, "ADTrader: no pipeline invoker installed, the asynchronous deployment is refused");
        return false;
    }
    const auto& invoke = ADUtil::calleePipleInvoke;
    // The text is captured by value because the invoker may run the step after the caller's string
    // is gone.
    invoke([this, cfgJson] {
        _cfgAd = AdCfg::Parse(cfgJson);
        if (_cfgAd) FormatAdCfg(*_cfgAd);
        else Log::Write(LogLevel::Error, "ADTrader: the ad configuration could not be read, no ad is served");
    });
    // Reads the _cfgAd set by the step above, so the invoker has to run the steps in the order
    // they are handed over.
    invoke([this] { InitMobs(); });
    invoke([this] {
        if (!_cfgAd) return;
        if (!ADUtil::calleeGenNetworkUnit) ADUtil::calleeGenNetworkUnit = &VuvAdBroker::GenUnit;
        ADCenter::DeployAd(*_cfgAd);
    });
    invoke([close = std::move(calleeClose)] {
        if (close) close();
    });
    // True says that the steps were handed over, not that they succeeded: after a failed parse the
    // deployment step returns early, yet the step with calleeClose is still in line.
    return true;
}

void ADTrader::InitMobs() {
    if (_cfgAd) VuvAdBroker::InitMob(*_cfgAd);
}

void ADTrader::Load(const std::string& sceneName) {
    ADSceneBase* scene = ADSceneBase::FetchScene(sceneName);
    if (scene && !ADUtil::LimitByNoAds(scene)) scene->Load();
}

bool ADTrader::IsAvaiable(const std::string& name) const {
    const ADSceneBase* scene = ADSceneBase::FetchScene(name);
    return scene && scene->isAvaiable();
}

// With checkNoAds the answer follows the same switch test as Show. Under the switch, a ready scene
// with ignorePurchase 0 gives false here and true in the one-argument form.
bool ADTrader::IsAvaiable(const std::string& name, bool checkNoAds) const {
    const ADSceneBase* scene = ADSceneBase::FetchScene(name);
    if (!scene || (checkNoAds && ADUtil::LimitByNoAds(scene))) return false;
    return scene->isAvaiable();
}

bool ADTrader::Show(const std::string& sceneName) {
    ADSceneBase* scene = ADSceneBase::FetchScene(sceneName);
    if (!scene || ADUtil::LimitByNoAds(scene)) return false;
    scene->Show();
    return true;
}

bool ADTrader::Show(const std::string& sceneName, std::function<void()> calleeClose) {
    ADSceneBase* scene = ADSceneBase::FetchScene(sceneName);
    if (!scene || ADUtil::LimitByNoAds(scene)) return false;
    // Stored before Show, so that a scene which closes during the call already has it; it replaces
    // the callback the scene held.
    scene->calleeClose = std::move(calleeClose);
    scene->Show();
    return true;
}

bool ADTrader::Show(const std::string& sceneName, std::function<void(bool)> calleeVideoClose) {
    ADSceneBase* scene = ADSceneBase::FetchScene(sceneName);
    if (!scene || ADUtil::LimitByNoAds(scene)) return false;
    scene->calleeVideoClose = std::move(calleeVideoClose);
    scene->Show();
    return true;
}

void ADTrader::ShowNative(const std::string& sceneName,
                          const std::function<void(std::shared_ptr<INativeWrapper>)>& calleeShowNative) {
    const ADSceneBase* scene = ADSceneBase::FetchScene(sceneName);
    if (!scene) return;
    if (ADUtil::LimitByNoAds(scene)) {
        if (calleeShowNative) calleeShowNative(nullptr);
        return;
    }
    scene->ShowNative(calleeShowNative);
}

namespace {
// Finds banners by the IBanner interface and not by AD_TYPE. The loop holds iterators into the
// registry's map, so f must not add or remove units.
template <class F> void EachBanner(bool showingOnly, F f) {
    for (const auto& [code, unit] : ADUnitBase::units())
        if (auto* banner = dynamic_cast<IBanner*>(unit.get()); banner && (!showingOnly || unit->showing()))
            f(*banner);
}
} // namespace

// The scene name is not used: the call reaches the banners in state SHOWUP or IMPRESSION, and one
// that is merely LOADED is left as it is.
void ADTrader::ShowBanner(const std::string&) {
    if (!ADUtil::isNoAds) EachBanner(true, [](IBanner& b) { b.ShowBanner(); });
}

void ADTrader::HideBanner(const std::string&) {
    if (!ADUtil::isNoAds) EachBanner(true, [](IBanner& b) { b.HideBanner(); });
}

// Unlike ShowBanner this passes false, so banners in every state are reached.
void ADTrader::ShowCollapsibleBanner(const std::string&) {
    if (!ADUtil::isNoAds) EachBanner(false, [](IBanner& b) { b.ShowCollapsibleBanner(); });
}

void ADTrader::HideCollapsibleBanner(const std::string&) {
    if (!ADUtil::isNoAds) EachBanner(false, [](IBanner& b) { b.HideCollapsibleBanner(); });
}

void ADTrader::ResetForTests() {
    hasInit = false;
    _cfgAd.reset();
    _strCacheTest.clear();
}

/*
 * Joins the ad layer to its host through static callback slots, which are tested before use so
 * that an empty one leads to a default or to nothing. Init fills the basic slots, and OnUpdate
 * then drives the timed work by setting the clock and running the tickers, the request queue's
 * check among them. Events go through Collect to the collector slot, which Init points at
 * InternalEventManager. The slots, clock and switch are shared by the whole layer and have no
 * locking here.
 */
#include "ads/core/ADUtil.h"

#include "ads/core/ADGroup.h"
#include "ads/core/ADSceneBase.h"
#include "ads/core/ADUnitBase.h"
#include "ads/core/AdReqCenter.h"
#include "ads/core/IBanner.h"
#include "ads/core/VuvAdBroker.h"
#include "ads/game/InternalEventManager.h"
#include "platform/lang/Log.h"

namespace Ad {

void ADUtil::RunOnMainThread(std::function<void()> action) {
    if (calleeMainThread) calleeMainThread(std::move(action));
    else Log::Write(LogLevel::Warning, "ad layer: no main-thread runner installed, a notification is dropped");
}

bool ADUtil::IsUnitLoadOvertime(float startSec) {
    // Units hold -1 while no load is timed. Without this test a clock at 70 would give 71, which
    // is over the default 60, and an idle unit would look timed out.
    if (startSec <= 0.f) return false;
    return realtimeSinceStartup - startSec > _unitLoadOvertimeSec;
}

// The caller owns the result and must accept null. Units of other channels can be configured but
// get no object; a platform name that is not recognised maps to GOOGLE and does reach the
// generator.
std::unique_ptr<ADUnitBase> ADUtil::GenUnit(const AdUnitRawData& info) {
    if (info.adChannel != AD_CHANNEL::GOOGLE || !calleeGenNetworkUnit) return nullptr;
    return calleeGenNetworkUnit(info);
}

namespace {
// Types come from the built units, not from the records, so the units must be registered before
// groups are examined. A code with no unit is passed over, and a group without units gives false.
bool Contains(const AdGroupRawData& info, bool (*pred)(AD_TYPE)) {
    for (const auto& b : info.units)
        if (auto* u = ADUnitBase::FetchUnit(b.unit); u && pred(u->_type)) return true;
    return false;
}
} // namespace

bool ADUtil::ContainBanner(const AdGroupRawData& info) {
    // A native banner counts as a banner and not as a native ad: a group with only such units is
    // true here and false in ContainNative.
    return Contains(info, [](AD_TYPE t) { return t == AD_TYPE::BANNER || t == AD_TYPE::NATIVE_BANNER; });
}

bool ADUtil::ContainNative(const AdGroupRawData& info) {
    return Contains(info, [](AD_TYPE t) { return t == AD_TYPE::NATIVE; });
}

int ADUtil::FetchDailyShowCntInScene(const std::string& sceneName, const std::string& groupName) {
    // The key has to be built exactly as in ShowOnceInScene4DailySave, or counts would be read
    // under another key than they are saved: scene "home" and group "main" give "home_main".
    return calleeDailyShowCnt ? calleeDailyShowCnt(sceneName + "_" + groupName) : 0;
}

void ADUtil::ShowOnceInScene4DailySave(const std::string& sceneName, const std::string& groupName) {
    if (calleeShowOnce4DailySave) calleeShowOnce4DailySave(sceneName + "_" + groupName);
}

// Folds the results of several checks into one, the strongest winning: "add" over "cd" over
// "exist". So "cd" after "exist" gives "cd", and a later "add" gives "add"; any other text counts
// as "exist".
std::string ADUtil::GetSceneCheckResult(const std::string& newResult, const std::string& old) {
    if (newResult == "add" || old == "add") return "add";
    if (newResult == "cd" || old == "cd") return "cd";
    return "exist";
}

void ADUtil::Collect(const std::string& strEvent, const std::string& source, const std::string& unit,
                     const std::string& reason, double loadSec, std::int64_t game, const std::string& scene,
                     const std::string& group, int adType, int paidType, double paidValue) {
    if (calleeADDataCollect)
        calleeADDataCollect(strEvent, source, unit, reason, loadSec, game, 0, 0, scene, group, adType, paidType,
                            paidValue);
}

// Inside the class the plain names mean the static slots, so the parameter types need ::Ad:: to
// reach the aliases of the same name.
void ADUtil::Init(::Ad::calleeMainThread threadMain, ::Ad::calleeFetchMainCamera fetchMainCamera,
                  calleePipelineInovke pipelineInvoke) {
    calleeMainThread = std::move(threadMain);
    calleeFetchMainCamera = std::move(fetchMainCamera);
    calleeADDataCollect = &ADUtil::DefaultCollectAD;
    calleeMainTicker.push_back([] { AdReqCenter::inst().OnTicker(); });
    calleePipleInvoke = std::move(pipelineInvoke);
}

void ADUtil::Init(GameObject*, MonoBehaviour*, int, int, float, const std::string&, ::Ad::calleeCollectAD,
                  ::Ad::calleeFetchFBBannerHolder, int, float, bool, ::Ad::calleeMainThread threadMain,
                  ::Ad::calleeFetchMainCamera fetchMainCamera, calleePipelineInovke pipelineInvoke) {
    Init(std::move(threadMain), std::move(fetchMainCamera), std::move(pipelineInvoke));
}

Camera* ADUtil::validCamera4NativeAd() { return calleeFetchMainCamera ? calleeFetchMainCamera() : nullptr; }

void ADUtil::OnUpdate(float secFromStar) {
    // Set before the tickers run, so that their time-out checks use this frame's time.
    realtimeSinceStartup = secFromStar;
    // A copy: a ticker may add another.
    const auto tickers = calleeMainTicker;
    for (const auto& t : tickers)
        if (t) t();
}

void ADUtil::DefaultCollectAD(const std::string& strEvent, const std::string& source, const std::string& unit,
                              const std::string& reason, double loadSec, std::int64_t game, std::int64_t fcnt,
                              std::int64_t ftotal, const std::string& scene, const std::string& group, int adType,
                              int paidType, double paidValue) {
    InternalEventManager::inst().CollectAdData(strEvent, source, unit, reason, loadSec, game, fcnt, ftotal, scene,
                                               group, adType, paidType, paidValue);
}

void ADUtil::ClearForNoAds() {
    // Set before the removals, so that code they run already sees the switch on.
    isNoAds = true;
    ADCenter::RemoveUnitForNoAds();
    AdReqCenter::inst().RemovePendingForNoAds();
}

bool ADUtil::LimitByNoAds(const ADSceneBase* scene) {
    if (scene == nullptr || !isNoAds) return false;
    // Only a value of 1 exempts a scene: with the switch on, ignorePurchase 1 still shows and 0 is
    // held back.
    return scene->info().has_value() && scene->info()->ignorePurchase != 1;
}

void ADUtil::CloseAllBanner() { ADCenter::RemoveAllBanner(); }

void ADUtil::DevAdmobTestDevice(const std::string& device) { VuvAdBroker::DEV_TEST_DEVICE = device; }

void ADUtil::ResetForTests() {
    realtimeSinceStartup = 0.f;
    // FormatAdCfg may have overwritten this from a configuration, so the default is written back
    // by hand. The unit registry is not cleared here; that takes ClearUnits.
    _unitLoadOvertimeSec = 60.f;
    isNoAds = false;
    calleeADDataCollect = nullptr;
    calleeMainThread = nullptr;
    calleeMainTicker.clear();
    calleeLastGameName = nullptr;
    calleeDailyShowCnt = nullptr;
    calleeShowOnce4DailySave = nullptr;
    calleeVideoStateChange = nullptr;
    calleeCountryCode = nullptr;
    calleeGenNetworkUnit = nullptr;
    calleeFetchMainCamera = nullptr;
    calleePipleInvoke = nullptr;
    calleeNativeInterstitialTrap = nullptr;
    calleeNativeInterstitialCatchOnce = nullptr;
    _mainCamera = nullptr;
}

} // namespace Ad

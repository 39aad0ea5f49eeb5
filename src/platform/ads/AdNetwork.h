#pragma once
// The stand-in of the mobile ad network. By default every answer comes on the engine's frame
// clock (a set delay of unscaled time, at the end of a frame on the main thread), so a run is the
// same every time. Each ad-unit id can be scripted: load latency, no fill, an error, never
// answering, expiry of a loaded ad, failure in the middle of a show, reward before or after the
// close, and delivery from the network's own thread (only for the tests that ask for it).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace adsim {

struct AdError {
    std::string message;
};

// A paid notification: the value in micro-units of the currency.
struct AdValue {
    int precision = 0;
    std::int64_t micros = 0;
    std::string currency;
};

struct UnitScript {
    enum class Reward { BeforeClose, AfterClose, Never };
    enum class Delivery { EngineClock, NetworkThread };
    float loadDelay = 1.0f;      // unscaled seconds from the load to its answer
    bool noFill = false;         // answers "No fill."
    std::string loadError;       // answers with this error when not empty
    bool neverAnswers = false;   // the load hangs
    float expiresAfter = -1.f;   // a loaded ad can no longer be shown after this long; below 0: never
    bool failMidShow = false;    // the show starts, then fails with showError and never closes
    std::string showError = "The ad failed while showing.";
    float showDuration = 3.0f;   // from the show to the close
    Reward reward = Reward::BeforeClose;
    AdValue paid{1, 1500, "USD"}; // raised right after the show starts (a banner: after its load)
    Delivery delivery = Delivery::EngineClock;
};

class FullScreenAd;

class AdNetwork {
public:
    AdNetwork() = delete;

    static void SetTestDeviceIds(std::vector<std::string> ids);
    static const std::vector<std::string>& testDeviceIds();
    // With it on, answers delivered from the network's thread wait in an inbox until PumpMainThread.
    static void SetRaiseAdEventsOnMainThread(bool on);
    // onDone runs once, on the engine clock, after the start-up delay.
    static void Initialize(std::function<void()> onDone);
    static bool initialized();

    // The script of one ad-unit id; ids without one use the default script.
    static void Script(const std::string& unitId, UnitScript script);
    static void SetDefaultScript(UnitScript script);
    static UnitScript ScriptOf(const std::string& unitId);

    // Runs the answers that the network's thread left for the main thread. Main thread.
    static void PumpMainThread();
    // Waits until every network-thread answer started so far has been handed over.
    static void WaitIdle();
    static int loadCount(const std::string& unitId);
    // Back to the defaults; answers still scheduled are dropped.
    static void ResetForTests();

    // Internal: how an answer reaches the caller under the unit's script.
    static void Deliver(const UnitScript& script, float delay, std::function<void()> call);
    static void CountLoad(const std::string& unitId);
};

// A bottom adaptive banner view.
class BannerView {
public:
    explicit BannerView(std::string unitId);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    std::function<void()> onAdLoaded;
    std::function<void(const AdError&)> onAdFailedToLoad;
    std::function<void(const AdValue&)> onPaid;

    void Load();
    void Show();
    void Hide();
    void Destroy();
    bool visible() const { return _visible; }
    bool destroyed() const;
    bool loaded() const { return _loaded; }
    const std::string& unitId() const { return _unitId; }

    // A loaded, shown banner exists (what a screen would show at its bottom).
    static bool AnyOnScreen();
    // The adaptive banner's height on this screen: 32, 50 or 90 density-independent units by the
    // screen's height in such units.
    static int HeightInPixels();

private:
    struct Alive;
    std::string _unitId;
    std::shared_ptr<Alive> _alive;
    bool _visible = true;
    bool _loaded = false;
};

// A loaded interstitial or rewarded ad.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;
    static void LoadInterstitial(const std::string& unitId, LoadCallback onDone);
    static void LoadRewarded(const std::string& unitId, LoadCallback onDone);

    std::function<void()> onClosed;
    std::function<void(const AdError&)> onFailedToShow;
    std::function<void(const AdValue&)> onPaid;

    bool CanShow() const;
    // Interstitial show.
    void Show();
    // Rewarded show: onReward runs when the user has earned the reward.
    void Show(std::function<void()> onReward);
    void Destroy();
    bool rewarded() const { return _rewarded; }
    bool showing() const { return _showing; }
    // Seconds until the playing full-screen ad closes (the longest when several play); below 0
    // when none plays.
    static float PlayingSecondsLeft();
    const std::string& unitId() const { return _unitId; }

    FullScreenAd(std::string unitId, bool rewarded, UnitScript script, float loadedAt);

private:
    std::string _unitId;
    bool _rewarded;
    UnitScript _script;
    float _loadedAt;
    bool _shown = false;
    bool _showing = false;
    bool _destroyed = false;
    float _closesAt = 0.f; // unscaled time
};

} // namespace adsim

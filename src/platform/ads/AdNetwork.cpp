/*
 * Simulates an ad network whose answers come from a UnitScript for each unit id. Banners and
 * full-screen ads pass their callbacks to AdNetwork::Deliver, which runs them by the engine clock
 * or on a worker thread; a worker either makes the call itself or leaves it in an inbox that
 * PumpMainThread empties. The settings, scripts and load counts sit in one State. Its generation
 * number lets a reset cancel calls that are still waiting.
 */
#include "platform/ads/AdNetwork.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"

#include <algorithm>
#include <cmath>

#include <map>
#include <mutex>
#include <thread>

namespace adsim {
namespace {

constexpr float kInitDelay = 0.3f;

struct State {
    std::mutex lock;
    std::vector<std::string> testDevices;
    bool mainThreadEvents = false;
    bool initialized = false;
    UnitScript defaults;
    std::map<std::string, UnitScript> scripts;
    std::map<std::string, int> loads;
    // A waiting call remembers the value from when it was queued. One queued at 0 does nothing
    // once ResetForTests has made it 1.
    std::uint64_t generation = 0;
    std::vector<std::function<void()>> inbox;
    std::vector<std::thread> workers;

    // Takes the threads out under the lock but joins them without it, because each worker needs
    // the same lock to finish. Threads added after the swap are not waited for.
    void JoinAll() {
        std::vector<std::thread> done;
        {
            std::lock_guard guard(lock);
            done.swap(workers);
        }
        for (auto& t : done)
            if (t.joinable()) t.join();
    }
    // Destroying a std::thread that is still joinable would terminate the program.
    ~State() { JoinAll(); }
};

State& S() {
    static State s;
    return s;
}

std::uint64_t Generation() {
    std::lock_guard guard(S().lock);
    return S().generation;
}

bool Current(std::uint64_t generation) {
    std::lock_guard guard(S().lock);
    return S().generation == generation;
}

} // namespace

void AdNetwork::SetTestDeviceIds(std::vector<std::string> ids) {
    std::lock_guard guard(S().lock);
    S().testDevices = std::move(ids);
}

const std::vector<std::string>& AdNetwork::testDeviceIds() { return S().testDevices; }

void AdNetwork::SetRaiseAdEventsOnMainThread(bool on) {
    std::lock_guard guard(S().lock);
    S().mainThreadEvents = on;
}

void AdNetwork::Initialize(std::function<void()> onDone) {
    const auto generation = Generation();
    Engine::CallAfter(kInitDelay, [onDone = std::move(onDone), generation] {
        // A reset during the delay drops both the flag and the callback.
        if (!Current(generation)) return;
        {
            // The lock is let go before onDone, which may call back into AdNetwork; the mutex is
            // not recursive.
            std::lock_guard guard(S().lock);
            S().initialized = true;
        }
        if (onDone) onDone();
    });
}

bool AdNetwork::initialized() {
    std::lock_guard guard(S().lock);
    return S().initialized;
}

void AdNetwork::Script(const std::string& unitId, UnitScript script) {
    std::lock_guard guard(S().lock);
    S().scripts[unitId] = std::move(script);
}

void AdNetwork::SetDefaultScript(UnitScript script) {
    std::lock_guard guard(S().lock);
    S().defaults = std::move(script);
}

// Returns a copy, so a load already under way keeps its script when Script replaces the entry.
UnitScript AdNetwork::ScriptOf(const std::string& unitId) {
    std::lock_guard guard(S().lock);
    auto it = S().scripts.find(unitId);
    return it == S().scripts.end() ? S().defaults : it->second;
}

// Queues call for later; from script only the delivery mode is used. The generation is read now,
// on the calling thread, and compared just before the call runs.
void AdNetwork::Deliver(const UnitScript& script, float delay, std::function<void()> call) {
    const auto generation = Generation();
    auto guarded = [call = std::move(call), generation] {
        if (Current(generation)) call();
    };
    if (script.delivery == UnitScript::Delivery::EngineClock) {
        Engine::CallAfter(delay, std::move(guarded));
        return;
    }
    // The network's own thread: the delay is not simulated, the order of answers is.
    State& s = S();
    // The new worker first needs this lock, so it can't run its call before it is in the list that
    // JoinAll reads.
    std::lock_guard guard(s.lock);
    s.workers.emplace_back([guarded = std::move(guarded)]() mutable {
        bool toMain = false;
        {
            std::lock_guard inner(S().lock);
            // Read when the worker runs, so a change of the setting after Deliver can still decide
            // where the call goes.
            toMain = S().mainThreadEvents;
            if (toMain) S().inbox.push_back(std::move(guarded));
        }
        // Runs without the lock, which Current takes again inside guarded.
        if (!toMain) guarded();
    });
}

void AdNetwork::PumpMainThread() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard guard(S().lock);
        // The swap lets the calls run without the lock. A call that arrives in the inbox meanwhile
        // waits for the next pump.
        calls.swap(S().inbox);
    }
    for (auto& c : calls) c();
}

// Waits for worker threads only; calls on the engine clock or in the inbox may still be pending.
void AdNetwork::WaitIdle() { S().JoinAll(); }

void AdNetwork::CountLoad(const std::string& unitId) {
    std::lock_guard guard(S().lock);
    ++S().loads[unitId];
}

int AdNetwork::loadCount(const std::string& unitId) {
    std::lock_guard guard(S().lock);
    auto it = S().loads.find(unitId);
    return it == S().loads.end() ? 0 : it->second;
}

void AdNetwork::ResetForTests() {
    // Joined before the lock is taken, since the workers need it. Calls left on the engine clock
    // are cancelled by the new generation.
    S().JoinAll();
    std::lock_guard guard(S().lock);
    ++S().generation;
    S().testDevices.clear();
    S().mainThreadEvents = false;
    S().initialized = false;
    S().defaults = UnitScript{};
    S().scripts.clear();
    S().loads.clear();
    S().inbox.clear();
}

// ---- banner ----

struct BannerView::Alive {
    // Pending load answers hold this flag weakly and test it before they touch the view, which may
    // be gone by then.
    bool alive = true;
};

namespace {
// Never destroyed: banners held by singletons are freed after static destruction has begun.
std::vector<BannerView*>& Banners() {
    static auto* banners = new std::vector<BannerView*>();
    return *banners;
}
// Weak, so being listed keeps no ad alive; PlayingSecondsLeft clears out the ended ones.
std::vector<std::weak_ptr<FullScreenAd>>& Playing() {
    static std::vector<std::weak_ptr<FullScreenAd>> playing;
    return playing;
}
} // namespace

BannerView::BannerView(std::string unitId) : _unitId(std::move(unitId)), _alive(std::make_shared<Alive>()) {
    Banners().push_back(this);
}

BannerView::~BannerView() {
    _alive->alive = false;
    // The list holds raw pointers, so a view has to leave it before its memory goes.
    std::erase(Banners(), this);
}

bool BannerView::AnyOnScreen() {
    return std::any_of(Banners().begin(), Banners().end(),
                       [](const BannerView* b) { return !b->destroyed() && b->_loaded && b->_visible; });
}

// Picks the height by screen height in dp. At 320 dpi a screen of 1280 pixels is 640 dp high, so
// the banner is 50 dp, or 100 pixels. An unknown dpi is taken as 160, where one dp is one pixel.
int BannerView::HeightInPixels() {
    const float dpi = Screen::dpi() > 0.f ? Screen::dpi() : 160.f;
    const int heightDp = static_cast<int>(static_cast<float>(Screen::height()) * 160.f / dpi + 0.5f);
    const float bannerDp = heightDp <= 400 ? 32.f : heightDp <= 719 ? 50.f : 90.f;
    return static_cast<int>(std::lround(bannerDp * dpi / 160.f));
}

bool BannerView::destroyed() const { return !_alive->alive; }

void BannerView::Load() {
    if (!_alive->alive) return;
    // Counted before the script is read, so a load that never answers counts too.
    AdNetwork::CountLoad(_unitId);
    const UnitScript script = AdNetwork::ScriptOf(_unitId);
    if (script.neverAnswers) return;
    std::weak_ptr<Alive> alive = _alive;
    AdNetwork::Deliver(script, script.loadDelay, [this, alive, script] {
        // The strong reference keeps the flag readable after onAdLoaded, even if that callback
        // deletes the view.
        auto a = alive.lock();
        if (!a || !a->alive) return;
        if (script.noFill) {
            if (onAdFailedToLoad) onAdFailedToLoad(AdError{"No fill."});
        } else if (!script.loadError.empty()) {
            if (onAdFailedToLoad) onAdFailedToLoad(AdError{script.loadError});
        } else {
            _loaded = true;
            if (onAdLoaded) onAdLoaded();
            // The callback may have destroyed the view.
            if (a->alive && onPaid) onPaid(script.paid);
        }
    });
}

void BannerView::Show() {
    if (_alive->alive) _visible = true;
}

void BannerView::Hide() {
    if (_alive->alive) _visible = false;
}

// Final for this view: Load, Show and Hide do nothing afterwards, and a load answer still on its
// way is dropped.
void BannerView::Destroy() {
    _alive->alive = false;
    _visible = false;
}

// ---- full-screen ads ----

namespace {

void LoadFullScreen(const std::string& unitId, bool rewarded, FullScreenAd::LoadCallback onDone) {
    AdNetwork::CountLoad(unitId);
    const UnitScript script = AdNetwork::ScriptOf(unitId);
    if (script.neverAnswers) return;
    AdNetwork::Deliver(script, script.loadDelay, [unitId, rewarded, script, onDone = std::move(onDone)] {
        if (!onDone) return;
        // noFill wins when the script also has a loadError.
        if (script.noFill) return onDone(nullptr, AdError{"No fill."});
        if (!script.loadError.empty()) return onDone(nullptr, AdError{script.loadError});
        // The time is taken when the answer arrives, so expiry does not count the load delay.
        onDone(std::make_shared<FullScreenAd>(unitId, rewarded, script, Time::unscaledTime()), std::nullopt);
    });
}

} // namespace

void FullScreenAd::LoadInterstitial(const std::string& unitId, LoadCallback onDone) {
    LoadFullScreen(unitId, false, std::move(onDone));
}

void FullScreenAd::LoadRewarded(const std::string& unitId, LoadCallback onDone) {
    LoadFullScreen(unitId, true, std::move(onDone));
}

FullScreenAd::FullScreenAd(std::string unitId, bool rewarded, UnitScript script, float loadedAt)
    : _unitId(std::move(unitId)), _rewarded(rewarded), _script(std::move(script)), _loadedAt(loadedAt) {}

// An ad can be shown once. A negative expiresAfter means no expiry; with 10, an ad loaded at
// second 5 can be shown up to and including second 15.
bool FullScreenAd::CanShow() const {
    if (_destroyed || _shown) return false;
    return _script.expiresAfter < 0.f || Time::unscaledTime() - _loadedAt <= _script.expiresAfter;
}

void FullScreenAd::Show() { Show(nullptr); }

void FullScreenAd::Show(std::function<void()> onReward) {
    // The callbacks hold the ad weakly, so its owner must keep the shared_ptr during the show or
    // onPaid, onClosed and onFailedToShow are skipped.
    std::weak_ptr<FullScreenAd> self = weak_from_this();
    if (!CanShow()) {
        AdNetwork::Deliver(_script, 0.f, [self] {
            if (auto ad = self.lock(); ad && !ad->_destroyed && ad->onFailedToShow)
                ad->onFailedToShow(AdError{"The ad can not be shown."});
        });
        return;
    }
    _shown = true;
    _showing = true;
    const UnitScript script = _script;
    // A show of 10 seconds that fails midway ends after 5, the same delay as its failure callback
    // below.
    _closesAt = Time::unscaledTime() + (script.failMidShow ? script.showDuration * 0.5f : script.showDuration);
    Playing().push_back(self);
    AdNetwork::Deliver(script, 0.f, [self, script] {
        if (auto ad = self.lock(); ad && !ad->_destroyed && ad->onPaid) ad->onPaid(script.paid);
    });
    if (script.failMidShow) {
        AdNetwork::Deliver(script, script.showDuration * 0.5f, [self, script] {
            auto ad = self.lock();
            if (!ad || ad->_destroyed) return;
            ad->_showing = false;
            if (ad->onFailedToShow) ad->onFailedToShow(AdError{script.showError});
        });
        // A show that fails midway queues neither a reward nor onClosed, though onPaid is already
        // on its way.
        return;
    }
    const bool rewards = _rewarded && onReward && script.reward != UnitScript::Reward::Never;
    // For a show of 30 seconds the reward is due at 24. The call holds only onReward, so it does
    // not depend on the ad still existing.
    if (rewards && script.reward == UnitScript::Reward::BeforeClose)
        AdNetwork::Deliver(script, script.showDuration * 0.8f, [onReward] { onReward(); });
    AdNetwork::Deliver(script, script.showDuration, [self] {
        auto ad = self.lock();
        if (!ad || ad->_destroyed) return;
        ad->_showing = false;
        if (ad->onClosed) ad->onClosed();
    });
    // Has the same delay as the close and is queued after it, so the clock must run equal delays
    // in queue order for the reward to come second.
    if (rewards && script.reward == UnitScript::Reward::AfterClose)
        AdNetwork::Deliver(script, script.showDuration, [onReward] { onReward(); });
}

float FullScreenAd::PlayingSecondsLeft() {
    std::erase_if(Playing(), [](const std::weak_ptr<FullScreenAd>& w) {
        const auto ad = w.lock();
        return !ad || !ad->_showing || ad->_destroyed;
    });
    float left = -1.f;
    // The longest remaining show counts: closing times 12 and 15 at second 10 give 5. An ad past
    // its time whose close has not been delivered gives 0, and -1 means none is playing.
    for (const auto& w : Playing())
        if (const auto ad = w.lock()) left = std::max(left, std::max(0.f, ad->_closesAt - Time::unscaledTime()));
    return left;
}

// Pending onPaid, onClosed and onFailedToShow calls test _destroyed and are skipped; a queued
// reward still runs.
void FullScreenAd::Destroy() {
    _destroyed = true;
    _showing = false;
}

} // namespace adsim

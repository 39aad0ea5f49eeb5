/*
 * Runs the UI's timers and value tweens from one shared state, stepped once per frame by a hidden
 * driver object that is made when the first tween or timer is added. Stage::Advance first frees
 * objects set aside earlier, then runs the timers, then the tweens. Removing a timer or killing a
 * tween only sets a flag; the entry leaves its list in the sweep after the matching loop.
 */
#include "platform/ui/Clock.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace UIKit {

// Input is clamped to 0..1, but the Back curves leave that range on purpose: BackOut at 0.5 gives
// about 1.088 before settling at 1.
float EvaluateEase(EaseType ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    constexpr float s = 1.70158f;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
    case EaseType::Linear: return t;
    case EaseType::SineIn: return 1.f - std::cos(t * pi / 2.f);
    case EaseType::SineOut: return std::sin(t * pi / 2.f);
    case EaseType::SineInOut: return -0.5f * (std::cos(pi * t) - 1.f);
    case EaseType::QuadIn: return t * t;
    case EaseType::QuadOut: return -t * (t - 2.f);
    case EaseType::QuadInOut: return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
    case EaseType::CubicIn: return t * t * t;
    case EaseType::CubicOut: { const float u = t - 1.f; return u * u * u + 1.f; }
    case EaseType::CubicInOut: return t < 0.5f ? 4.f * t * t * t : 1.f + 4.f * (t - 1.f) * (t - 1.f) * (t - 1.f);
    case EaseType::QuartIn: return t * t * t * t;
    case EaseType::QuartOut: { const float u = t - 1.f; return 1.f - u * u * u * u; }
    case EaseType::QuartInOut: return t < 0.5f ? 8.f * t * t * t * t : 1.f - 8.f * std::pow(t - 1.f, 4.f);
    case EaseType::BackIn: return t * t * ((s + 1.f) * t - s);
    case EaseType::BackOut: { const float u = t - 1.f; return u * u * ((s + 1.f) * u + s) + 1.f; }
    case EaseType::BackInOut: {
        const float s2 = s * 1.525f;
        float u = t * 2.f;
        // The two halves run over u from 0 to 1 and from -1 to 0, and both give 0.5 where they
        // meet.
        if (u < 1.f) return 0.5f * (u * u * ((s2 + 1.f) * u - s2));
        u -= 2.f;
        return 0.5f * (u * u * ((s2 + 1.f) * u + s2) + 2.f);
    }
    // The formula alone would stop at about 0.999, so the end is returned exactly.
    case EaseType::ExpoOut: return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
    case EaseType::CircOut: { const float u = t - 1.f; return std::sqrt(1.f - u * u); }
    }
    return t;
}

// Tries the values from 0 up to CircOut by exact name, so an ease declared after CircOut would not
// be found.
std::optional<EaseType> ParseEase(std::string_view name) {
    for (int i = 0; i <= static_cast<int>(EaseType::CircOut); ++i)
        if (EnumToString(static_cast<EaseType>(i)) == name) return static_cast<EaseType>(i);
    return std::nullopt;
}

namespace {

struct Timer {
    unsigned id = 0;
    float interval = 0.f;
    // Counts the firings left; 0 means the timer runs until it is removed.
    int repeat = 0;
    float elapsed = 0.f;
    bool everyFrame = false;
    bool ignoreTimeScale = false;
    bool removed = false;
    const void* target = nullptr;
    Timers::Callback callback;
};

struct ClockState {
    std::vector<std::unique_ptr<GTweener>> tweens;
    std::vector<std::shared_ptr<Timer>> timers;
    unsigned nextTimerId = 1;
    float scaledDt = 0.f, unscaledDt = 0.f;
    double time = 0.0;
    std::vector<std::unique_ptr<GObject>> graveyard;
};

ClockState& State() {
    // Never destroyed: objects that die at exit still reach it.
    static ClockState* state = new ClockState();
    return *state;
}

// A hidden persistent object whose Update advances the clock and runs the windows' frame step.
class UIDriver final : public MonoBehaviour {
public:
    void Update() override {
        // The clock goes first, so the root's step comes after this frame's timers and tweens.
        Stage::Advance(Time::deltaTime(), Time::unscaledDeltaTime());
        GRoot::inst().Update();
    }
    void OnDestroy() override { Stage::Reset(); }
};

Ref<UIDriver>& TheDriver() {
    static Ref<UIDriver> driver;
    return driver;
}

GTweener& NewTween(const Vector4& start, const Vector4& end, float duration) {
    Stage::EnsureDriver();
    auto t = std::make_unique<GTweener>();
    // The tween lives on the heap, so this reference survives growth of the list. It ends when the
    // killed tween is swept.
    GTweener& ref = *t;
    State().tweens.push_back(std::move(t));
    // Fields are set through a friend below.
    (void)start;
    (void)end;
    (void)duration;
    return ref;
}

} // namespace

void GTweener::Apply(float t) {
    // A tween of no length shows its end value at once. Otherwise, going from 10 to 20 with
    // QuadOut, t 0.5 eases to 0.75 and gives 17.5.
    const float k = duration_ <= 0.f ? 1.f : EvaluateEase(ease_, t);
    value_ = start_ + (end_ - start_) * k;
    if (onUpdate_) onUpdate_(value_);
}

void GTweener::Advance(float scaledDt, float unscaledDt) {
    if (killed_) return;
    float dt = ignoreTimeScale_ ? unscaledDt : scaledDt;
    // A step of zero, as when scaled time is paused, neither starts nor completes a tween.
    if (dt <= 0.f) return;
    if (delay_ > 0.f) {
        // The delay takes what it needs and the rest is played in the same frame: delay 0.25 with
        // a step of 0.5 leaves 0.25.
        const float used = std::min(delay_, dt);
        delay_ -= used;
        dt -= used;
        if (delay_ > 0.f) return;
    }
    if (!started_) {
        started_ = true;
        // Reports the start value once before any progress. A tween of no length then completes in
        // this same frame.
        Apply(0.f);
        if (killed_) return;
    }
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        Kill(true);
        return;
    }
    Apply(elapsed_ / duration_);
}

void GTweener::Kill(bool complete) {
    if (killed_) return;
    // Set before the callbacks, so a second Kill made from inside them returns at once.
    killed_ = true;
    if (complete) {
        Apply(1.f);
        // The final value is reported before completion runs. The callback is moved to a local, so
        // clearing the members cannot destroy it while it runs.
        auto done = std::move(onComplete_);
        onComplete_ = {};
        if (done) done();
    }
    onUpdate_ = {};
    onComplete_ = {};
}

GTweener& GTween::To(const Vector4& start, const Vector4& end, float duration) {
    GTweener& t = NewTween(start, end, duration);
    t.start_ = start;
    t.end_ = end;
    // Lets the value be read as the start value before the first frame.
    t.value_ = start;
    t.duration_ = std::max(0.f, duration);
    return t;
}

GTweener& GTween::To(float start, float end, float duration) {
    // Smaller values travel in a Vector4 whose unused parts stay 0.
    return To(Vector4(start, 0.f, 0.f, 0.f), Vector4(end, 0.f, 0.f, 0.f), duration);
}

GTweener& GTween::To(const Vector2& start, const Vector2& end, float duration) {
    return To(Vector4(start.x, start.y, 0.f, 0.f), Vector4(end.x, end.y, 0.f, 0.f), duration);
}

// A tween of no length whose delay does the waiting; it completes in the frame that uses the delay
// up.
GTweener& GTween::DelayedCall(float delay) { return To(0.f, 0.f, 0.f).SetDelay(delay); }

int GTween::Kill(const void* target, bool complete) {
    // Without this, null would match every tween that has no target.
    if (target == nullptr) return 0;
    int n = 0;
    // Completions may start new tweens: walk by index over the tweens there were.
    const std::size_t count = State().tweens.size();
    for (std::size_t i = 0; i < count && i < State().tweens.size(); ++i) {
        GTweener& t = *State().tweens[i];
        if (!t.killed() && t.target() == target) {
            t.Kill(complete);
            ++n;
        }
    }
    return n;
}

bool GTween::IsTweening(const void* target) {
    for (const auto& t : State().tweens)
        if (!t->killed() && t->target() == target) return true;
    return false;
}

unsigned Timers::Add(float interval, int repeat, Callback callback, const void* target, bool ignoreTimeScale) {
    Stage::EnsureDriver();
    auto timer = std::make_shared<Timer>();
    timer->id = State().nextTimerId++;
    timer->interval = interval;
    timer->repeat = repeat;
    timer->target = target;
    timer->ignoreTimeScale = ignoreTimeScale;
    timer->callback = std::move(callback);
    State().timers.push_back(timer);
    return timer->id;
}

unsigned Timers::AddUpdate(Callback callback, const void* target) {
    const unsigned id = Add(0.f, 0, std::move(callback), target, true);
    // Add has just put the new timer at the back, so this marks the right one.
    State().timers.back()->everyFrame = true;
    return id;
}

// Only marks the timer, since Advance may be running callbacks at this moment; its sweep erases
// the entry.
void Timers::Remove(unsigned id) {
    for (auto& t : State().timers)
        if (t->id == id) t->removed = true;
}

int Timers::RemoveAll(const void* target) {
    if (target == nullptr) return 0;
    int n = 0;
    for (auto& t : State().timers)
        if (!t->removed && t->target == target) {
            t->removed = true;
            ++n;
        }
    return n;
}

bool Timers::Exists(unsigned id) {
    for (const auto& t : State().timers)
        if (t->id == id && !t->removed) return true;
    return false;
}

void Stage::Advance(float scaledDt, float unscaledDt) {
    ClockState& s = State();
    {
        // Objects removed during the last frame; freeing them may remove more.
        auto dead = std::move(s.graveyard);
        // Objects set aside by the destructors of the dead ones land in the emptied list and wait
        // for the next frame.
        s.graveyard.clear();
    }
    s.scaledDt = scaledDt;
    s.unscaledDt = unscaledDt;
    s.time += unscaledDt;
    // Works on a copy, so callbacks can add timers, which first run next frame. The removed flag
    // still stops one that an earlier callback removed.
    const std::vector<std::shared_ptr<Timer>> timers = s.timers;
    for (const auto& t : timers) {
        if (t->removed) continue;
        if (t->everyFrame) {
            // Runs before the time step is looked at, so these timers go on while the game is
            // paused.
            t->callback();
            continue;
        }
        const float dt = t->ignoreTimeScale ? unscaledDt : scaledDt;
        if (dt <= 0.f) continue;
        t->elapsed += dt;
        if (t->elapsed < t->interval) continue;
        // Time past the interval is dropped and a timer fires at most once per frame: interval 0.1
        // with a step of 0.25 fires once.
        t->elapsed = 0.f;
        // Marked before the callback, so Exists is already false during the last firing.
        if (t->repeat > 0 && --t->repeat == 0) t->removed = true;
        Timers::Callback cb = t->callback;
        cb();
    }
    std::erase_if(s.timers, [](const auto& t) { return t->removed; });

    // Tweens made by timers above are counted and advance this frame; those made by tween
    // callbacks wait for the next.
    const std::size_t count = s.tweens.size();
    for (std::size_t i = 0; i < count; ++i) s.tweens[i]->Advance(scaledDt, unscaledDt);
    std::erase_if(s.tweens, [](const auto& t) { return t->killed(); });
}

void Stage::Reset() {
    ClockState& s = State();
    {
        auto dead = std::move(s.graveyard);
        s.graveyard.clear();
    }
    // Advance may still hold its copy of the list, and the flag keeps it from firing the timers
    // left in it.
    for (auto& t : s.timers) t->removed = true;
    s.timers.clear();
    for (auto& t : s.tweens) {
        // Emptied so that no tween reports an update or a completion on reset.
        t->onUpdate_ = {};
        t->onComplete_ = {};
        t->killed_ = true;
    }
    s.tweens.clear();
}

void Stage::EnsureDriver() {
    Ref<UIDriver>& driver = TheDriver();
    if (driver.get() != nullptr) return;
    GameObject* host = GameObject::Create("[UI]");
    Object::DontDestroyOnLoad(host);
    driver = host->AddComponent<UIDriver>();
}

float Stage::frameDelta(bool ignoreTimeScale) { return ignoreTimeScale ? State().unscaledDt : State().scaledDt; }

// Holds the object until the next Advance or Reset, so one can be removed from inside its own
// callback. Null is ignored.
void Stage::DeferDelete(std::unique_ptr<GObject> object) {
    if (object) State().graveyard.push_back(std::move(object));
}

double Stage::time() { return State().time; }

// Skips killed tweens, which can stay in the list until the next sweep.
int Stage::activeTweens() {
    int n = 0;
    for (const auto& t : State().tweens)
        if (!t->killed()) ++n;
    return n;
}

} // namespace UIKit

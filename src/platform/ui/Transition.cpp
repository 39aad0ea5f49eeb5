/*
 * Plays a time-sorted list of property changes on a component and its named children. Play and
 * PlayReverse go through Start, which registers Tick as a repeating update. Tick turns elapsed
 * time into a position on the timeline, and ApplyAt writes the state that belongs to that
 * position. Since ApplyAt needs only the position, playing backwards means feeding it falling
 * positions. Finished and interrupted runs both end in Stop.
 */
#include "platform/ui/Transition.h"

#include "platform/ui/GObject.h"

#include <algorithm>
#include <map>
#include <utility>

namespace UIKit {

Transition::Transition(GComponent* owner, std::string transitionName, std::vector<Item> items)
    : name(std::move(transitionName)), owner_(owner), items_(std::move(items)) {
    // Stable, so of two items with the same key and time the one listed later stays later, and
    // ApplyAt lets it win.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.time < b.time; });
    for (const Item& i : items_) total_ = std::max(total_, i.time + i.duration);
    for (const Item& i : items_) {
        GObject* t = Target(i.target);
        if (t == nullptr) continue;
        Vector2 v(0.f);
        switch (i.property) {
        case Property::Alpha: v = Vector2(t->alpha, 0.f); break;
        case Property::XY: v = t->xy(); break;
        case Property::Scale: v = t->scale(); break;
        case Property::Visible: v = Vector2(t->visible ? 1.f : 0.f, 0.f); break;
        }
        initial_.emplace(std::make_pair(i.target, static_cast<int>(i.property)), v);
    }
}

Transition::~Transition() {
    if (ticker_ != 0) Timers::Remove(ticker_);
}

void Transition::Play(std::function<void()> onComplete, int times, float delay) {
    Start(std::move(onComplete), times, delay, false);
}

void Transition::PlayReverse(std::function<void()> onComplete, int times, float delay) {
    Start(std::move(onComplete), times, delay, true);
}

void Transition::Start(std::function<void()> onComplete, int times, float delay, bool reverse) {
    // Ends a running play without its callback and removes its ticker, so two tickers never drive
    // one transition.
    Stop(false, false);
    playing_ = true;
    reversed_ = reverse;
    // 0 counts as one round. A negative count is never decremented in Tick, so it never reaches 0
    // and repeats until stopped.
    times_ = times == 0 ? 1 : times;
    delay_ = delay;
    elapsed_ = 0.f;
    onComplete_ = std::move(onComplete);
    if (delay_ <= 0.f) ApplyAt(reversed_ ? total_ : 0.f);
    ticker_ = Timers::AddUpdate([this] { Tick(); }, owner_);
}

void Transition::Stop(bool setToComplete, bool processCallback) {
    if (!playing_) return;
    playing_ = false;
    if (ticker_ != 0) Timers::Remove(ticker_);
    ticker_ = 0;
    if (setToComplete) ApplyAt(reversed_ ? 0.f : total_);
    // Moved out first because the callback may call Play again, which stores a new onComplete_.
    auto done = std::move(onComplete_);
    onComplete_ = {};
    if (processCallback && done) done();
}

void Transition::Tick() {
    if (!playing_) return;
    float dt = Stage::frameDelta(ignoreEngineTimeScale);
    if (dt <= 0.f) return;
    if (delay_ > 0.f) {
        const float used = std::min(delay_, dt);
        delay_ -= used;
        // The rest of the frame goes to the timeline: with 0.1 s of delay left and a frame of 0.25
        // s, play begins at 0.15 s.
        dt -= used;
        if (delay_ > 0.f) return;
        ApplyAt(reversed_ ? total_ : 0.f);
    }
    elapsed_ += dt;
    if (elapsed_ < total_) {
        ApplyAt(reversed_ ? total_ - elapsed_ : elapsed_);
        return;
    }
    if (times_ > 0) --times_;
    if (times_ != 0) {
        elapsed_ = 0.f;
        ApplyAt(reversed_ ? total_ : 0.f);
        return;
    }
    Stop(true, true);
}

GObject* Transition::Target(const std::string& targetName) const {
    if (targetName.empty()) return owner_;
    return owner_->GetChild(targetName);
}

void Transition::ApplyAt(float t) {
    // For each (target, property), the last item that has begun decides; before the first one
    // begins, that item's start value holds.
    std::map<std::pair<std::string, int>, const Item*> latest, first;
    for (const Item& item : items_) {
        const auto key = std::make_pair(item.target, static_cast<int>(item.property));
        first.emplace(key, &item);
        if (item.time <= t) latest[key] = &item;
    }
    for (const auto& [key, firstItem] : first) {
        GObject* target = Target(key.first);
        if (target == nullptr) continue;
        auto it = latest.find(key);
        Vector2 v;
        if (it == latest.end()) {
            // A tween shows its own start value; a set-only item has none, so the value read in
            // the constructor stands in.
            v = firstItem->duration > 0.f ? firstItem->from : initial_[key];
        } else {
            const Item& item = *it->second;
            if (item.duration <= 0.f) v = item.to;
            else {
                // An item at 1 s lasting 2 s gives 0.5 before easing at t = 2. The cap keeps its
                // end value afterwards.
                const float k = EvaluateEase(item.ease, std::min(1.f, (t - item.time) / item.duration));
                v = item.from + (item.to - item.from) * k;
            }
        }
        switch (firstItem->property) {
        case Property::Alpha: target->alpha = v.x; break;
        case Property::XY: target->SetXY(v); break;
        case Property::Scale: target->SetScale(v); break;
        case Property::Visible: target->visible = v.x != 0.f; break;
        }
    }
}

} // namespace UIKit

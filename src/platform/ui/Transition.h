#pragma once
// Transitions: authored timelines of a component's children (alpha, position, scale, visibility)
// played on the toolkit's clock.
#include "platform/ui/Clock.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace UIKit {

class GComponent;
class GObject;

class Transition {
public:
    enum class Property { Alpha, XY, Scale, Visible };
    struct Item {
        float time = 0.f;     // start, seconds from the transition's start
        std::string target;   // child name; empty for the component itself
        Property property = Property::Alpha;
        float duration = 0.f; // 0: set at `time`
        Vector2 from{0.f};    // alpha and visible use x (visible: x != 0)
        Vector2 to{0.f};
        EaseType ease = EaseType::QuadOut;
    };

    Transition(GComponent* owner, std::string name, std::vector<Item> items);
    ~Transition();

    const std::string name;
    bool ignoreEngineTimeScale = false;

    // Plays from the start; `times` rounds (-1: for ever); `delay` seconds first. onComplete runs
    // once at the end, not when the transition is stopped.
    void Play(std::function<void()> onComplete = {}, int times = 1, float delay = 0.f);
    void PlayReverse(std::function<void()> onComplete = {}, int times = 1, float delay = 0.f);
    // Stops where it is (or at its end with setToComplete); the completion runs only with
    // processCallback.
    void Stop(bool setToComplete = false, bool processCallback = false);
    bool playing() const { return playing_; }
    bool reversed() const { return reversed_; }
    float totalDuration() const { return total_; }
    const std::vector<Item>& items() const { return items_; }

private:
    void Start(std::function<void()> onComplete, int times, float delay, bool reverse);
    void Tick();
    // The children's state at `t` seconds of the timeline.
    void ApplyAt(float t);
    GObject* Target(const std::string& name) const;

    GComponent* owner_;
    std::vector<Item> items_;
    // The authored values of set-only tracks, shown before their first set.
    std::map<std::pair<std::string, int>, Vector2> initial_;
    float total_ = 0.f;
    bool playing_ = false;
    bool reversed_ = false;
    int times_ = 1;
    float delay_ = 0.f;
    float elapsed_ = 0.f;
    unsigned ticker_ = 0;
    std::function<void()> onComplete_;
};

} // namespace UIKit

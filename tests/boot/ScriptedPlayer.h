#pragma once
// A player driven by a script, one engine frame at a time, through the same input path as the
// desktop window's mouse and keys (frontend::PointerInput): a tap presses at the centre of where
// the object is drawn, holds for a frame and lets go; a walk holds a drag that tilts the joystick
// toward a point of the scene. A tap whose point would touch another object than the intended one
// (something on top of it, or nothing at all) fails the test and touches nothing.
// For tests and benchmarks; the game itself never uses it.
#include "economy/player/Player.h"
#include "platform/controls/ThirdPersonController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/frontend/PointerInput.h"
#include "platform/ui/GObject.h"
#include "platform/ui/Window.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/windows/GuideWindow.h"

#ifndef SCRIPTED_PLAYER_NO_GTEST
#include <gtest/gtest.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>

namespace scripted {

// One frame of 0.04 s: two physics steps, so standing and paying go at the game's own pace.
constexpr float kFrame = 0.04f;

// The HUD's action buttons.
enum Button : int {
    Refresh = 0,
    Buy = 1,
    Put = 2,
    Incubate = 3,
    Swap = 4,
    Unlock = 5,
    Upgrade = 6,
    WatchAd = 7
};

// "Window/frame.lstButton.btnIncubate": the names from the window down, for messages.
inline std::string PathOf(const UIKit::GObject* o) {
    if (o == nullptr) return "nothing";
    std::string path;
    for (; o != nullptr; o = o->parent()) {
        std::string name = o->name.empty() ? std::string("?") : o->name;
        if (dynamic_cast<const UIKit::Window*>(o) != nullptr) {
            path = "[" + name + "] " + path;
            break;
        }
        path = path.empty() ? name : name + "." + path;
    }
    return path;
}

// A tap or a walk that went wrong: a test failure (a benchmark, built without the test library,
// prints it).
inline void Fault(const std::string& message) {
#ifndef SCRIPTED_PLAYER_NO_GTEST
    ADD_FAILURE() << message;
#else
    std::fprintf(stderr, "%s\n", message.c_str());
#endif
}

inline bool IsWithin(const UIKit::GObject* o, const UIKit::GObject* ancestor) {
    for (; o != nullptr; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// The HUD's action button as the row holds it.
inline UIKit::GObject* HudButton(int button) {
    GameMainWindow* hud = GameMainWindow::inst;
    return hud != nullptr && hud->buttons() != nullptr ? hud->buttons()->GetButton(button) : nullptr;
}

// An object of an open window's content by its dotted path ("" for the content itself).
inline UIKit::GObject* WindowObject(WindowId window, const std::string& path) {
    WindowExtend* w = WindowManager::GetWindow(window);
    UIKit::GComponent* content = w != nullptr ? w->contentPane() : nullptr;
    if (content == nullptr) return nullptr;
    return path.empty() ? content : content->GetChildByPath(path);
}

class ScriptedPlayer {
public:
    // `frame` runs one engine frame of `frameSeconds` (the default: Engine::Step with kFrame).
    explicit ScriptedPlayer(
        std::function<void()> frame = [] { Engine::Step(kFrame); }, float frameSeconds = kFrame)
        : frame_(std::move(frame)), seconds_(frameSeconds) {
        pointer_.SetWindowHeight(Screen::height());
    }
    ~ScriptedPlayer() { pointer_.ReleaseAll(); }
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    static GameLogic::Player::Player* player() { return GameLogic::Player::Player::inst(); }
    static Vector3 position() {
        return player() != nullptr ? player()->transform()->position() : Vector3(0.f);
    }
    frontend::PointerInput& pointer() { return pointer_; }

    void Frame() { frame_(); }

    // Frames until the predicate holds (true) or `maxSeconds` of frames have run (false).
    template <class P> bool Until(P pred, float maxSeconds) {
        const int frames = static_cast<int>(std::ceil(maxSeconds / seconds_));
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            Frame();
        }
        return pred();
    }

    void Stand(float seconds) {
        LetGo();
        Until([] { return false; }, seconds);
    }

    // --- walking: a drag from a free point of the screen, as a finger on the joystick

    // Walks straight to the point on the ground and stops there; false when it could not.
    bool WalkTo(const Vector3& target, float maxSeconds = 60.f) {
        const int frames = static_cast<int>(std::ceil(maxSeconds / seconds_));
        for (int i = 0; i < frames && player() != nullptr; ++i) {
            const Vector3 at = position();
            const Vector2 d(target.x - at.x, target.z - at.z);
            const float distance = std::sqrt(d.x * d.x + d.y * d.y);
            if (distance < 0.01f) {
                LetGo();
                Frame();
                return true;
            }
            // Full tilt, then just enough for the last step so the player stops on the point.
            const float stride = speed() * seconds_;
            const float tilt = stride > 0.f ? std::min(1.f, distance / stride) : 1.f;
            if (!Tilt(d / distance * tilt)) return false;
            Frame();
        }
        LetGo();
        return false;
    }

    bool WalkPath(std::initializer_list<Vector3> points, float maxSeconds = 60.f) {
        for (const Vector3& p : points)
            if (!WalkTo(p, maxSeconds)) return false;
        return true;
    }

    // Holds the drag so the joystick reads `axis` (x right, y up the screen); the drag starts
    // where a press touches no UI.
    bool Tilt(const Vector2& axis) {
        if (!pointer_.dragging()) {
            LetGo();
            const auto start = FreePoint();
            if (!start) {
                Fault("no point of the screen is free of the UI to start a drag from");
                return false;
            }
            dragStart_ = *start;
            pointer_.Press(dragStart_);
            if (!pointer_.dragging()) {
                std::ostringstream m;
                m << "a press at (" << dragStart_.x << ", " << dragStart_.y << ") did not start a drag";
                Fault(m.str());
                pointer_.Release(dragStart_);
                return false;
            }
        }
        const float r = frontend::PointerInput::kJoystickRadius;
        pointer_.Move(dragStart_ + Vector2(axis.x * r, -axis.y * r));
        return true;
    }

    // Lifts the finger off the joystick.
    void LetGo() {
        if (pointer_.dragging()) pointer_.Release(dragStart_);
    }

    // --- tapping

    // Where the object is drawn: the centre of its box, in screen pixels.
    static Vector2 CentreOf(const UIKit::GObject* o) { return o->LocalToGlobal(o->size() / 2.f); }
    // The object a press at that point touches (none: the press drags the joystick).
    static UIKit::GObject* TouchedAt(const Vector2& at) { return frontend::PointerInput::InteractiveAt(at); }
    // A tap at the object's centre reaches it (or a part of it).
    static bool Reaches(const UIKit::GObject* target) {
        if (target == nullptr || target->isDisposed() || !OnScreen(CentreOf(target))) return false;
        return IsWithin(TouchedAt(CentreOf(target)), target);
    }

    // Taps the object at the centre of where it is drawn. Fails the test, and taps nothing, when
    // a press there would touch something else.
    bool Tap(UIKit::GObject* target, const std::string& what = {}) {
        LetGo();
        const std::string name = what.empty() ? PathOf(target) : what + " (" + PathOf(target) + ")";
        if (target == nullptr || target->isDisposed()) {
            std::ostringstream m;
            m << "a tap on " << (what.empty() ? std::string("an object") : what) << ": it is not there";
            Fault(m.str());
            return false;
        }
        const Vector2 at = CentreOf(target);
        std::ostringstream where;
        where << "(" << at.x << ", " << at.y << ")";
        if (!OnScreen(at)) {
            std::ostringstream m;
            m << "a tap on " << name << ": its centre " << where.str() << " is off the " << Screen::width()
              << "x" << Screen::height() << " screen";
            Fault(m.str());
            return false;
        }
        UIKit::GObject* touched = TouchedAt(at);
        if (!IsWithin(touched, target)) {
            UIKit::GObject* top = UIKit::GRoot::inst().HitTest(at);
            std::ostringstream m;
            m << "a tap on " << name << " at " << where.str() << " would touch "
              << (touched != nullptr ? PathOf(touched)
                                     : "no UI (the joystick takes it; topmost there: " + PathOf(top) + ")")
              << (target->visibleInHierarchy() ? "" : "; the target is hidden")
              << (target->touchableInHierarchy() ? "" : "; the target is untouchable");
            Fault(m.str());
            return false;
        }
        pointer_.Press(at);
        Frame();
        pointer_.Release(at);
        Frame();
        return true;
    }

    // Waits until a tap at the object's centre would reach it, then taps; false (and a failure
    // naming what is in the way) when it did not within `maxSeconds`.
    template <class Find> bool TapWhen(Find find, const std::string& what, float maxSeconds = 10.f) {
        Until([&] { return Reaches(find()); }, maxSeconds);
        return Tap(find(), what);
    }

    static bool Shown(int button) {
        const UIKit::GObject* b = HudButton(button);
        return b != nullptr && b->visibleInHierarchy();
    }

    // Taps the HUD's action button once the game shows it; false when it did not within `maxSeconds`.
    bool Press(int button, float maxSeconds = 10.f) {
        if (!Until([button] { return Shown(button); }, maxSeconds)) {
            std::ostringstream m;
            m << "the HUD's action button " << button << " did not show within " << maxSeconds << " s";
            Fault(m.str());
            return false;
        }
        return Tap(HudButton(button), "the HUD's action button " + std::to_string(button));
    }

    // Taps the spawner panel's pay button once the panel shows it.
    bool PressUpgrade(float maxSeconds = 10.f) {
        return TapWhen(
            [] {
                GameMainWindow* hud = GameMainWindow::inst;
                return hud != nullptr && hud->panel() != nullptr
                           ? hud->panel()->GetChildByPath("comSpawnerUpgradePanel.btnPay")
                           : nullptr;
            },
            "the spawner panel's pay button", maxSeconds);
    }

    // Taps an object of an open window by its path in the window's content.
    bool TapIn(WindowId window, const std::string& path, float maxSeconds = 10.f) {
        return TapWhen([window, path] { return WindowObject(window, path); }, path, maxSeconds);
    }

    // The guide's touch area over its target, once the guide shows and the area has reached it.
    static UIKit::GObject* GuideTouchArea() {
        auto* guide = WindowManager::GetWindow<GuideWindow>(WindowId::GUIDE);
        if (guide == nullptr || guide->panel() == nullptr || guide->target() == nullptr) return nullptr;
        UIKit::GObject* area = guide->panel()->graTouchArea;
        if (area == nullptr) return nullptr;
        const Vector2 a = area->LocalToRoot(Vector2(0.f)), t = guide->target()->LocalToRoot(Vector2(0.f));
        return glm::length(a - t) < 0.5f && glm::length(area->size() - guide->target()->size()) < 0.5f
                   ? area
                   : nullptr;
    }

    // Taps the guide's touch area (the object it points at shows through it); the guide closes.
    bool TapGuide(float maxSeconds = 10.f) {
        return TapWhen([] { return GuideTouchArea(); }, "the guide's touch area", maxSeconds);
    }

    static bool OnScreen(const Vector2& at) {
        return at.x >= 0.f && at.y >= 0.f && at.x < static_cast<float>(Screen::width()) &&
               at.y < static_cast<float>(Screen::height());
    }

private:
    // A point of the screen where a press drags the joystick: the middle, or the nearest free one.
    static std::optional<Vector2> FreePoint() {
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        for (float fy : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f})
            for (float fx : {0.5f, 0.3f, 0.7f}) {
                const Vector2 at(w * fx, h * fy);
                if (TouchedAt(at) == nullptr) return at;
            }
        return std::nullopt;
    }

    float speed() const {
        const auto* mover = player()->GetComponent<GameLogic::Player::ThirdPersonController>();
        return mover != nullptr ? mover->MoveSpeed : 1.f;
    }

    std::function<void()> frame_;
    float seconds_;
    frontend::PointerInput pointer_;
    Vector2 dragStart_{0.f};
};

} // namespace scripted

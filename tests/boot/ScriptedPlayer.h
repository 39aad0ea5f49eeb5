#pragma once
// A player driven by a script, one engine frame at a time: it tilts the joystick toward points of
// the scene, stands still, and taps the HUD's buttons when the game shows them. For tests and
// benchmarks; the game itself never uses it.
#include "economy/player/Player.h"
#include "platform/controls/ThirdPersonController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "ui/hud/GameMainWindow.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

namespace scripted {

// One frame of 0.04 s: two physics steps, so standing and paying go at the game's own pace.
constexpr float kFrame = 0.04f;

// The HUD's action buttons.
enum Button : int { Refresh = 0, Buy = 1, Put = 2, Incubate = 3, Swap = 4, Unlock = 5, Upgrade = 6, WatchAd = 7 };

class ScriptedPlayer {
public:
    // `frame` runs one engine frame of `frameSeconds` (the default: Engine::Step with kFrame).
    explicit ScriptedPlayer(std::function<void()> frame = [] { Engine::Step(kFrame); }, float frameSeconds = kFrame)
        : frame_(std::move(frame)), seconds_(frameSeconds) {}

    static GameLogic::Player::Player* player() { return GameLogic::Player::Player::inst(); }
    static Vector3 position() { return player() != nullptr ? player()->transform()->position() : Vector3(0.f); }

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
        Input::SetJoystick(Vector2(0.f));
        Until([] { return false; }, seconds);
    }

    // Walks straight to the point on the ground and stops there; false when it could not.
    bool WalkTo(const Vector3& target, float maxSeconds = 60.f) {
        const int frames = static_cast<int>(std::ceil(maxSeconds / seconds_));
        for (int i = 0; i < frames && player() != nullptr; ++i) {
            const Vector3 at = position();
            const Vector2 d(target.x - at.x, target.z - at.z);
            const float distance = std::sqrt(d.x * d.x + d.y * d.y);
            if (distance < 0.01f) {
                Input::SetJoystick(Vector2(0.f));
                Frame();
                return true;
            }
            // Full tilt, then just enough for the last step so the player stops on the point.
            const float stride = speed() * seconds_;
            const float tilt = stride > 0.f ? std::min(1.f, distance / stride) : 1.f;
            Input::SetJoystick(d / distance * tilt);
            Frame();
        }
        Input::SetJoystick(Vector2(0.f));
        return false;
    }

    bool WalkPath(std::initializer_list<Vector3> points, float maxSeconds = 60.f) {
        for (const Vector3& p : points)
            if (!WalkTo(p, maxSeconds)) return false;
        return true;
    }

    static bool Shown(int button) {
        const GameMainWindow* hud = GameMainWindow::inst;
        return hud != nullptr && hud->button(button).visible;
    }

    // Taps the button once the game shows it; false when it did not within `maxSeconds`.
    bool Press(int button, float maxSeconds = 10.f) {
        if (!Until([button] { return Shown(button); }, maxSeconds)) return false;
        GameMainWindow::inst->ClickButton(button);
        Frame();
        return true;
    }

    // Taps the spawner panel's pay button once the panel shows.
    bool PressUpgrade(float maxSeconds = 10.f) {
        auto shown = [] {
            const GameMainWindow* hud = GameMainWindow::inst;
            return hud != nullptr && hud->spawnerUpgradePanel().shown && hud->spawnerUpgradePanel().onUpgradeClick;
        };
        if (!Until(shown, maxSeconds)) return false;
        GameMainWindow::inst->spawnerUpgradePanel().onUpgradeClick.SafeInvoke();
        Frame();
        return true;
    }

private:
    float speed() const {
        const auto* mover = player()->GetComponent<GameLogic::Player::ThirdPersonController>();
        return mover != nullptr ? mover->MoveSpeed : 1.f;
    }

    std::function<void()> frame_;
    float seconds_;
};

} // namespace scripted

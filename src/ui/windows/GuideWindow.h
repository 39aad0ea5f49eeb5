#pragma once
// The tutorial's window: a mask and a finger over the UI object a guide step points at. It closes
// when the player taps the object's area, or a frame after the object is hidden or gone.
#include "platform/lang/Delegate.h"
#include "ui/framework/OcclusionFullWinExtend.h"

#include <memory>

namespace UI::Game {
class UIGuideFrame;
}

class GuideWindow : public OcclusionFullWinExtend {
public:
    static constexpr float MASK_TWEEN_DURATION = 0.5f;
    static inline const Vector3 _comHidePos{-1000.f, -1000.f, 0.f};

    GuideWindow();
    ~GuideWindow() override;

    static void ShowGuide(UIKit::GObject* targetObject, const Action<>& onTouch, bool isShowMask, bool isPause);
    // The object exists and it and every ancestor up to the root are visible.
    static bool IsTargetVisible(UIKit::GObject* target);

    // The object pointed at; none once it has been destroyed.
    UIKit::GObject* target() const { return _targetLife.expired() ? nullptr : _target; }
    UI::Game::UIGuideFrame* panel() const { return _uiPanel; }
    // Which ShowGuide this window now serves (each call gets a new number).
    int guideSerial() const { return _guideSerial; }
    bool pausedTheGame() const { return _pausedTheGame; }
    // The tap on the touch area, as the player's finger gives it.
    void Touch();

    void OnUpdate() override;

protected:
    void OnInit() override;
    void OnHide() override;

private:
    void RestoreTimeScale();

    UI::Game::UIGuideFrame* _uiPanel = nullptr;
    UIKit::GObject* _target = nullptr;
    // A list that refills destroys its rows: the guide must not touch a row it pointed at.
    std::weak_ptr<const void> _targetLife;
    Action<> _onTouch;
    int _guideSerial = 0;
    bool _closePending = false;
    bool _pausedTheGame = false;
    static inline int _nextSerial = 0;
};

/*
 * Runs one guide step at a time on a single shared window. ShowGuide opens it, stores the target
 * with its life token, moves the mask and arms the touch area; OnUpdate then keeps the finger and
 * the touch area on the target, even when it moves. A step ends through Touch, or through
 * DelayedClose once the target is no longer visible, and OnHide resets the state. ShowGuide can be
 * called again while the window is open, so a serial number tells the steps apart.
 */
#include "ui/windows/GuideWindow.h"

#include "framework/MonoMgr.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Time.h"
#include "platform/lang/Log.h"
#include "platform/ui/Clock.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/WindowManager.h"

GuideWindow::GuideWindow() {
    fitType = FitScreen::FullScreen;
    _ignoreAdapt = false;
}

GuideWindow::~GuideWindow() = default;

void GuideWindow::OnInit() {
    OcclusionFullWinExtend::OnInit();
    _uiPanel = dynamic_cast<UI::Game::UIGuideFrame*>(contentPane());
    if (_uiPanel != nullptr && _uiPanel->imgBg != nullptr && _uiPanel->imgBg->imgMask != nullptr) {
        _uiPanel->imgBg->imgMask->SetSize(_uiPanel->width(), _uiPanel->height());
        // ShowGuide moves the mask by its centre, so the pivot has to act as the anchor too.
        _uiPanel->imgBg->imgMask->SetPivot(0.5f, 0.5f, true);
    }
}

void GuideWindow::ShowGuide(UIKit::GObject* targetObject, const Action<>& onTouch, bool isShowMask, bool isPause) {
    WindowManager::Open(WindowId::GUIDE);
    auto* window = WindowManager::GetWindow<GuideWindow>(WindowId::GUIDE);
    if (window == nullptr || window->_uiPanel == nullptr) {
        Debug::LogError("GuideWindow ShowGuide error: window GUIDE is not available");
        return;
    }
    window->BringToFront();
    if (isPause) {
        Time::SetTimeScale(0.f);
        window->_pausedTheGame = true;
    }
    // A close still waiting from the previous step carries the old number: if step 2 starts while
    // DelayedClose(1) waits, the coroutine finds serial 2 and leaves the window open. Resetting
    // the pending flag lets step 2 schedule its own close.
    window->_guideSerial = ++_nextSerial;
    window->_closePending = false;
    window->_target = targetObject;
    window->_targetLife = targetObject != nullptr ? targetObject->lifeToken() : std::weak_ptr<const void>();
    window->_onTouch = onTouch;
    UI::Game::UIGuideFrame* frame = window->_uiPanel;
    UIKit::GObject* mask = frame->imgBg != nullptr ? frame->imgBg->imgMask : nullptr;
    // The mask's xy is its centre, in its own parent's space.
    auto maskPoint = [mask](const Vector2& rootPoint) {
        return mask->parent() != nullptr ? mask->parent()->RootToLocal(rootPoint) : rootPoint;
    };
    if (mask != nullptr) mask->SetXY(maskPoint(frame->LocalToRoot({frame->width() / 2.f, frame->height() / 2.f})));
    Vector2 pos(0.f), size(0.f);
    if (targetObject != nullptr) {
        pos = targetObject->LocalToRoot(Vector2(0.f));
        size = targetObject->size();
    } else {
        Debug::LogError("GuideWindow ShowGuide error: 引导目标为空");
    }
    if (isShowMask && mask != nullptr) {
        UIKit::GTween::Kill(mask);
        // Engine time is ignored because isPause may just have set the time scale to 0, which
        // would hold the tween still. For a target at (100, 200) of size 80 by 40, the root point
        // sent to maskPoint is (140, 220).
        mask->TweenMove(maskPoint(pos + size * 0.5f), MASK_TWEEN_DURATION).SetIgnoreEngineTimeScale(true);
        const Vector2 from = mask->size();
        UIKit::GTween::To(from, size, MASK_TWEEN_DURATION)
            .SetTarget(mask)
            .SetIgnoreEngineTimeScale(true)
            .OnUpdate([mask](const Vector4& v) { mask->SetSize(v.x, v.y); });
    }
    if (frame->graTouchArea != nullptr) {
        // The frame is reused between steps; without this, handlers would add up and one tap would
        // call Touch several times.
        frame->graTouchArea->onClick.Clear();
        frame->graTouchArea->onClick.Add([window](UIKit::EventContext*) { window->Touch(); });
    }
}

void GuideWindow::Touch() {
    const Action<> onTouch = _onTouch;
    _onTouch = {};
    onTouch.SafeInvoke();
    if (_uiPanel != nullptr && _uiPanel->graTouchArea != nullptr) _uiPanel->graTouchArea->onClick.Clear();
    RestoreTimeScale();
    WindowManager::Close(WindowId::GUIDE, false);
}

bool GuideWindow::IsTargetVisible(UIKit::GObject* target) {
    if (target == nullptr || target->isDisposed()) return false;
    for (UIKit::GObject* o = target; o != nullptr; o = o->parent())
        if (!o->visible) return false;
    return true;
}

namespace {
// Closes the guide a frame later, unless a newer guide has taken the window by then.
Coroutine DelayedClose(int serial) {
    co_await nullptr;
    auto* window = WindowManager::GetWindow<GuideWindow>(WindowId::GUIDE);
    if (window != nullptr && window->guideSerial() == serial) WindowManager::Close(WindowId::GUIDE, false);
}
} // namespace

void GuideWindow::OnUpdate() {
    OcclusionFullWinExtend::OnUpdate();
    if (_uiPanel == nullptr) return;
    // An expired token means the object was destroyed, so the pointer is dropped before
    // IsTargetVisible would read it.
    if (_target != nullptr && _targetLife.expired()) _target = nullptr;
    if (!IsTargetVisible(_target)) {
        // Updates keep reaching this branch until the window closes, and the flag lets one
        // coroutine serve them all. A null target given to ShowGuide ends up here too.
        if (!_closePending) {
            _closePending = true;
            Framework::MonoMgr::inst().StartCoroutine(DelayedClose(_guideSerial));
        }
        return;
    }
    const Vector2 pos = _target->LocalToRoot(Vector2(0.f));
    const Vector2 size = _target->size();
    if (_uiPanel->comGuideFinger != nullptr) _uiPanel->comGuideFinger->SetXY(pos.x + size.x / 2.f, pos.y - size.y / 2.f);
    if (_uiPanel->graTouchArea != nullptr) {
        _uiPanel->graTouchArea->SetXY(pos);
        _uiPanel->graTouchArea->SetSize(size.x, size.y);
    }
}

void GuideWindow::RestoreTimeScale() {
    // Touch and OnHide both call this; the flag makes the second call do nothing, and leaves the
    // time scale alone when no guide paused the game.
    if (!_pausedTheGame) return;
    _pausedTheGame = false;
    Time::SetTimeScale(1.f);
}

void GuideWindow::OnHide() {
    // However the guide ends, a pause it made does not outlive it.
    RestoreTimeScale();
    _target = nullptr;
    _targetLife.reset();
    _closePending = false;
    if (_uiPanel != nullptr) {
        if (_uiPanel->comGuideFinger != nullptr) _uiPanel->comGuideFinger->SetXY(_comHidePos.x, _comHidePos.y);
        if (_uiPanel->graTouchArea != nullptr) _uiPanel->graTouchArea->SetXY(_comHidePos.x, _comHidePos.y);
        if (_uiPanel->imgBg != nullptr && _uiPanel->imgBg->imgMask != nullptr) {
            // A running tween would go on resizing the mask after the reset to the panel's size,
            // from which the next step starts.
            UIKit::GTween::Kill(_uiPanel->imgBg->imgMask);
            _uiPanel->imgBg->imgMask->SetSize(_uiPanel->width(), _uiPanel->height());
        }
    }
    OcclusionFullWinExtend::OnHide();
}

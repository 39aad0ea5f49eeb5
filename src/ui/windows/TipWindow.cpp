/*
 * Asks one question with two answers and closes itself after either. SetTipInfo stores the texts
 * and both actions and fills the controls; the buttons accept touches once the show transition has
 * played. Confirm and Cancel each take their action out, run it and go on to HideWithTransition,
 * where the _closing flag stops repeated answers. The player's joystick is off while the window is
 * shown.
 */
#include "ui/windows/TipWindow.h"

#include "economy/player/Player.h"
#include "library/VorBigIntExtend.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/GuideableFrame.h"
#include "ui/framework/WindowManager.h"

namespace {
void SetJoyStick(bool active) {
    if (GameLogic::Player::Player* player = GameLogic::Player::Player::inst()) player->SetActiveJoyStick(active);
}
} // namespace

TipWindow::TipWindow() {
    fitType = FitScreen::FullScreen;
    _ignoreAdapt = false;
}

TipWindow::~TipWindow() {
    // The test keeps an old window from clearing the pointer of a newer one that has taken its
    // place.
    if (inst == this) inst = nullptr;
}

void TipWindow::OnInit() {
    OcclusionFullWinExtend::OnInit();
    inst = this;
    _uiPanel = dynamic_cast<UI::Game::UITipFrame*>(contentPane());
    if (_uiPanel == nullptr) return;
    // Both callbacks are kept in members because Dispose must hand the same ones to Remove; a
    // lambda written anew there would be a different object.
    _confirmClick = UIKit::EventCallback([this](UIKit::EventContext*) { Confirm(); });
    _cancelClick = UIKit::EventCallback([this](UIKit::EventContext*) { Cancel(); });
    if (_uiPanel->btnConfirm != nullptr) _uiPanel->btnConfirm->onClick.Add(_confirmClick);
    if (_uiPanel->btnCancel != nullptr) _uiPanel->btnCancel->onClick.Add(_cancelClick);
    // Touches stay off until OnShown turns them on, so a tap during the show transition cannot
    // answer.
    SwitchButtonTouchable(false);
}

void TipWindow::OnShown() {
    OcclusionFullWinExtend::OnShown();
    SetJoyStick(false);
    if (_uiPanel != nullptr && _uiPanel->transShow != nullptr)
        _uiPanel->transShow->Play([this] { SwitchButtonTouchable(true); });
    else
        SwitchButtonTouchable(true);
}

void TipWindow::OnHide() {
    SetJoyStick(true);
    OcclusionFullWinExtend::OnHide();
}

void TipWindow::Dispose() {
    if (_uiPanel != nullptr) {
        if (_uiPanel->btnConfirm != nullptr) _uiPanel->btnConfirm->onClick.Remove(_confirmClick);
        if (_uiPanel->btnCancel != nullptr) _uiPanel->btnCancel->onClick.Remove(_cancelClick);
    }
    _uiPanel = nullptr;
    if (inst == this) inst = nullptr;
    OcclusionFullWinExtend::Dispose();
}

void TipWindow::SetTipInfo(const std::string& tip, const std::string& iconUrl, const BigInteger& sellPrice,
                           const Action<>& onConfirm, const Action<>& onCancel) {
    _tip = tip;
    _iconUrl = iconUrl;
    _confirmText = "$" + VorLabs::VorBigIntExtend::FormatToKMB(sellPrice);
    _onConfirm = onConfirm;
    _onCancel = onCancel;
    // Without a panel the values are only stored, and OnInit does not copy them to the controls:
    // call this after initialisation for the question to appear.
    if (_uiPanel == nullptr) return;
    if (_uiPanel->txtTip != nullptr) _uiPanel->txtTip->SetText(_tip);
    if (_uiPanel->loadIcon != nullptr) _uiPanel->loadIcon->SetURL(_iconUrl);
    if (_uiPanel->btnConfirm != nullptr && _uiPanel->btnConfirm->txtCoin != nullptr)
        _uiPanel->btnConfirm->txtCoin->SetText(_confirmText);
}

void TipWindow::SwitchButtonTouchable(bool isTouchable) {
    if (_uiPanel == nullptr) return;
    if (_uiPanel->btnConfirm != nullptr) _uiPanel->btnConfirm->touchable = isTouchable;
    if (_uiPanel->btnCancel != nullptr) _uiPanel->btnCancel->touchable = isTouchable;
}

void TipWindow::HideWithTransition() {
    // One close per question, however many taps reach the window before it is gone.
    if (_closing) return;
    _closing = true;
    SwitchButtonTouchable(false);
    // The window is closed from the transition's end callback, so it stays up while the animation
    // plays. The callback captures nothing and so does not depend on this object.
    if (_uiPanel != nullptr && _uiPanel->transHide != nullptr)
        _uiPanel->transHide->Play([] { WindowManager::Close(WindowId::TIP, false); });
    else
        WindowManager::Close(WindowId::TIP, false);
}

void TipWindow::Confirm() {
    if (_closing) return;
    // The action leaves the member before it runs, so a second Confirm from inside it finds an
    // empty one. The explicit reset matters because a moved-from object need not be empty.
    const Action<> action = std::move(_onConfirm);
    _onConfirm = {};
    action.SafeInvoke();
    HideWithTransition();
}

void TipWindow::Cancel() {
    // Once closing has begun, a late Cancel cannot run its action after a Confirm, nor the other
    // way round.
    if (_closing) return;
    const Action<> action = std::move(_onCancel);
    _onCancel = {};
    action.SafeInvoke();
    HideWithTransition();
}

// Paths name children only: a blank path finds nothing, not the whole content.
void TipWindow::ShowUIObject(const std::string& path) { GuideableFrame::Show(_uiPanel, path, false, "TipWindow"); }
void TipWindow::HideUIObject(const std::string& path) { GuideableFrame::Hide(_uiPanel, path, false); }
UIKit::GObject* TipWindow::GetUIObject(const std::string& path) { return GuideableFrame::Find(_uiPanel, path, false); }
Vector2 TipWindow::GetUIObjectPosition(const std::string& path) { return GuideableFrame::Position(_uiPanel, path, false); }
Vector2 TipWindow::GetUIObjectSize(const std::string& path) { return GuideableFrame::Size(_uiPanel, path, false); }

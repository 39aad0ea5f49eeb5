#include "ads/game/AcceptAdButton.h"

#include "ads/core/ADTrader.h"
#include "ads/game/AdLabor.h"
#include "economy/events/MsgType.h"
#include "economy/wallet/MoneyManager.h"
#include "library/MsgType.h"
#include "platform/ui/Clock.h"
#include "ui/bindings/GameBinder.h"

AcceptAdButton::AcceptAdButton(UI::Game::UIbtnAcceptAd* uiAcceptAd) : _ui(uiAcceptAd) {
    _click = UIKit::EventCallback([this](UIKit::EventContext*) { OnClick(); });
    if (_ui != nullptr) {
        _ui->onClick.Add(_click);
        if (_ui->State != nullptr) _ui->State->SetSelectedPage(PAGE_UNLOADED);
    }
    _self = std::make_shared<AcceptAdButton*>(this);
    std::weak_ptr<AcceptAdButton*> self = _self;
    _onTicketChanged = Action<int>([self](int count) {
        if (auto s = self.lock(); s && *s) (*s)->OnAdTicketChanged(count);
    });
    _onVideoChanged = Action<bool>([self](bool avaiable) {
        if (auto s = self.lock(); s && *s) (*s)->OnAdVideoStateChange(avaiable);
    });
    GameLogic::MsgType::ON_AD_TICKET_CHANGED += _onTicketChanged;
    VorLabs::MsgType::AD_VIDEO_STATE_CHANGE += _onVideoChanged;
}

AcceptAdButton::~AcceptAdButton() {
    if (_self) *_self = nullptr;
}

void AcceptAdButton::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_self) *_self = nullptr;
    if (_ui != nullptr && !_ui->isDisposed()) _ui->onClick.Remove(_click);
    GameLogic::MsgType::ON_AD_TICKET_CHANGED -= _onTicketChanged;
    VorLabs::MsgType::AD_VIDEO_STATE_CHANGE -= _onVideoChanged;
}

void AcceptAdButton::SetAd(const std::string& adId, const Action<>& onClick, const Action<bool>& onAdClose) {
    SetActive(true);
    _adId = adId;
    UpdateButtonState();
    _onClick = onClick;
    _onAdClose = onAdClose;
    UpdateButtonState();
}

void AcceptAdButton::SetAd(const std::string& adId) {
    _adId = adId;
    UpdateButtonState();
}

void AcceptAdButton::SetActive(bool isActive) {
    if (_ui != nullptr) _ui->visible = isActive;
    if (!isActive) _adId.clear();
}

void AcceptAdButton::SetTitle(const std::string& title) {
    if (_ui != nullptr) _ui->SetTitle(title);
}

void AcceptAdButton::OnAdTicketChanged(int) { UpdateButtonState(); }

void AcceptAdButton::OnAdVideoStateChange(bool) { UpdateButtonState(); }

void AcceptAdButton::UpdateButtonState() {
    if (_disposed || _ui == nullptr || _ui->isDisposed()) return;
    if (GameLogic::MoneyManager::inst().AdTicketCount() >= 1) {
        if (_ui->State != nullptr) _ui->State->SetSelectedPage(PAGE_TICKET);
        _ui->touchable = true;
        return;
    }
    if (_adId.empty()) return;
    const bool avaiable = ADTrader::inst().IsAvaiable(_adId);
    if (_ui->State != nullptr) _ui->State->SetSelectedPage(avaiable ? PAGE_LOADED : PAGE_UNLOADED);
    _ui->touchable = avaiable;
}

void AcceptAdButton::OnClick() {
    // The tap action often closes the window that owns this button, so everything the rest of the
    // tap needs is taken first and the button is not touched again.
    const Action<> onClick = _onClick;
    const Action<bool> onAdClose = _onAdClose;
    const std::string adId = _adId;
    onClick.SafeInvoke();
    // An owner with no reward to give (a gold egg with a full bag) costs the player nothing.
    if (onAdClose.IsEmpty()) return;
    if (GameLogic::MoneyManager::inst().AdTicketCount() <= 0) {
        // The reward callback outlives the button: the video plays after its window is gone.
        AdLabor::ShowVideo(adId, onAdClose);
        return;
    }
    GameLogic::MoneyManager::inst().TrySubtractAdTicket(1);
    // The ticket is a finished video: its reward runs as soon as this tap is over, since a reward
    // that opens a window must not free the closed window whose button is still being tapped.
    UIKit::GTween::DelayedCall(0.f).SetIgnoreEngineTimeScale(true).OnComplete([onAdClose] { onAdClose.SafeInvoke(true); });
}

void AcceptAdButton::OnAdClose(bool canRwd) { _onAdClose.SafeInvoke(canRwd); }

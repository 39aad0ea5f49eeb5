/*
 * Turns an offer of money, diamonds or a vehicle into a window page and, once the video has been
 * watched, into the reward. A setter on the window builds a fresh AdOffer, selects the page and
 * passes the offer to that page's component, which hands its watch-ad button a tap action and a
 * reward callback. The tap action closes the window, after storing the turntable's factor on the
 * reward page; the reward callback later works on the shared offer alone. Components must exist
 * before a setter can fill a page, so OnInit comes first. Dispose detaches the click handlers and
 * stops the arrow.
 */
#include "ads/game/AskAdWindow.h"

#include "ads/game/AcceptAdButton.h"
#include "ads/game/AdSceneName.h"
#include "ads/game/AnalysticsUtil.h"
#include "ads/game/GetRewardWindow.h"
#include "economy/player/Player.h"
#include "economy/player/VehicleManager.h"
#include "economy/wallet/MoneyManager.h"
#include "library/VorBigIntExtend.h"
#include "library/VorIntExtend.h"
#include "platform/lang/Format.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/WindowManager.h"

#include <cmath>

namespace {
void SetJoyStick(bool active) {
    if (GameLogic::Player::Player* player = GameLogic::Player::Player::inst()) player->SetActiveJoyStick(active);
}
void CloseAskAd() { WindowManager::Close(WindowId::ASK_AD, false); }
// The watch-ad button's reward callback: it owns the offer, so the reward survives the window.
Action<bool> RewardOf(const std::shared_ptr<AdOffer>& offer) {
    return Action<bool>([offer](bool canRwd) { offer->OnAdClose(canRwd); });
}
} // namespace

// --- the offer

void AdOffer::OnAdClose(bool canRwd) {
    // A refused or aborted video leaves granted false, so a later call with true can still pay.
    // The flag is set before any reward work, so a repeated or nested call does nothing.
    if (!canRwd || granted) return;
    granted = true;
    if (kind == Kind::Vehicle) {
        // A box naming no known vehicle gives none rather than failing the whole reward.
        try {
            GameLogic::Player::VehicleManager::inst().ChangeVehicle(vehicleKey, time);
        } catch (const KeyNotFoundException&) {
            Debug::LogError("AskAdWindow: no vehicle \"" + vehicleKey + "\", none given");
        }
    } else {
        using Row = GetRewardWindow::RewardData;
        WindowManager::Open(WindowId::GET_REWARD);
        GetRewardWindow* window = WindowManager::GetWindow<GetRewardWindow>(WindowId::GET_REWARD);
        if (kind == Kind::Diamond) {
            // Copied to a local so that the action captures the number and not this offer, which
            // may be gone when the action runs. The same holds for reward below.
            const int diamond = baseDiamond;
            if (window != nullptr)
                window->SetRewardData({Row{GetRewardWindow::EnumRewardType::Diamond,
                                           "+" + VorLabs::VorIntExtend::FormatToKMB(diamond)}},
                                      Action<>([diamond] { GameLogic::MoneyManager::inst().AddDiamond(diamond); }),
                                      Action<>());
        } else {
            // The factor was stored at the tap by OnClickAcceptAd. A base of 200 with the arrow in
            // the middle band gives 200 * 3 = 600, and that product is shown, paid and reported.
            const BigInteger reward = baseMoney * BigInteger(factor);
            if (window != nullptr)
                window->SetRewardData(
                    {Row{GetRewardWindow::EnumRewardType::Money, "+" + VorLabs::VorBigIntExtend::FormatToKMB(reward)}},
                    Action<>([reward] { GameLogic::MoneyManager::inst().AddMoney(reward); }),
                    // Only there so the reward window offers its watch-again button.
                    Action<>([] {}));
            AnalysticsUtil::PickMoneyBox(factor, reward.ToString());
        }
    }
    // Taken out of the offer and cleared before the call, so the callback can't be reached through
    // the offer again and what it captured is released when this method ends. The explicit clear
    // is needed because a moved-from object need not be empty.
    const Action<> callback = std::move(onPlayerAcceptAd);
    onPlayerAcceptAd = {};
    callback.SafeInvoke();
}

// --- the turntable

void TurntableComponent::StartTurntable() {
    // Ends an earlier swing first; otherwise two tweens would write the same rotation.
    StopTurntable();
    if (_uiPanel == nullptr || _uiPanel->compArrow == nullptr) return;
    UIKit::GImage* arrow = _uiPanel->compArrow;
    // The swing starts at one end, -45 degrees, and goes to 45 and back without end, 2.4 seconds
    // each way. The tween holds the raw arrow pointer, so it must be stopped before the arrow goes
    // away.
    arrow->SetRotation(-45.f);
    _tween = Tweening::Tweens::To([arrow] { return arrow->rotation(); }, [arrow](float v) { arrow->SetRotation(v); },
                                  45.f, 2.4f);
    _tween.SetEase(Tweening::Ease::InOutQuad).SetLoops(-1, Tweening::LoopType::Yoyo);
}

// Puts the arrow back to 0, the middle of the scale. GetFactor gives 5 from then on, so a factor
// that counts has to be read before this runs.
void TurntableComponent::StopTurntable() {
    if (_uiPanel != nullptr && _uiPanel->compArrow != nullptr && !_uiPanel->compArrow->isDisposed())
        _uiPanel->compArrow->SetRotation(0.f);
    if (_tween) _tween.Kill(false);
    _tween = {};
}

// The scale is symmetric, so only the size of the angle matters: below 10 degrees gives 5, from 10
// to below 33 gives 3, from 33 on gives 1. For example -20 gives 3, and exactly 33 gives 1.
int TurntableComponent::FactorOf(float rotation) {
    const float a = std::fabs(rotation);
    if (a > 45.f) return 1;
    if (a >= 33.f) return 1;
    if (a >= 10.f) return 3;
    return 5;
}

int TurntableComponent::GetFactor() const {
    const float rotation = _uiPanel != nullptr && _uiPanel->compArrow != nullptr ? _uiPanel->compArrow->rotation() : 0.f;
    return FactorOf(rotation);
}

// --- the money and diamond page

AdForRewardComponent::AdForRewardComponent(UI::Game::UIcomAdForReward* uiPanel)
    : _uiPanel(uiPanel), _turntable(uiPanel != nullptr ? uiPanel->compTurntable : nullptr) {
    // Created even without a panel, so the other methods use the button without a null test.
    _btnAcceptAd = std::make_unique<AcceptAdButton>(_uiPanel != nullptr ? _uiPanel->btnAcceptAd : nullptr);
    // Kept as a member because Dispose has to remove this same callback from the button. It
    // captures this, so it must not outlive the component.
    _closeClick = UIKit::EventCallback([this](UIKit::EventContext*) { OnClickClose(); });
    if (_uiPanel != nullptr && _uiPanel->btnClose != nullptr) _uiPanel->btnClose->onClick.Add(_closeClick);
}

// The window disposes its components; destruction alone (at shutdown) touches nothing shared.
AdForRewardComponent::~AdForRewardComponent() = default;

// _offer must be set before this call, since the reward callback takes its own share of it here.
// The tap action captures this component, while the reward callback depends on the offer only.
void AdForRewardComponent::Bind(const std::string& adSceneName) {
    _btnAcceptAd->SetAd(adSceneName, Action<>([this] { OnClickAcceptAd(); }), RewardOf(_offer));
}

void AdForRewardComponent::SetMoney(const std::shared_ptr<AdOffer>& offer) {
    _offer = offer;
    if (_uiPanel != nullptr) {
        if (_uiPanel->RewardType != nullptr) _uiPanel->RewardType->SetSelectedPage("Money");
        if (_uiPanel->txtMoney != nullptr)
            _uiPanel->txtMoney->SetText("+" + VorLabs::VorBigIntExtend::FormatToKMB(_offer->baseMoney));
    }
    Bind(AdSceneName::SCN_VIDEO_MONEY_BOX);
}

// Diamonds have no factor: the text set here stays, because Update leaves offers of other kinds
// than money alone.
void AdForRewardComponent::SetDiamond(const std::shared_ptr<AdOffer>& offer, const std::string& adSceneName) {
    _offer = offer;
    if (_uiPanel != nullptr) {
        if (_uiPanel->RewardType != nullptr) _uiPanel->RewardType->SetSelectedPage("Diamond");
        if (_uiPanel->txtDiamond != nullptr)
            _uiPanel->txtDiamond->SetText("+" + VorLabs::VorIntExtend::FormatToKMB(_offer->baseDiamond));
    }
    Bind(adSceneName);
}

// Shows what a tap at this moment would pay. With a base of 100 and the arrow at -20 the amount
// shown is 300; it changes as the arrow crosses a band.
void AdForRewardComponent::Update() {
    if (_disposed || !_offer || _offer->kind != AdOffer::Kind::Money || _uiPanel == nullptr ||
        _uiPanel->txtMoney == nullptr)
        return;
    _uiPanel->txtMoney->SetText(
        "+" + VorLabs::VorBigIntExtend::FormatToKMB(_offer->baseMoney * BigInteger(_turntable.GetFactor())));
}

void AdForRewardComponent::OnClickClose() {
    if (_disposed) return;
    CloseAskAd();
}

void AdForRewardComponent::OnClickAcceptAd() {
    if (_disposed || !_offer) return;
    // Read before closing: hiding the window stops the turntable and resets the arrow to 0, which
    // would turn every tap into a factor of 5. For a diamond offer the value is stored too but has
    // no effect.
    _offer->factor = _turntable.GetFactor();
    CloseAskAd();
}

void AdForRewardComponent::Dispose() {
    if (_disposed) return;
    // Set first, so that a second Dispose, a late click or a further Update returns early.
    _disposed = true;
    if (_uiPanel != nullptr && _uiPanel->btnClose != nullptr && !_uiPanel->btnClose->isDisposed())
        _uiPanel->btnClose->onClick.Remove(_closeClick);
    _btnAcceptAd->Dispose();
    _turntable.Dispose();
}

// --- the vehicle page

AdForVehicleComponent::AdForVehicleComponent(UI::Game::UIcomAdForVehicle* uiPanel) : _uiPanel(uiPanel) {
    _btnAcceptAd = std::make_unique<AcceptAdButton>(_uiPanel != nullptr ? _uiPanel->btnAcceptAd : nullptr);
    _closeClick = UIKit::EventCallback([this](UIKit::EventContext*) { OnClickClose(); });
    if (_uiPanel != nullptr && _uiPanel->btnClose != nullptr) _uiPanel->btnClose->onClick.Add(_closeClick);
}

AdForVehicleComponent::~AdForVehicleComponent() = default;

void AdForVehicleComponent::SetVehicle(const std::shared_ptr<AdOffer>& offer, int rate, int minutes) {
    _offer = offer;
    if (_uiPanel != nullptr) {
        if (_uiPanel->txtDescSpeedImprovement != nullptr) {
            _uiPanel->txtDescSpeedImprovement->SetVar("rate", Format("{0}", rate));
            _uiPanel->txtDescSpeedImprovement->FlushVars();
        }
        if (_uiPanel->txtTime != nullptr) {
            _uiPanel->txtTime->SetVar("minutes", Format("{0}", minutes));
            _uiPanel->txtTime->FlushVars();
        }
    }
    // There is no factor to record here, so the tap action is the same as the close button's.
    _btnAcceptAd->SetAd(AdSceneName::SCN_VIDEO_VEHICLE_CAR, Action<>([this] { OnClickClose(); }), RewardOf(_offer));
}

void AdForVehicleComponent::OnClickClose() {
    if (_disposed) return;
    CloseAskAd();
}

void AdForVehicleComponent::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_uiPanel != nullptr && _uiPanel->btnClose != nullptr && !_uiPanel->btnClose->isDisposed())
        _uiPanel->btnClose->onClick.Remove(_closeClick);
    _btnAcceptAd->Dispose();
}

// --- the window

AskAdWindow::AskAdWindow() {
    fitType = FitScreen::FullScreen;
    _ignoreAdapt = false;
}

AskAdWindow::~AskAdWindow() = default;

void AskAdWindow::OnInit() {
    OcclusionFullWinExtend::OnInit();
    // If the content is of another class, no components are made. The setters still record the
    // page and the offer, and the other methods test the components before use.
    _uiPanel = dynamic_cast<UI::Game::UIAdAskFrame*>(contentPane());
    if (_uiPanel == nullptr) return;
    _rewardComponent = std::make_unique<AdForRewardComponent>(_uiPanel->comForReward);
    _vehicleComponent = std::make_unique<AdForVehicleComponent>(_uiPanel->comForVehicle);
}

void AskAdWindow::OnShown() {
    OcclusionFullWinExtend::OnShown();
    if (_uiPanel != nullptr && _uiPanel->transShow != nullptr) _uiPanel->transShow->Play();
    // The joystick is off while the window is shown; OnHide turns it on again, so the two must
    // stay paired.
    SetJoyStick(false);
}

void AskAdWindow::OnHide() {
    SetJoyStick(true);
    if (_rewardComponent) _rewardComponent->Hide();
    OcclusionFullWinExtend::OnHide();
}

void AskAdWindow::OnUpdate() {
    OcclusionFullWinExtend::OnUpdate();
    if (_rewardComponent) _rewardComponent->Update();
}

void AskAdWindow::Dispose() {
    // The components detach their handlers and stop the tween before the base class disposes the
    // window.
    if (_rewardComponent) _rewardComponent->Dispose();
    if (_vehicleComponent) _vehicleComponent->Dispose();
    _uiPanel = nullptr;
    OcclusionFullWinExtend::Dispose();
}

void AskAdWindow::SetMoney(const BigInteger& money, const Action<>& onPlayerAcceptAd) {
    _page = Page::Money;
    _adSceneName = AdSceneName::SCN_VIDEO_MONEY_BOX;
    // A new offer per call, never a reused one: a reward callback from an earlier opening still
    // holds its own offer with its own amount and granted flag.
    _offer = std::make_shared<AdOffer>();
    _offer->kind = AdOffer::Kind::Money;
    _offer->baseMoney = money;
    _offer->onPlayerAcceptAd = onPlayerAcceptAd;
    if (_uiPanel != nullptr && _uiPanel->AdType != nullptr) _uiPanel->AdType->SetSelectedPage("Reward");
    if (_rewardComponent) {
        // The turntable is started here and not in OnShown, because only a money offer uses it.
        _rewardComponent->Show();
        _rewardComponent->SetMoney(_offer);
    }
}

void AskAdWindow::SetDiamond(int diamond, const Action<>& onPlayerAcceptAd, const std::string& adSceneName) {
    _page = Page::Diamond;
    _adSceneName = adSceneName;
    _offer = std::make_shared<AdOffer>();
    _offer->kind = AdOffer::Kind::Diamond;
    _offer->baseDiamond = diamond;
    _offer->onPlayerAcceptAd = onPlayerAcceptAd;
    if (_uiPanel != nullptr && _uiPanel->AdType != nullptr) _uiPanel->AdType->SetSelectedPage("Reward");
    if (_rewardComponent) _rewardComponent->SetDiamond(_offer, adSceneName);
}

int AskAdWindow::SpeedImprovementOf(float curSpeed, float targetSpeed) {
    // Written as a negated comparison so that NaN also ends here, along with zero and negative
    // speeds.
    if (!(curSpeed > 0.f)) return 0;
    // From 4 to 5 the gain is 1 / 4 * 100 = 25; a slower target gives a negative number, 5 to 4
    // being -20. An infinite result becomes 0, as it can't be rounded to an int.
    const double gain = (static_cast<double>(targetSpeed) - curSpeed) / curSpeed * 100.0;
    return std::isfinite(gain) ? static_cast<int>(std::lround(gain)) : 0;
}

void AskAdWindow::SetVehicle(const std::string& vehicleKey, float curSpeed, float targetSpeed, float time,
                             const Action<>& onPlayerAcceptAd) {
    _page = Page::Vehicle;
    _adSceneName = AdSceneName::SCN_VIDEO_VEHICLE_CAR;
    _offer = std::make_shared<AdOffer>();
    _offer->kind = AdOffer::Kind::Vehicle;
    _offer->vehicleKey = vehicleKey;
    _offer->time = time;
    _offer->onPlayerAcceptAd = onPlayerAcceptAd;
    _speedImprovement = SpeedImprovementOf(curSpeed, targetSpeed);
    // Only the displayed text is rounded: 90 becomes 2 minutes, 80 becomes 1, and anything under
    // 30 becomes 0. The offer keeps the exact time for ChangeVehicle.
    _minutes = static_cast<int>(std::lround(time / 60.0));
    if (_uiPanel != nullptr && _uiPanel->AdType != nullptr) _uiPanel->AdType->SetSelectedPage("Vehicle");
    if (_vehicleComponent) _vehicleComponent->SetVehicle(_offer, _speedImprovement, _minutes);
}

// Acts on the latest offer. The button's callback shares that offer and its granted flag, so both
// routes together pay once.
void AskAdWindow::OnAdClose(bool canRwd) { _offer->OnAdClose(canRwd); }

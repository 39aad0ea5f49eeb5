/*
 * Fills a reward list, pays through the caller's action on either button, and closes. OnInit wires
 * the buttons and SetRewardData supplies the rows and actions. The video offer outlives the
 * window: BindAcceptAd copies the rows and pay action into a shared Again, and OnAdClose opens the
 * window anew from that copy when the video earned its reward.
 */
#include "ads/game/GetRewardWindow.h"

#include "ads/game/AcceptAdButton.h"
#include "ads/game/AdSceneName.h"
#include "economy/player/Player.h"
#include "platform/lang/Format.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/WindowManager.h"

namespace {
void SetJoyStick(bool active) {
    if (GameLogic::Player::Player* player = GameLogic::Player::Player::inst()) player->SetActiveJoyStick(active);
}
} // namespace

std::string GetRewardWindow::RewardData::GetIconUrl() const {
    return Format("Sprites/Reward/{0}", EnumToString(type));
}

GetRewardWindow::GetRewardWindow() {
    fitType = FitScreen::FullScreen;
    _ignoreAdapt = false;
}

GetRewardWindow::~GetRewardWindow() = default;

void GetRewardWindow::OnInit() {
    OcclusionFullWinExtend::OnInit();
    _uiPanel = dynamic_cast<UI::Game::UIGetRewardFrame*>(contentPane());
    if (_uiPanel == nullptr || _uiPanel->lstButton == nullptr) return;
    _btnGet = _uiPanel->lstButton->GetChild("btnGet");
    // Kept as a member because Dispose has to hand the same callback to Remove.
    _getClick = UIKit::EventCallback([this](UIKit::EventContext*) { OnClickGet(); });
    if (_btnGet != nullptr) _btnGet->onClick.Add(_getClick);
    _btnAcceptAd = std::make_unique<AcceptAdButton>(_uiPanel->lstButton->GetChild<UI::Game::UIbtnAcceptAd>("btnAcceptAd"));
    BindAcceptAd();
}

void GetRewardWindow::BindAcceptAd() {
    if (!_btnAcceptAd) return;
    auto again = std::make_shared<Again>(Again{_rewardData, _onGetClick});
    // The click callback uses this window, but the close callback captures just the shared copy,
    // so it can still run after the window is gone.
    _btnAcceptAd->SetAd(AdSceneName::SCN_VIDEO_MONEY_BOX_DOUBLE, Action<>([this] { OnClickAcceptAd(); }),
                        Action<bool>([again](bool canRwd) { OnAdClose(again, canRwd); }));
}

void GetRewardWindow::OnShown() {
    OcclusionFullWinExtend::OnShown();
    SetJoyStick(false);
    if (_uiPanel != nullptr && _uiPanel->transShow != nullptr) _uiPanel->transShow->Play();
}

void GetRewardWindow::OnHide() {
    // Undoes the switch-off in OnShown; without it the joystick would stay off after the window
    // hides.
    SetJoyStick(true);
    OcclusionFullWinExtend::OnHide();
}

void GetRewardWindow::Dispose() {
    if (_btnGet != nullptr && !_btnGet->isDisposed()) _btnGet->onClick.Remove(_getClick);
    _btnGet = nullptr;
    if (_btnAcceptAd) _btnAcceptAd->Dispose();
    _uiPanel = nullptr;
    OcclusionFullWinExtend::Dispose();
}

void GetRewardWindow::SetRewardData(const std::vector<RewardData>& rewardData, const Action<>& onGetClick,
                                    const Action<>& onAcceptAd) {
    _rewardData = rewardData;
    _onGetClick = onGetClick;
    _onAcceptAd = onAcceptAd;
    // The copy bound in OnInit holds the rows and pay action of that moment, so a new one is taken
    // here, after both members are set.
    if (!_onAcceptAd.IsEmpty()) BindAcceptAd();
    SetBtnAcceptAdActive(!_onAcceptAd.IsEmpty());
    if (_uiPanel == nullptr || _uiPanel->lstReward == nullptr) return;
    UIKit::GList* list = _uiPanel->lstReward;
    // Clearing first makes a repeated call replace the rows instead of appending to them.
    list->RemoveChildrenToPool();
    for (const RewardData& row : _rewardData) {
        auto* item = dynamic_cast<UI::Game::UIcomRewardItem*>(list->AddItemFromPool());
        if (item == nullptr) continue;
        if (item->icon != nullptr) item->icon->SetURL(row.GetIconUrl());
        if (item->title != nullptr) item->title->SetText(row.desc);
    }
}

void GetRewardWindow::SetBtnAcceptAdActive(bool isActive) {
    if (_btnAcceptAd) _btnAcceptAd->SetActive(isActive);
}

void GetRewardWindow::OnClickGet() {
    // Pays once, however many taps arrive before the window is gone.
    if (_closing) return;
    _closing = true;
    // Moving the action out and clearing the member leaves nothing to pay twice. The copy inside
    // Again is separate, so the second payout still has its action.
    const Action<> onGet = std::move(_onGetClick);
    _onGetClick = {};
    onGet.SafeInvoke();
    WindowManager::Close(WindowId::GET_REWARD, false);
}

void GetRewardWindow::OnClickAcceptAd() {
    if (_closing) return;
    _closing = true;
    const Action<> onGet = std::move(_onGetClick);
    const Action<> onAcceptAd = _onAcceptAd;
    _onGetClick = {};
    onGet.SafeInvoke();
    // Runs after the pay action: the first copy of the rewards is paid on the tap, whether or not
    // the video is later watched to its end.
    onAcceptAd.SafeInvoke();
    WindowManager::Close(WindowId::GET_REWARD, false);
}

void GetRewardWindow::OnAdClose(const std::shared_ptr<Again>& again, bool canRwd) {
    if (!canRwd || !again) return;
    WindowManager::Open(WindowId::GET_REWARD);
    if (auto* window = WindowManager::GetWindow<GetRewardWindow>(WindowId::GET_REWARD))
        window->SetRewardData(again->rows, again->onGetClick, Action<>());
}

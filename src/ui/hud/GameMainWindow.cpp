/*
 * Runs the main HUD window: it builds the HUD's components over the GameMainFrame content, keeps
 * counters and menu buttons current, and forwards calls from game code to the component concerned.
 * Data arrives two ways: OnUpdate() polls the wallet each frame, while events drive the money
 * rate, the menu and the red points. OnInit() sets inst and subscribes; Dispose(), the destructor
 * and an exit handler all lead to Unsubscribe(), which acts once per subscription. After Dispose()
 * _uiPanel is null and the methods that test it return at once.
 */
#include "ui/hud/GameMainWindow.h"

#include "core/globals/ABConfig.h"
#include "core/globals/CLog.h"
#include "economy/events/MsgType.h"
#include "economy/features/FeatureManager.h"
#include "economy/wallet/MoneyManager.h"
#include "library/MsgType.h"
#include "library/VorBigIntExtend.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/lang/Log.h"
#include "tasks/AchievementManager.h"
#include "tasks/DailyTaskManager.h"
#include "ui/framework/GuideableFrame.h"
#include "ui/framework/UITool.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/BagComponent.h"
#include "ui/hud/FarmProgressComponent.h"
#include "ui/hud/UpgradeSpawnerPanelComponent.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

using GameLogic::FeatureEnum;
using GameLogic::FeatureManager;
using GameLogic::MoneyManager;
namespace GameMsg = GameLogic;

// A hidden object also stops taking touches; a null one is skipped, so callers can pass optional
// children unchecked.
void SetShown(UIKit::GObject* object, bool shown) {
    if (object == nullptr) return;
    object->visible = shown;
    object->touchable = shown;
}

} // namespace

GameMainWindow::GameMainWindow() {
    fitType = FitScreen::FullScreen;
    _ignoreAdapt = false;
}

GameMainWindow::~GameMainWindow() {
    // Covers a window destroyed without Dispose(): the event slots hold bindings to this object.
    // After a Dispose() the flag makes it a no-op.
    Unsubscribe();
    // Only cleared when it still points here, so a newer HUD's entry survives.
    if (inst == this) inst = nullptr;
}

void GameMainWindow::OnInit() {
    OcclusionFullWinExtend::OnInit();
    inst = this;
    // Done before the content check, so farms can make their bars even when the content has the
    // wrong type.
    FarmProgressComponent::Install();
    // A mismatch leaves the components unmade and none of this class's events subscribed, which is
    // why the methods below test their pointers.
    _uiPanel = dynamic_cast<UI::Game::UIGameMainFrame*>(contentPane());
    if (_uiPanel == nullptr) {
        Debug::LogError("GameMainWindow: the content is not GameMainFrame");
        return;
    }
    _bagComponent = std::make_unique<BagComponent>(_uiPanel->comBagList);
    _taskTipComponent = std::make_unique<TaskTipComponent>(_uiPanel->comTaskTip);
    _upgradeSpawnerPanel = std::make_unique<UpgradeSpawnerPanelComponent>(_uiPanel->comSpawnerUpgradePanel);
    _insertAdProgressComponent = std::make_unique<InsertAdProgressComponent>(_uiPanel->comInsertAdProgress);
    _insertAdGiftTurntableComponent = std::make_unique<InsertAdGiftTurntableComponent>(_uiPanel->comInsertAdGiftTurntable);
    // A won money gift flies its coins to the money counter.
    _insertAdGiftTurntableComponent->playMoneyEffect = Action<Vector2>([](Vector2 startPos) {
        // Goes through inst instead of a captured this, so once the HUD is disposed the effect is
        // skipped.
        if (inst != nullptr) inst->PlayMoneyEffect(startPos);
    });
    _lstButton = std::make_unique<ListGameMainWindowButton>(_uiPanel->lstButton);

    if (_uiPanel->btnGM != nullptr) _uiPanel->btnGM->onClick.Add(UIKit::EventCallback::Bind(this, &GameMainWindow::OnGMClick));
    UpdateGMState();
    // This event is added here and the others in Subscribe(), but one flag covers them all;
    // UpdateGMState() is called by hand as well, since the event tells only of later changes.
    VorLabs::MsgType::GM_STATE_CHANGE += Action<>::Bind(this, &GameMainWindow::UpdateGMState);
    _subscribed = true;
    // The HUD is never closed in play, so it may outlive main; it lets go of the game's event slots
    // at exit, before those are torn down.
    static const bool atExit = std::atexit([] {
        // The static registers this handler once for the process, however many HUDs are made, and
        // inst is read at exit so that it reaches the current one.
        if (inst == nullptr) return;
        inst->Unsubscribe();
        // The watch-ad button listens to the same slots.
        if (inst->_lstButton) inst->_lstButton->Dispose();
    }) == 0;
    (void)atExit;

    if (_uiPanel->btnSetting != nullptr)
        _uiPanel->btnSetting->onClick.Add(UIKit::EventCallback::Bind(this, &GameMainWindow::OnSettingClick));

    // First state by hand; afterwards the events subscribed below keep these buttons current.
    UpdateMenuVisibility();
    UpdateAchievementButton();
    UpdateDailyTaskButton();
    if (_uiPanel->btnAchievement != nullptr)
        _uiPanel->btnAchievement->onClick.Add(UIKit::EventCallback::Bind(this, &GameMainWindow::OnBtnAchievementClick));
    if (_uiPanel->btnDailyTask != nullptr)
        _uiPanel->btnDailyTask->onClick.Add(UIKit::EventCallback::Bind(this, &GameMainWindow::OnBtnDailyTaskClick));

    Subscribe();
    HideSpawnerUpgradePanel();
}

void GameMainWindow::OnShown() {
    OcclusionFullWinExtend::OnShown();
    if (_taskTipComponent) _taskTipComponent->OnHudShown();
}

void GameMainWindow::Subscribe() {
    // Each binding is made again from the same object and method in Unsubscribe(), so a line added
    // here needs its counterpart there, or the slot keeps a pointer to a dead window.
    GameMsg::MsgType::ON_PLAYER_MONEY_PER_SECOND_CHANGED +=
        Action<const BigInteger&>::Bind(this, &GameMainWindow::OnPlayerMoneyPerSecondChanged);
    GameMsg::MsgType::ON_FEATURE_UNLOCKED += Action<FeatureEnum>::Bind(this, &GameMainWindow::OnFeatureUnlocked);
    VorLabs::MsgType::NO_AD_UPDATE += Action<>::Bind(this, &GameMainWindow::UpdateMenuVisibility);
    GameMsg::MsgType::ON_ACHIEVEMENT_COMPLETED += Action<int>::Bind(this, &GameMainWindow::OnAchievementChanged);
    GameMsg::MsgType::ON_ACHIEVEMENT_GET_REWARD += Action<int>::Bind(this, &GameMainWindow::OnAchievementChanged);
    GameMsg::MsgType::ON_DAILY_TASK_COMPLETED += Action<int>::Bind(this, &GameMainWindow::OnDailyTaskChanged);
    GameMsg::MsgType::ON_DAILY_TASK_GET_REWARD += Action<int>::Bind(this, &GameMainWindow::OnDailyTaskChanged);
}

void GameMainWindow::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    // The running tip fade holds a raw pointer to the text field, so it must stop before the field
    // is freed. Dispose() kills it too, because this method returns early when nothing was
    // subscribed.
    _showTipSeq.Kill(false);
    VorLabs::MsgType::GM_STATE_CHANGE -= Action<>::Bind(this, &GameMainWindow::UpdateGMState);
    GameMsg::MsgType::ON_PLAYER_MONEY_PER_SECOND_CHANGED -=
        Action<const BigInteger&>::Bind(this, &GameMainWindow::OnPlayerMoneyPerSecondChanged);
    GameMsg::MsgType::ON_FEATURE_UNLOCKED -= Action<FeatureEnum>::Bind(this, &GameMainWindow::OnFeatureUnlocked);
    VorLabs::MsgType::NO_AD_UPDATE -= Action<>::Bind(this, &GameMainWindow::UpdateMenuVisibility);
    GameMsg::MsgType::ON_ACHIEVEMENT_COMPLETED -= Action<int>::Bind(this, &GameMainWindow::OnAchievementChanged);
    GameMsg::MsgType::ON_ACHIEVEMENT_GET_REWARD -= Action<int>::Bind(this, &GameMainWindow::OnAchievementChanged);
    GameMsg::MsgType::ON_DAILY_TASK_COMPLETED -= Action<int>::Bind(this, &GameMainWindow::OnDailyTaskChanged);
    GameMsg::MsgType::ON_DAILY_TASK_GET_REWARD -= Action<int>::Bind(this, &GameMainWindow::OnDailyTaskChanged);
}

// Removes what OnInit() added, each with the same object and method; it needs _uiPanel, so
// Dispose() runs it before clearing that pointer.
void GameMainWindow::UnbindMenuClicks() {
    if (_uiPanel == nullptr) return;
    if (_uiPanel->btnGM != nullptr) _uiPanel->btnGM->onClick.Remove(UIKit::EventCallback::Bind(this, &GameMainWindow::OnGMClick));
    if (_uiPanel->btnAchievement != nullptr)
        _uiPanel->btnAchievement->onClick.Remove(UIKit::EventCallback::Bind(this, &GameMainWindow::OnBtnAchievementClick));
    if (_uiPanel->btnDailyTask != nullptr)
        _uiPanel->btnDailyTask->onClick.Remove(UIKit::EventCallback::Bind(this, &GameMainWindow::OnBtnDailyTaskClick));
    if (_uiPanel->btnSetting != nullptr)
        _uiPanel->btnSetting->onClick.Remove(UIKit::EventCallback::Bind(this, &GameMainWindow::OnSettingClick));
}

// Clicks and events go first, so the HUD's own handlers no longer run while its components are
// shut down, and the base is disposed last, after _uiPanel and inst are cleared.
void GameMainWindow::Dispose() {
    UnbindMenuClicks();
    Unsubscribe();
    _showTipSeq.Kill(false);
    if (_lstButton) _lstButton->Dispose();
    _lstButton.reset();
    if (_taskTipComponent) _taskTipComponent->Dispose();
    if (_bagComponent) _bagComponent->Dispose();
    if (_insertAdGiftTurntableComponent) _insertAdGiftTurntableComponent->Dispose();
    _uiPanel = nullptr;
    if (inst == this) inst = nullptr;
    OcclusionFullWinExtend::Dispose();
}

void GameMainWindow::OnUpdate() {
    OcclusionFullWinExtend::OnUpdate();
    UpdateCounters();
    // Unscaled time keeps this progress running at real speed while the game is slowed or paused.
    if (_insertAdProgressComponent) _insertAdProgressComponent->Update(Time::unscaledDeltaTime());
}

void GameMainWindow::ShowInsertAdProgress(float delay) {
    if (_insertAdProgressComponent) _insertAdProgressComponent->Show(delay);
}

void GameMainWindow::LotteryInsertAdGift() {
    CLog::Log("GameMainWindow: LotteryInsertAdGift");
    if (_insertAdGiftTurntableComponent) _insertAdGiftTurntableComponent->Show();
}

void GameMainWindow::UpdateCounters() {
    if (_uiPanel == nullptr) return;
    const MoneyManager& wallet = MoneyManager::inst();
    if (UI::Game::UIitemCounter* money = _uiPanel->comMoneyCounter; money != nullptr && money->count != nullptr) {
        // The wallet changes on few frames: its text is made again only then.
        if (_moneyText.empty() || wallet.Money() != _shownMoney) {
            // The empty text forces the first pass, when a wallet of zero could equal the initial
            // _shownMoney.
            _shownMoney = wallet.Money();
            _moneyText = VorLabs::VorBigIntExtend::FormatToKMB(_shownMoney);
        }
        UITool::SetPlainText(money->count, _moneyText);
    }
    if (UI::Game::UIitemCounter* tickets = _uiPanel->comAdTicketCounter) {
        tickets->visible = wallet.AdTicketCount() > 0;
        if (tickets->count != nullptr) UITool::SetPlainText(tickets->count, std::to_string(wallet.AdTicketCount()));
    }
    if (UI::Game::UIitemCounter* diamonds = _uiPanel->comDiamondCounter; diamonds != nullptr && diamonds->count != nullptr)
        UITool::SetPlainText(diamonds->count, std::to_string(wallet.DiamondCount()));
}

void GameMainWindow::OnPlayerMoneyPerSecondChanged(const BigInteger& rate) {
    if (_uiPanel == nullptr || _uiPanel->comEfficiencyCounter == nullptr || _uiPanel->comEfficiencyCounter->txtCount == nullptr)
        return;
    _uiPanel->comEfficiencyCounter->txtCount->SetText(VorLabs::VorBigIntExtend::FormatToKMB(rate) + "/s");
}

void GameMainWindow::OnFeatureUnlocked(FeatureEnum feature) {
    (void)feature;
    // The feature is not examined: both buttons are set from the manager's full state, so any
    // unlock may trigger this and repeats do no harm.
    UpdateMenuVisibility();
}

void GameMainWindow::UpdateMenuVisibility() {
    if (_uiPanel == nullptr) return;
    const FeatureManager& features = FeatureManager::inst();
    SetShown(_uiPanel->btnAchievement, features.IsFeatureUnlocked(FeatureEnum::Achievement));
    SetShown(_uiPanel->btnDailyTask, features.IsFeatureUnlocked(FeatureEnum::DailyTask));
}

// Shown once unlocked, and only in builds with the game-master tools.
void GameMainWindow::UpdateGMState() {
    if (_uiPanel == nullptr) return;
    // The stored value defaults to 0, so the button stays hidden until 1 has been saved; in a
    // build without USE_GM the saved value makes no difference.
    SetShown(_uiPanel->btnGM, ABConfig::USE_GM && PlayerPrefs::GetInt(GmUnlockedPref, 0) == 1);
}

void GameMainWindow::OnAchievementChanged(int taskId) {
    (void)taskId;
    // The task id is not needed, because the manager is asked whether any reward waits. With two
    // waiting and one taken, the red point therefore stays.
    UpdateAchievementButton();
}

void GameMainWindow::OnDailyTaskChanged(int taskId) {
    (void)taskId;
    UpdateDailyTaskButton();
}

void GameMainWindow::UpdateAchievementButton() {
    if (_uiPanel == nullptr || _uiPanel->btnAchievement == nullptr || _uiPanel->btnAchievement->IsRedPoint == nullptr) return;
    _uiPanel->btnAchievement->IsRedPoint->SetSelectedIndex(AchievementManager::inst().HasWaitingGetRewardTask() ? 1 : 0);
}

void GameMainWindow::UpdateDailyTaskButton() {
    if (_uiPanel == nullptr || _uiPanel->btnDailyTask == nullptr || _uiPanel->btnDailyTask->IsRedPoint == nullptr) return;
    _uiPanel->btnDailyTask->IsRedPoint->SetSelectedIndex(DailyTaskManager::inst().HasWaitingGetRewardTask() ? 1 : 0);
}

void GameMainWindow::OnGMClick(UIKit::EventContext*) {
    // Checked again on the click, so the window does not open in a build without these tools even
    // if the button were reached.
    if (ABConfig::USE_GM) WindowManager::Open(WindowId::GM);
}
void GameMainWindow::OnSettingClick(UIKit::EventContext*) { WindowManager::Open(WindowId::SETTING); }
void GameMainWindow::OnBtnAchievementClick(UIKit::EventContext*) { WindowManager::Open(WindowId::ACHIEVEMENT); }
void GameMainWindow::OnBtnDailyTaskClick(UIKit::EventContext*) { WindowManager::Open(WindowId::DAILY_TASK); }

// ---- the action row

void GameMainWindow::ShowRefreshButton(bool isShow, const Action<>& onClick) {
    // Once the row is disposed, or if OnInit() never made it, this and the forwarding calls below
    // do nothing.
    if (_lstButton) _lstButton->ShowRefreshButton(isShow, onClick);
}
void GameMainWindow::ShowBuyButton(bool isShow, bool canAfford, const BigInteger& money, const Action<>& onClick) {
    if (_lstButton) _lstButton->ShowBuyButton(isShow, canAfford, money, onClick);
}
void GameMainWindow::ShowPutButton(bool isShow, const Action<>& onClick) {
    if (_lstButton) _lstButton->ShowPutButton(isShow, onClick);
}
void GameMainWindow::ShowIncubateButton(bool isShow, const Action<>& onClick) {
    if (_lstButton) _lstButton->ShowIncubateButton(isShow, onClick);
}
void GameMainWindow::ShowSwapButton(bool isShow, const Action<>& onClick) {
    if (_lstButton) _lstButton->ShowSwapButton(isShow, onClick);
}
void GameMainWindow::ShowUnlockButton(bool isShow, const BigInteger& money, const Action<>& onClick) {
    if (_lstButton) _lstButton->ShowUnlockButton(isShow, money, onClick);
}
void GameMainWindow::ShowUpgradeButton(bool isShow, const BigInteger& money, int level, const Action<>& onClick) {
    if (_lstButton) _lstButton->ShowUpgradeButton(isShow, money, level, onClick);
}
void GameMainWindow::ShowAcceptAdButton(bool isShow, const std::string& adId, const Action<>& onClick,
                                        const Action<bool>& onAdClose, const std::string& title) {
    if (_lstButton) _lstButton->ShowAcceptAdButton(isShow, adId, onClick, onAdClose, title);
}
Vector2 GameMainWindow::GetBuyButtonPosition() const {
    return _lstButton ? _lstButton->GetBuyButtonPosition() : Vector2(0.f);
}

// Gives a snapshot of one action button as a player sees it. An index with no button yields the
// default values, and fields that the button's type lacks keep theirs.
GameMainWindow::ActionButton GameMainWindow::button(int index) const {
    ActionButton out;
    const UIKit::GComponent* b = _lstButton ? _lstButton->GetButton(index) : nullptr;
    if (b == nullptr) return out;
    out.visible = b->visible;
    const UIKit::GComponent* pay = b;
    // The upgrade button nests its price button, so coin text and affordability are read from the
    // child, while title and visibility come from the outer one.
    if (const auto* upgrade = dynamic_cast<const UI::Game::UIbtnUpgrade*>(b)) pay = upgrade->btnPay;
    if (const auto* p = dynamic_cast<const UI::Game::UIbtnPay*>(pay)) {
        if (p->txtCoin != nullptr) out.coinText = p->txtCoin->text();
        out.canAfford = p->canAfford != nullptr && p->canAfford->selectedIndex() == 1;
    }
    if (const auto* label = dynamic_cast<const UIKit::GLabel*>(b)) out.title = label->title();
    // A non-null button implies that _lstButton exists, so it is used here without a test.
    if (index == ListGameMainWindowButton::AcceptAdIndex && _lstButton->acceptAdButton() != nullptr)
        out.adId = _lstButton->acceptAdButton()->adId();
    return out;
}

void GameMainWindow::ClickButton(int index) const {
    UIKit::GComponent* b = _lstButton ? _lstButton->GetButton(index) : nullptr;
    // Only a button that could really be tapped fires: it and its parents must be visible, and it
    // must take touches.
    if (b != nullptr && b->visibleInHierarchy() && b->touchable) b->FireClick();
}

// ---- the bag list and the spawner panel

void GameMainWindow::UpdateBagList(int curSelectedIndex, const GameLogic::Bag::BagItems& items) {
    if (_bagComponent) _bagComponent->UpdateBagList(curSelectedIndex, items);
}

void GameMainWindow::ShowSpawnerUpgradePanel() {
    if (_upgradeSpawnerPanel) _upgradeSpawnerPanel->Show();
}

void GameMainWindow::UpdateSpawnerUpgradePanel(int level, const BigInteger& eggPrice, float spawnInterval,
                                               const BigInteger& upgradeCost, const Action<>& onUpgradeClick,
                                               const Action<>& onSwapClick) {
    if (_upgradeSpawnerPanel)
        _upgradeSpawnerPanel->UpdateEggSpawnerUpgradeInfo(level, eggPrice, spawnInterval, upgradeCost, onUpgradeClick,
                                                          onSwapClick);
}

void GameMainWindow::HideSpawnerUpgradePanel() {
    if (_upgradeSpawnerPanel) _upgradeSpawnerPanel->Hide();
}

// ---- the text tip and the fly effects

void GameMainWindow::ShowTip(const std::string& tip, float duration, const Vector3& position, bool isWorldPosition) {
    if (_uiPanel == nullptr || _uiPanel->txtTip == nullptr) return;
    UIKit::GTextField* text = _uiPanel->txtTip;
    text->SetText(tip);
    // A world position is converted by the panel; otherwise x and y are root coordinates and z is
    // ignored.
    const Vector2 local = isWorldPosition ? _uiPanel->WorldToLocal(position)
                                          : _uiPanel->RootToLocal(Vector2(position.x, position.y));
    text->SetXY(local);
    // An earlier tip may have left the text partly or fully faded.
    text->alpha = 1.f;
    // The old sequence goes first, or its fade would go on lowering the alpha of the new tip.
    _showTipSeq.Kill(false);
    _showTipSeq = Tweening::Tweens::NewSequence();
    // With a duration of 2 the tip stands fully visible for 2 seconds, then fades over 1 and is
    // gone at 3; a negative duration counts as 0 and the fade starts at once.
    _showTipSeq.AppendInterval(std::max(0.f, duration));
    _showTipSeq.Append(Tweening::Tweens::To([text] { return text->alpha; }, [text](float a) { text->alpha = a; }, 0.f, 1.f));
    _showTipSeq.SetTarget(text);
}

void GameMainWindow::PlayMoneyEffect(const Vector2& startPos) {
    // The flight ends at the counter's icon; with no counter or no hook set, the request is
    // dropped.
    if (_uiPanel == nullptr || _uiPanel->comMoneyCounter == nullptr || !playMoneyEffect) return;
    playMoneyEffect(startPos, _uiPanel->comMoneyCounter->icon);
}

void GameMainWindow::PlayDiamondEffect(const Vector2& startPos) {
    if (_uiPanel == nullptr || _uiPanel->comDiamondCounter == nullptr || !playDiamondEffect) return;
    playDiamondEffect(startPos, _uiPanel->comDiamondCounter->icon);
}

// ---- the tutorial's view of the HUD

void GameMainWindow::ShowUIObject(const std::string& path) {
    // The tutorial addresses HUD parts by path, and the search in each of these calls starts at
    // _uiPanel.
    GuideableFrame::Show(_uiPanel, path, true, "GameMainWindow");
}
void GameMainWindow::HideUIObject(const std::string& path) { GuideableFrame::Hide(_uiPanel, path, true); }
UIKit::GObject* GameMainWindow::GetUIObject(const std::string& path) {
    return GuideableFrame::Find(_uiPanel, path, true);
}
Vector2 GameMainWindow::GetUIObjectPosition(const std::string& path) {
    return GuideableFrame::Position(_uiPanel, path, true);
}
Vector2 GameMainWindow::GetUIObjectSize(const std::string& path) {
    return GuideableFrame::Size(_uiPanel, path, true);
}

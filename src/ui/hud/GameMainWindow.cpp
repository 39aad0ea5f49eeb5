#include "ui/hud/GameMainWindow.h"

#include "core/globals/ABConfig.h"
#include "core/globals/CLog.h"
#include "core/globals/PrefsDef.h"
#include "library/MsgType.h"
#include "library/VorBigIntExtend.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/BagComponent.h"
#include "ui/hud/FarmProgressComponent.h"
#include "ui/hud/UpgradeSpawnerPanelComponent.h"

GameMainWindow::GameMainWindow() = default;

GameMainWindow::~GameMainWindow() {
    if (inst == this) inst = nullptr;
}

void GameMainWindow::OnInit() {
    OcclusionFullWinExtend::OnInit();
    _uiPanel = dynamic_cast<UI::Game::UIGameMainFrame*>(contentPane());
    inst = this;
    FarmProgressComponent::Install();
    if (_uiPanel == nullptr) return;
    _bagComponent = std::make_unique<BagComponent>(_uiPanel->comBagList);
    _upgradeSpawnerPanel = std::make_unique<UpgradeSpawnerPanelComponent>(_uiPanel->comSpawnerUpgradePanel);
    _upgradeSpawnerPanel->Hide();
    _taskTipComponent = std::make_unique<TaskTipComponent>(_uiPanel->comTaskTip);
    _onAchievementClick = UIKit::EventCallback([](UIKit::EventContext*) { WindowManager::Open(WindowId::ACHIEVEMENT); });
    _onDailyTaskClick = UIKit::EventCallback([](UIKit::EventContext*) { WindowManager::Open(WindowId::DAILY_TASK); });
    if (_uiPanel->btnAchievement) _uiPanel->btnAchievement->onClick.Add(_onAchievementClick);
    if (_uiPanel->btnDailyTask) _uiPanel->btnDailyTask->onClick.Add(_onDailyTaskClick);
    _insertAdProgressComponent = std::make_unique<InsertAdProgressComponent>(_uiPanel->comInsertAdProgress);
    _insertAdGiftTurntableComponent = std::make_unique<InsertAdGiftTurntableComponent>(_uiPanel->comInsertAdGiftTurntable);
    if (_uiPanel->btnGM != nullptr) _uiPanel->btnGM->onClick.Add(UIKit::EventCallback::Bind(this, &GameMainWindow::OnGMClick));
    UpdateGMState();
    VorLabs::MsgType::GM_STATE_CHANGE += Action<>::Bind(this, &GameMainWindow::UpdateGMState);
    if (_uiPanel->btnSetting != nullptr)
        _uiPanel->btnSetting->onClick.Add(UIKit::EventCallback::Bind(this, &GameMainWindow::OnSettingClick));
}

void GameMainWindow::OnShown() {
    OcclusionFullWinExtend::OnShown();
    if (_taskTipComponent) _taskTipComponent->OnHudShown();
}

void GameMainWindow::UpdateGMState() {
    if (_uiPanel == nullptr || _uiPanel->btnGM == nullptr) return;
    const bool shown = ABConfig::USE_GM && PlayerPrefs::GetInt(PrefsDef::GM_UNLOCKED, 0) == 1;
    _uiPanel->btnGM->visible = shown;
    _uiPanel->btnGM->touchable = shown;
}

void GameMainWindow::OnGMClick(UIKit::EventContext*) {
    if (ABConfig::USE_GM) WindowManager::Open(WindowId::GM);
}

void GameMainWindow::OnSettingClick(UIKit::EventContext*) { WindowManager::Open(WindowId::SETTING); }

void GameMainWindow::OnUpdate() {
    OcclusionFullWinExtend::OnUpdate();
    if (_insertAdProgressComponent) _insertAdProgressComponent->Update(Time::unscaledDeltaTime());
}

void GameMainWindow::ShowInsertAdProgress(float delay) {
    if (_insertAdProgressComponent) _insertAdProgressComponent->Show(delay);
}

void GameMainWindow::LotteryInsertAdGift() {
    CLog::Log("GameMainWindow: LotteryInsertAdGift");
    if (_insertAdGiftTurntableComponent) _insertAdGiftTurntableComponent->Show();
}

void GameMainWindow::Dispose() {
    if (inst == this) inst = nullptr;
    if (_taskTipComponent) _taskTipComponent->Dispose();
    if (_uiPanel && _uiPanel->btnAchievement) _uiPanel->btnAchievement->onClick.Remove(_onAchievementClick);
    if (_uiPanel && _uiPanel->btnDailyTask) _uiPanel->btnDailyTask->onClick.Remove(_onDailyTaskClick);
    if (_bagComponent) _bagComponent->Dispose();
    VorLabs::MsgType::GM_STATE_CHANGE -= Action<>::Bind(this, &GameMainWindow::UpdateGMState);
    if (_uiPanel != nullptr && _uiPanel->btnGM != nullptr)
        _uiPanel->btnGM->onClick.Remove(UIKit::EventCallback::Bind(this, &GameMainWindow::OnGMClick));
    if (_uiPanel != nullptr && _uiPanel->btnSetting != nullptr)
        _uiPanel->btnSetting->onClick.Remove(UIKit::EventCallback::Bind(this, &GameMainWindow::OnSettingClick));
    if (_insertAdGiftTurntableComponent) _insertAdGiftTurntableComponent->Dispose();
    _uiPanel = nullptr;
    OcclusionFullWinExtend::Dispose();
}

bool GameMainWindow::SetButton(int index, bool isShow, const Action<>& onClick) {
    ActionButton& b = _buttons.at(static_cast<std::size_t>(index));
    if (b.visible == isShow) return false;
    b.visible = isShow;
    if (isShow) b.onClick += onClick;
    else b.onClick = {};
    return true;
}

void GameMainWindow::ShowBuyButton(bool isShow, bool canAfford, const BigInteger& money, const Action<>& onClick) {
    if (SetButton(1, isShow, onClick) && isShow) {
        _buttons[1].coinText = VorLabs::VorBigIntExtend::FormatToKMB(money);
        _buttons[1].canAfford = canAfford;
    }
}

void GameMainWindow::ShowUnlockButton(bool isShow, const BigInteger& money, const Action<>& onClick) {
    if (SetButton(5, isShow, onClick) && isShow) _buttons[5].coinText = VorLabs::VorBigIntExtend::FormatToKMB(money);
}

void GameMainWindow::ClickButton(int index) const {
    const ActionButton& b = _buttons.at(static_cast<std::size_t>(index));
    if (b.visible) b.onClick.SafeInvoke();
}

void GameMainWindow::ShowUpgradeButton(bool isShow, const BigInteger& money, int level, const Action<>& onClick) {
    if (SetButton(6, isShow, onClick) && isShow) {
        _buttons[6].coinText = VorLabs::VorBigIntExtend::FormatToKMB(money);
        _buttons[6].level = level;
    }
}

void GameMainWindow::ShowAcceptAdButton(bool isShow, const std::string& adId, const Action<>& onClick,
                                        const Action<bool>& onAdClose, const std::string& title) {
    ActionButton& b = _buttons[7];
    b.title = title;
    b.adId = adId;
    b.onClick = onClick;
    b.onAdClose = onAdClose;
    b.visible = isShow;
    if (!isShow) b.adId.clear();
}

void GameMainWindow::UpdateBagList(int curSelectedIndex, const GameLogic::Bag::BagItems& items) {
    _bagSelectedIndex = curSelectedIndex;
    _bagItems = items;
    ++_bagListUpdates;
    if (_bagComponent) _bagComponent->UpdateBagList(curSelectedIndex, items);
}

void GameMainWindow::ShowSpawnerUpgradePanel() {
    _spawnerPanel.shown = true;
    if (_upgradeSpawnerPanel) _upgradeSpawnerPanel->Show();
}

void GameMainWindow::UpdateSpawnerUpgradePanel(int level, const BigInteger& eggPrice, float spawnInterval,
                                               const BigInteger& upgradeCost, const Action<>& onUpgradeClick,
                                               const Action<>& onSwapClick) {
    _spawnerPanel.level = level;
    _spawnerPanel.eggPrice = eggPrice;
    _spawnerPanel.spawnInterval = spawnInterval;
    _spawnerPanel.upgradeCost = upgradeCost;
    _spawnerPanel.onUpgradeClick = onUpgradeClick;
    _spawnerPanel.onSwapClick = onSwapClick;
    if (_upgradeSpawnerPanel)
        _upgradeSpawnerPanel->UpdateEggSpawnerUpgradeInfo(level, eggPrice, spawnInterval, upgradeCost, onUpgradeClick,
                                                          onSwapClick);
}

void GameMainWindow::HideSpawnerUpgradePanel() {
    _spawnerPanel.shown = false;
    _spawnerPanel.onUpgradeClick = {};
    if (_upgradeSpawnerPanel) _upgradeSpawnerPanel->Hide();
}

void GameMainWindow::ShowTip(const std::string& tip, float duration, const Vector3& position, bool isWorldPosition) {
    _tip = Tip{tip, duration, position, isWorldPosition};
    if (_uiPanel != nullptr && _uiPanel->txtTip != nullptr) _uiPanel->txtTip->SetText(tip);
}

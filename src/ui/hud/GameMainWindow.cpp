#include "ui/hud/GameMainWindow.h"

#include "library/VorBigIntExtend.h"
#include "ui/framework/GuideableFrame.h"

GameMainWindow::~GameMainWindow() {
    if (inst == this) inst = nullptr;
}

void GameMainWindow::OnInit() {
    OcclusionFullWinExtend::OnInit();
    _uiPanel = dynamic_cast<UI::Game::UIGameMainFrame*>(contentPane());
    inst = this;
}

void GameMainWindow::Dispose() {
    if (inst == this) inst = nullptr;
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

void GameMainWindow::ShowSpawnerUpgradePanel() { _spawnerPanel.shown = true; }

void GameMainWindow::UpdateSpawnerUpgradePanel(int level, const BigInteger& eggPrice, float spawnInterval,
                                               const BigInteger& upgradeCost, const Action<>& onUpgradeClick,
                                               const Action<>& onSwapClick) {
    _spawnerPanel.level = level;
    _spawnerPanel.eggPrice = eggPrice;
    _spawnerPanel.spawnInterval = spawnInterval;
    _spawnerPanel.upgradeCost = upgradeCost;
    _spawnerPanel.onUpgradeClick = onUpgradeClick;
    _spawnerPanel.onSwapClick = onSwapClick;
}

void GameMainWindow::HideSpawnerUpgradePanel() {
    _spawnerPanel.shown = false;
    _spawnerPanel.onUpgradeClick = {};
}

void GameMainWindow::ShowTip(const std::string& tip, float duration, const Vector3& position, bool isWorldPosition) {
    _tip = Tip{tip, duration, position, isWorldPosition};
    if (_uiPanel != nullptr && _uiPanel->txtTip != nullptr) _uiPanel->txtTip->SetText(tip);
}

void GameMainWindow::ShowUIObject(const std::string& path) {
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

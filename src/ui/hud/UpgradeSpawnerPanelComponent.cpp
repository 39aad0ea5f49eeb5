/*
 * Fills the spawner upgrade panel and plays its show and hide transitions.
 * UpdateEggSpawnerUpgradeInfo writes the texts, star progress and button states in one pass and
 * attaches the tap actions. Show and Hide are both gated by _isShowing, which a hide clears only
 * once its transition ends. Without a live panel these calls do nothing.
 */
#include "ui/hud/UpgradeSpawnerPanelComponent.h"

#include "config/ConfigManager.h"
#include "core/text/GameText.h"
#include "economy/wallet/MoneyManager.h"
#include "library/VorBigIntExtend.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"
#include "ui/bindings/GameBinder.h"

#include <cmath>

namespace {
// Eggs per second; a non-positive interval (broken design data) reads as no eggs rather than an
// infinite rate.
float RateOf(float spawnInterval) {
    // The negated test also catches NaN, which a plain <= 0 check would let through.
    if (!(spawnInterval > 0.f)) return 0.f;
    const float rate = 1.f / spawnInterval;
    // A tiny positive interval can still overflow: 1 / 1e-39 exceeds the float range and reads as
    // 0.
    return std::isfinite(rate) ? rate : 0.f;
}
} // namespace

UpgradeSpawnerPanelComponent::UpgradeSpawnerPanelComponent(UI::Game::UIcomSpawnerUpgradePanel* uiPanel)
    : _uiPanel(uiPanel) {
    // Counted as shown while invisible, so the HUD's first Hide plays the hide once.
    _isShowing = true;
    if (_uiPanel != nullptr) _uiPanel->visible = false;
}

void UpgradeSpawnerPanelComponent::Show() {
    if (_isShowing || _uiPanel == nullptr || _uiPanel->isDisposed()) return;
    _isShowing = true;
    _uiPanel->visible = true;
    if (_uiPanel->transHide != nullptr) _uiPanel->transHide->Stop();
    if (_uiPanel->transShow != nullptr) _uiPanel->transShow->Play();
}

void UpgradeSpawnerPanelComponent::Hide() {
    if (!_isShowing || _uiPanel == nullptr || _uiPanel->isDisposed()) return;
    // Pay taps stop at once, before the animation ends; the next fill attaches the action again.
    if (_uiPanel->btnPay != nullptr) _uiPanel->btnPay->onClick.Clear();
    // A hide that is already playing is left to finish rather than restarted.
    if (_uiPanel->transHide != nullptr && !_uiPanel->transHide->playing()) {
        UI::Game::UIcomSpawnerUpgradePanel* panel = _uiPanel;
        _uiPanel->transHide->Play([this, panel] {
            _isShowing = false;
            panel->visible = false;
        });
    } else if (_uiPanel->transHide == nullptr) {
        _isShowing = false;
        _uiPanel->visible = false;
    }
}

std::string UpgradeSpawnerPanelComponent::FormatRate(float spawnInterval) {
    return Format("{0:0.#}", RateOf(spawnInterval));
}

// Multiplies price by rate: an egg worth 100 every 4 seconds gives 100 x 0.25 = 25 per second.
std::string UpgradeSpawnerPanelComponent::FormatEfficiency(const BigInteger& eggPrice, float spawnInterval) {
    const float rate = RateOf(spawnInterval);
    const double perSecond = eggPrice.ToDouble() * static_cast<double>(rate);
    BigInteger money;
    if (std::isfinite(perSecond)) {
        money = BigInteger::FromDouble(perSecond);
    } else {
        // Beyond a double's range the rate is applied in whole millionths instead.
        money = eggPrice * BigInteger::FromDouble(std::floor(static_cast<double>(rate) * 1e6));
        money /= BigInteger(1000000);
    }
    return VorLabs::VorBigIntExtend::FormatToKMB(money) + "/s";
}

void UpgradeSpawnerPanelComponent::UpdateEggSpawnerUpgradeInfo(int level, const BigInteger& eggPrice,
                                                               float spawnInterval, const BigInteger& upgradeCost,
                                                               const Action<>& onUpgradeClick,
                                                               const Action<>& onSwapClick) {
    if (_uiPanel == nullptr || _uiPanel->isDisposed()) return;
    UI::Game::UIcomSpawnerUpgradePanel& p = *_uiPanel;
    if (p.txtLevel != nullptr) p.txtLevel->SetText(Format("{0} {1}", GameText::TIP_LEVEL(), level));
    if (p.txtMoney != nullptr) p.txtMoney->SetText(VorLabs::VorBigIntExtend::FormatToKMB(eggPrice));
    if (p.txtTime != nullptr) p.txtTime->SetText(FormatRate(spawnInterval));
    if (p.txtEfficiency != nullptr) p.txtEfficiency->SetText(FormatEfficiency(eggPrice, spawnInterval));
    const std::string cost = VorLabs::VorBigIntExtend::FormatToKMB(upgradeCost);
    if (p.btnPay != nullptr && p.btnPay->txtCoin != nullptr) p.btnPay->txtCoin->SetText(cost);

    const auto& stars = cfg::ConfigManager::inst().GetEggSpawnerLevelStarMapData();
    UI::Game::UIcomUpgradeProgressBar* bar = p.comUpgradeProgress;
    // The last row is the highest level, so the pay button goes and the bar is full.
    if (!stars.empty() && level == stars.back()->Level) {
        if (p.btnPay != nullptr) p.btnPay->visible = false;
        if (bar != nullptr) {
            bar->SetValue(100.0);
            if (bar->level != nullptr) bar->level->SetSelectedIndex(bar->level->pageCount() - 1);
        }
    } else if (level >= 0 && static_cast<std::size_t>(level) < stars.size()) {
        if (p.btnPay != nullptr) p.btnPay->visible = true;
        // The level serves as an index, so the table must hold one row per level, in order from
        // level 0.
        const int starCount = stars[static_cast<std::size_t>(level)]->StarCount;
        int first = -1, last = -1;
        for (const auto* row : stars) {
            if (row->StarCount != starCount) continue;
            if (first < 0) first = row->Level;
            last = row->Level;
        }
        if (bar != nullptr) {
            // With levels 10 to 19 sharing a star count, level 12 gives (12 - 10 + 1) / (19 - 10 +
            // 2) = 3 / 11, about 27%. The 2 in the divisor keeps level 19 at 10 / 11, short of
            // full.
            bar->SetValue(static_cast<double>(level - first + 1) / static_cast<double>(last - first + 2) * 100.0);
            if (bar->level != nullptr) bar->level->SetSelectedIndex(starCount);
        }
    } else {
        // The bar and the pay button's visibility keep their previous state here.
        Debug::LogWarning(Format("UpgradeSpawnerPanelComponent: no star row for level {0}", level));
    }

    // This is a snapshot of the wallet: later income does not change the button until the next
    // fill.
    const bool canAfford = GameLogic::MoneyManager::inst().Money() >= upgradeCost;
    if (p.btnPay != nullptr) {
        if (p.btnPay->canAfford != nullptr) p.btnPay->canAfford->SetSelectedIndex(canAfford ? 1 : 0);
        p.btnPay->touchable = canAfford;
    }

    if (p.btnSwap != nullptr) {
        // Clearing first keeps repeated fills from stacking handlers, which would run the action
        // several times per tap.
        p.btnSwap->onClick.Clear();
        p.btnSwap->visible = !onSwapClick.IsEmpty();
        if (!onSwapClick.IsEmpty())
            p.btnSwap->onClick.Add(UIKit::EventCallback([onSwapClick](UIKit::EventContext*) { onSwapClick.SafeInvoke(); }));
    }
    if (p.btnPay != nullptr) {
        p.btnPay->onClick.Clear();
        // The action is captured by copy, since the reference parameter may not outlive this call.
        p.btnPay->onClick.Add(
            UIKit::EventCallback([onUpgradeClick](UIKit::EventContext*) { onUpgradeClick.SafeInvoke(); }));
    }
}

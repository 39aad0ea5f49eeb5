/*
 * Draws the egg shop's upgrade state and turns taps into the shop's actions. Each
 * UpdateSpawnerUpgradePanel call stores the newest state and actions, then rewrites the texts,
 * timer, ad offer, pay button and chance pieces from the config table. An action is used up by the
 * tap or ad that runs it, and the next redraw supplies it again. The ad action sits in a shared
 * slot, so it can be reached without the window.
 */
#include "ui/windows/EggShopUpgradeWindow.h"

#include "ads/game/AcceptAdButton.h"
#include "ads/game/AdSceneName.h"
#include "config/ConfigManager.h"
#include "config/EggShopLevelData.h"
#include "core/text/GameText.h"
#include "economy/player/Player.h"
#include "economy/wallet/MoneyManager.h"
#include "library/VorBigIntExtend.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/WindowManager.h"

#include <algorithm>
#include <cmath>

namespace {
// Does nothing when there is no player, as can be the case while windows open or close.
void SetJoyStick(bool active) {
    if (GameLogic::Player::Player* player = GameLogic::Player::Player::inst()) player->SetActiveJoyStick(active);
}
// The ad offer stands while more than this many seconds of the upgrade are left.
constexpr int AdOfferSeconds = 60;
// The callback captures the slot and not the window, so it shares ownership and never touches a
// destroyed window.
Action<bool> AdCloseOf(const std::shared_ptr<Action<bool>>& slot) {
    return Action<bool>([slot](bool canRwd) { EggShopUpgradeWindow::RunAdClose(slot, canRwd); });
}
} // namespace

EggShopUpgradeWindow::EggShopUpgradeWindow() {
    fitType = FitScreen::FullScreen;
    _ignoreAdapt = false;
}

EggShopUpgradeWindow::~EggShopUpgradeWindow() = default;

void EggShopUpgradeWindow::OnInit() {
    OcclusionFullWinExtend::OnInit();
    _uiPanel = dynamic_cast<UI::Game::UIEggShopUpgradeFrame*>(contentPane());
    if (_uiPanel == nullptr) return;
    _btnAcceptAd = std::make_unique<AcceptAdButton>(_uiPanel->btnAcceptAd);
    // The slot is still empty here unless a redraw came first; later redraws fill the same slot,
    // so this callback finds their action.
    _btnAcceptAd->SetAd(AdSceneName::SCN_VIDEO_LUCK_IMPROVE, Action<>(),
                        AdCloseOf(_onAdClose));
    // Both callbacks are kept as members because Dispose needs the same ones to remove them.
    _payClick = UIKit::EventCallback([this](UIKit::EventContext*) { OnUpgradeClick(); });
    _closeClick = UIKit::EventCallback([this](UIKit::EventContext*) { OnCloseClick(); });
    if (_uiPanel->btnPay != nullptr) _uiPanel->btnPay->onClick.Add(_payClick);
    if (_uiPanel->btnClose != nullptr) {
        _uiPanel->btnClose->onClick.Add(_closeClick);
        // Stays off until the show transition has ended, so a tap cannot start the reverse play
        // halfway through; OnShown turns it on.
        _uiPanel->btnClose->touchable = false;
    }
}

void EggShopUpgradeWindow::OnShown() {
    OcclusionFullWinExtend::OnShown();
    SetJoyStick(false);
    UIKit::GButton* close = _uiPanel != nullptr ? _uiPanel->btnClose : nullptr;
    // Without a transition nothing would call back, so the button is enabled at once.
    if (_uiPanel != nullptr && _uiPanel->transShow != nullptr)
        _uiPanel->transShow->Play([close] {
            if (close != nullptr) close->touchable = true;
        });
    else if (close != nullptr)
        close->touchable = true;
}

void EggShopUpgradeWindow::OnHide() {
    // Gives back the joystick that OnShown took away; the two calls have to stay paired.
    SetJoyStick(true);
    OcclusionFullWinExtend::OnHide();
}

void EggShopUpgradeWindow::Dispose() {
    if (_uiPanel != nullptr) {
        if (_uiPanel->btnPay != nullptr) _uiPanel->btnPay->onClick.Remove(_payClick);
        if (_uiPanel->btnClose != nullptr) _uiPanel->btnClose->onClick.Remove(_closeClick);
    }
    if (_btnAcceptAd) _btnAcceptAd->Dispose();
    // Only the pay action is dropped. The ad slot is left filled, so that a video still running
    // can deliver its reward after the window is gone.
    _onUpgradeClick = {};
    _uiPanel = nullptr;
    OcclusionFullWinExtend::Dispose();
}

std::string EggShopUpgradeWindow::FormatTimeLeft(int seconds) {
    // The time left turns negative once curTime passes the upgrade time; it then shows "00:00".
    // 125 seconds show "02:05".
    seconds = std::max(seconds, 0);
    return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

// The level is clamped to the table before the cache lookup, so one past the last row gives the
// last row's chances. Weights 1 and 3 become 25 and 75. The returned reference points into the
// cache, whose map nodes do not move when others are added, so it stays valid while the window
// lives. Rows are computed once: a table changed later would not show.
const EggShopUpgradeWindow::Probabilities& EggShopUpgradeWindow::CalculateProbability(int level) {
    const std::vector<const cfg::EggShopLevelData*> rows = cfg::ConfigManager::inst().GetEggShopLevelData();
    // Static, so that the reference returned for an empty table outlives the call.
    static const Probabilities none;
    if (rows.empty()) return none;
    level = std::clamp(level, 0, static_cast<int>(rows.size()) - 1);
    if (auto it = probabilityCache.find(level); it != probabilityCache.end()) return it->second;
    const auto& qualities = rows[static_cast<std::size_t>(level)]->EggRefreshData.LstQualityData;
    float sum = 0.f;
    for (const auto& q : qualities) sum += q.Weight;
    Probabilities list;
    // Weights that sum to nothing give no chances rather than NaN.
    for (const auto& q : qualities) list.emplace_back(q.Quality, sum > 0.f ? q.Weight / sum * 100.f : 0.f);
    return probabilityCache.emplace(level, std::move(list)).first->second;
}

void EggShopUpgradeWindow::UpdateSpawnerUpgradePanel(int level, bool isUpgrading, float curTime,
                                                     const Action<>& onUpgradeClick, const Action<bool>& onAdClose) {
    // Stored before the checks below, so a tap or ad gets the newest action even when the panel is
    // missing or the level has no row. The ad action is written into the shared slot rather than
    // replacing the pointer, which is how callbacks handed out earlier see it.
    _level = level;
    _isUpgrading = isUpgrading;
    _curTime = curTime;
    _onUpgradeClick = onUpgradeClick;
    *_onAdClose = onAdClose;
    if (_uiPanel == nullptr || _uiPanel->isDisposed()) return;

    const std::vector<const cfg::EggShopLevelData*> rows = cfg::ConfigManager::inst().GetEggShopLevelData();
    if (level < 0 || static_cast<std::size_t>(level) >= rows.size()) {
        Debug::LogWarning(Format("EggShopUpgradeWindow: no shop row for level {0}", level));
        return;
    }
    // Levels count from 0, so a table of 10 rows has 9 as its highest level.
    const int maxLevel = static_cast<int>(rows.size()) - 1;
    const bool isMax = level >= maxLevel;
    const cfg::EggShopLevelData& row = *rows[static_cast<std::size_t>(level)];
    UI::Game::UIEggShopUpgradeFrame& p = *_uiPanel;

    if (p.txtLevel != nullptr) p.txtLevel->SetText(Format("{0} {1}", GameText::TIP_LEVEL(), level));
    if (!isMax) {
        if (p.txtCurLevel != nullptr) p.txtCurLevel->SetText(Format("{0} {1}", GameText::TIP_CUR_LEVEL(), level));
        if (p.txtNextLevel != nullptr)
            p.txtNextLevel->SetText(Format("{0} {1}", GameText::TIP_NEXT_LEVEL(), level + 1));
    } else {
        if (p.txtCurLevel != nullptr)
            p.txtCurLevel->SetText(Format("{0} {1}({2})", GameText::TIP_CUR_LEVEL(), maxLevel, GameText::TIPS_MAX()));
        if (p.txtNextLevel != nullptr) p.txtNextLevel->SetText("");
    }

    // The fraction is cut: an upgrade time of 300 with curTime 12.5 leaves 287.
    const int timeLeft = static_cast<int>(static_cast<float>(row.UpgradeTime) - curTime);
    if (UI::Game::UIEggShopUpgradeTimeProgressBar* bar = p.upgradeProgressBar) {
        if (bar->txtTime != nullptr) bar->txtTime->SetText(FormatTimeLeft(timeLeft));
        if (bar->isRunning != nullptr) bar->isRunning->SetSelectedIndex(isUpgrading ? 1 : 0);
        // An upgrade that takes no time has nothing left to wait for.
        const double progress =
            row.UpgradeTime > 0 ? static_cast<double>(curTime) / static_cast<double>(row.UpgradeTime) * 100.0 : 100.0;
        bar->SetValue(std::clamp(progress, 0.0, 100.0));
    }

    if (_btnAcceptAd) {
        // At exactly 60 seconds the offer is already gone; it is also withdrawn when no upgrade
        // runs.
        if (isUpgrading && timeLeft > AdOfferSeconds)
            _btnAcceptAd->SetAd(AdSceneName::SCN_VIDEO_LUCK_IMPROVE, Action<>(),
                                AdCloseOf(_onAdClose));
        else
            _btnAcceptAd->SetActive(false);
    }

    const bool canAfford = GameLogic::MoneyManager::inst().Money() >= row.UpgradeCost;
    if (p.btnPay != nullptr) {
        // The button is hidden during an upgrade and at the top level. When only the money is
        // short it stays visible with its price but takes no taps.
        p.btnPay->visible = !isUpgrading && !isMax;
        p.btnPay->touchable = !isUpgrading && !isMax && canAfford;
        if (p.btnPay->txtCoin != nullptr) p.btnPay->txtCoin->SetText(VorLabs::VorBigIntExtend::FormatToKMB(row.UpgradeCost));
        if (p.btnPay->canAfford != nullptr) p.btnPay->canAfford->SetSelectedIndex(canAfford ? 1 : 0);
    }

    // A running upgrade takes precedence over the maximum notice; otherwise the tip is emptied, so
    // no old text remains.
    if (p.txtTip != nullptr)
        p.txtTip->SetText(isUpgrading ? GameText::TIPS_UPGRADING() : (isMax ? GameText::TIPS_MAX() : std::string()));

    if (p.lstLuckyPiece == nullptr) return;
    // At the top level the lookup for level + 1 is clamped, so both columns show the same chances.
    const Probabilities cur = CalculateProbability(level);
    const Probabilities next = CalculateProbability(level + 1);
    // A quality absent from the list counts as 0 percent.
    auto percentOf = [](const Probabilities& list, int quality) {
        for (const auto& [q, percent] : list)
            if (static_cast<int>(q) == quality) return percent;
        return 0.f;
    };
    // Pieces are matched by position: child 0 shows the quality with value 1, child 1 the one with
    // value 2. Reordering the children would mislabel the chances.
    for (int i = 0; i < p.lstLuckyPiece->numChildren(); ++i) {
        auto* piece = dynamic_cast<UI::Game::UIEggShopLuckyPiece*>(p.lstLuckyPiece->GetChildAt(i));
        if (piece == nullptr) continue;
        const float c = percentOf(cur, i + 1);
        const float n = percentOf(next, i + 1);
        // Set back to 1 on each redraw, because the branch below sets 0 only for a quality that
        // first appears at the next level, such as 0% now and 5% next.
        if (piece->isUnlock != nullptr) piece->isUnlock->SetSelectedIndex(1);
        if (c == 0.f && n == 0.f) {
            piece->visible = false;
            continue;
        }
        piece->visible = true;
        if (c == 0.f && n > 0.f && piece->isUnlock != nullptr) piece->isUnlock->SetSelectedIndex(0);
        if (piece->txtCurProbability != nullptr) piece->txtCurProbability->SetText(Format("{0}%", c));
        if (piece->txtNextProbability != nullptr) piece->txtNextProbability->SetText(Format("{0}%", n));
    }
}

void EggShopUpgradeWindow::OnUpgradeClick() {
    // Taken out and cleared before it runs, so a second tap before the next redraw does nothing,
    // and an action that triggers a redraw does not have its new action wiped afterwards.
    const Action<> action = std::move(_onUpgradeClick);
    _onUpgradeClick = {};
    action.SafeInvoke();
}

void EggShopUpgradeWindow::OnAdClose(bool canRwd) { RunAdClose(_onAdClose, canRwd); }

void EggShopUpgradeWindow::RunAdClose(const std::shared_ptr<Action<bool>>& slot, bool canRwd) {
    if (!slot) return;
    // Emptied before the call, so a repeated callback finds nothing and the reward runs once per
    // stored action. The local copy keeps the action alive while it runs.
    const Action<bool> action = std::move(*slot);
    *slot = {};
    action.SafeInvoke(canRwd);
}

void EggShopUpgradeWindow::OnCloseClick() {
    if (_uiPanel == nullptr) {
        WindowManager::Close(WindowId::EGG_SHOP_UPGRADE, false);
        return;
    }
    // Blocks further taps while the transition plays backwards; the window closes only when that
    // ends, or at once if there is no transition.
    if (_uiPanel->btnClose != nullptr) _uiPanel->btnClose->touchable = false;
    if (_uiPanel->transShow != nullptr)
        _uiPanel->transShow->PlayReverse([] { WindowManager::Close(WindowId::EGG_SHOP_UPGRADE, false); });
    else
        WindowManager::Close(WindowId::EGG_SHOP_UPGRADE, false);
}

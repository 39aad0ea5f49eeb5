/*
 * Turns the caller's wishes for each button into visibility, a tap handler, a price and a star bar
 * on the children of one list. Most calls pass through ShowButton, which acts only when visibility
 * changes, and then refresh the price or bar each time. The watch-ad button takes another path:
 * its wrapper keeps one click handler for life and swaps the actions behind it. The constructor
 * hides all children first, and later binding relies on that.
 */
#include "ui/hud/ListGameMainWindowButton.h"

#include "config/ConfigManager.h"
#include "config/EggSpawnerLevelStarMapData.h"
#include "library/VorBigIntExtend.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

namespace {

using VorLabs::VorBigIntExtend;

// Stands in for the ad layer's button until that installs its own: the tap runs the owner's
// action; no video is asked for, so no reward is paid.
class PlainAcceptAdButton final : public IAcceptAdButton {
public:
    explicit PlainAcceptAdButton(UI::Game::UIbtnAcceptAd* ui) : _ui(ui) {
        // Kept as a member so that Dispose can remove the same callback that was added here.
        _click = UIKit::EventCallback::Bind(this, &PlainAcceptAdButton::OnClick);
        if (_ui != nullptr) _ui->onClick.Add(_click);
    }
    ~PlainAcceptAdButton() override { Dispose(); }
    void SetAd(const std::string& adId, const Action<>& onClick, const Action<bool>& onAdClose) override {
        SetActive(true);
        _adId = adId;
        _onClick = onClick;
        _onAdClose = onAdClose;
    }
    void SetActive(bool isActive) override {
        if (_ui != nullptr) _ui->visible = isActive;
        if (!isActive) _adId.clear();
    }
    const std::string& adId() const override { return _adId; }
    void Dispose() override {
        if (_ui != nullptr) _ui->onClick.Remove(_click);
        // The row disposes this wrapper and its destructor then disposes it again; the null
        // pointer makes the second call do nothing.
        _ui = nullptr;
    }

private:
    void OnClick(UIKit::EventContext*) { _onClick.SafeInvoke(); }
    UI::Game::UIbtnAcceptAd* _ui;
    UIKit::EventCallback _click;
    std::string _adId;
    Action<> _onClick;
    Action<bool> _onAdClose;
};

void SetCoinText(UI::Game::UIbtnPay* pay, const BigInteger& money) {
    if (pay != nullptr && pay->txtCoin != nullptr) pay->txtCoin->SetText(VorBigIntExtend::FormatToKMB(money));
}

} // namespace

// Finds the stars for a level and how far the level lies within the run of rows that share that
// star count. Rows are looked up by position but the run is measured by their Level fields, so
// position and Level must agree, and the highest level must come last.
UpgradeStarProgress ComputeUpgradeStarProgress(const std::vector<const cfg::EggSpawnerLevelStarMapData*>& rows,
                                               int level) {
    UpgradeStarProgress out;
    if (rows.empty() || rows.back() == nullptr) return out;
    // Checked before the position lookup, so the top level is recognised from the last row's own
    // Level.
    if (level == rows.back()->Level) {
        out.valid = true;
        out.isMaxLevel = true;
        out.progress = 100.0;
        return out;
    }
    // The row at position `level` gives the stars; a level past the table has none.
    if (level < 0 || static_cast<std::size_t>(level) >= rows.size() || rows[static_cast<std::size_t>(level)] == nullptr)
        return out;
    const int stars = rows[static_cast<std::size_t>(level)]->StarCount;
    int first = level, last = level;
    bool found = false;
    for (const auto* row : rows) {
        if (row == nullptr || row->StarCount != stars) continue;
        if (!found) first = row->Level;
        last = row->Level;
        found = true;
    }
    out.valid = true;
    out.stars = stars;
    // The 2 leaves a step free at both ends, so the bar is neither empty nor full below the top
    // level. If levels 3 to 6 share a star count, the span is 5: level 3 gives 20 and level 6
    // gives 80.
    const double span = static_cast<double>(last) - first + 2.0;
    out.progress = span > 0.0 ? (static_cast<double>(level) - first + 1.0) / span * 100.0 : 0.0;
    return out;
}

ListGameMainWindowButton::ListGameMainWindowButton(UIKit::GList* uiList) : _uiList(uiList) {
    if (_uiList == nullptr) return;
    _uiList->visible = true;
    // ShowButton binds a tap only when a hidden button becomes visible. A child left visible here
    // would return early there and stay without its action.
    for (int i = 0; i < _uiList->numChildren(); ++i) _uiList->GetChildAt(i)->visible = false;
    _uiList->RefreshLayout();
    auto* ui = dynamic_cast<UI::Game::UIbtnAcceptAd*>(_uiList->GetChildAt(AcceptAdIndex));
    if (ui == nullptr) {
        Debug::LogError("ListGameMainWindowButton: child 7 is not the watch-ad button");
        return;
    }
    // An unset factory and one that returns nothing both end in the plain button.
    _btnAcceptAd = acceptAdButtonFactory ? acceptAdButtonFactory(ui) : nullptr;
    if (!_btnAcceptAd) _btnAcceptAd = std::make_unique<PlainAcceptAdButton>(ui);
}

ListGameMainWindowButton::~ListGameMainWindowButton() { Dispose(); }

UIKit::GComponent* ListGameMainWindowButton::GetButton(int index) const {
    if (_uiList == nullptr || index < 0 || index >= _uiList->numChildren()) return nullptr;
    return dynamic_cast<UIKit::GComponent*>(_uiList->GetChildAt(index));
}

void ListGameMainWindowButton::ShowButton(int index, bool isShow, const Action<>& onClick) {
    if (_uiList == nullptr || index < 0 || index >= _uiList->numChildren()) {
        Debug::LogError(Format("ListGameMainWindowButton: index out of range: {0}", index));
        return;
    }
    UIKit::GObject* button = _uiList->GetChildAt(index);
    // Callers repeat this every frame, so an unchanged state must not add another handler. It also
    // means the action given when the button appeared stays in force until it is hidden.
    if (button->visible == isShow) return;
    button->visible = isShow;
    // The shown buttons close up at once, so a tap in this very frame finds each where it is drawn.
    _uiList->RefreshLayout();
    if (!isShow) {
        // Without this, hiding and showing again would stack handlers, and one tap would run two
        // actions.
        button->onClick.Clear();
        return;
    }
    // The handler holds its own copy, because a tap comes after the caller's reference may have
    // ended.
    const Action<> action = onClick;
    button->onClick.Add(UIKit::EventCallback([action](UIKit::EventContext*) { action.SafeInvoke(); }));
}

void ListGameMainWindowButton::ShowBuyButton(bool isShow, bool canAfford, const BigInteger& money,
                                             const Action<>& onClick) {
    ShowButton(BuyIndex, isShow, onClick);
    if (!isShow) return;
    auto* pay = dynamic_cast<UI::Game::UIbtnPay*>(GetButton(BuyIndex));
    if (pay == nullptr) return;
    // Price and affordability are set on every call, even when ShowButton returned early, so they
    // follow the player's money while the button stays up.
    SetCoinText(pay, money);
    if (pay->canAfford != nullptr) pay->canAfford->SetSelectedIndex(canAfford ? 1 : 0);
}

void ListGameMainWindowButton::ShowUnlockButton(bool isShow, const BigInteger& money, const Action<>& onClick) {
    ShowButton(UnlockIndex, isShow, onClick);
    if (isShow) SetCoinText(dynamic_cast<UI::Game::UIbtnPay*>(GetButton(UnlockIndex)), money);
}

void ListGameMainWindowButton::ShowUpgradeButton(bool isShow, const BigInteger& money, int level,
                                                 const Action<>& onClick) {
    ShowButton(UpgradeIndex, isShow, onClick);
    if (!isShow) return;
    auto* upgrade = dynamic_cast<UI::Game::UIbtnUpgrade*>(GetButton(UpgradeIndex));
    if (upgrade == nullptr) return;
    const UpgradeStarProgress stars =
        ComputeUpgradeStarProgress(cfg::ConfigManager::inst().GetEggSpawnerLevelStarMapData(), level);
    UI::Game::UIcomUpgradeProgressBar* bar = upgrade->comUpgradeProgress;
    if (stars.isMaxLevel) {
        // At the top level there is nothing left to pay for, so the price goes and the bar shows
        // its last page; the button itself stays shown.
        if (upgrade->btnPay != nullptr) upgrade->btnPay->visible = false;
        if (bar != nullptr) {
            bar->SetValue(100.0);
            if (bar->level != nullptr) bar->level->SetSelectedIndex(bar->level->pageCount() - 1);
        }
        return;
    }
    // An earlier call for a level at the top may have hidden the price.
    if (upgrade->btnPay != nullptr) upgrade->btnPay->visible = true;
    SetCoinText(upgrade->btnPay, money);
    if (!stars.valid) {
        Debug::LogError(Format("ListGameMainWindowButton: no star row for level {0}", level));
        return;
    }
    if (bar != nullptr) {
        bar->SetValue(stars.progress);
        if (bar->level != nullptr) bar->level->SetSelectedIndex(stars.stars);
    }
}

// Goes around ShowButton on purpose: its Clear on hiding would also remove the wrapper's own click
// handler, which is added just once.
void ListGameMainWindowButton::ShowAcceptAdButton(bool isShow, const std::string& adId, const Action<>& onClick,
                                                  const Action<bool>& onAdClose, const std::string& title) {
    if (auto* button = dynamic_cast<UIKit::GButton*>(GetButton(AcceptAdIndex))) button->SetTitle(title);
    if (!_btnAcceptAd) return;
    _btnAcceptAd->SetAd(adId, onClick, onAdClose);
    // Must follow SetAd, which makes the button visible whatever isShow says. In the plain button,
    // hiding here also clears the id just set.
    _btnAcceptAd->SetActive(isShow);
    if (_uiList != nullptr) _uiList->RefreshLayout();
}

Vector2 ListGameMainWindowButton::GetBuyButtonPosition() const {
    const UIKit::GComponent* buy = GetButton(BuyIndex);
    if (buy == nullptr) return Vector2(0.f);
    // A button 120 wide whose local origin lands at root (300, 500) gives (360, 500).
    return buy->LocalToRoot(Vector2(0.f)) + Vector2(buy->width() / 2.f, 0.f);
}

void ListGameMainWindowButton::Dispose() {
    if (_btnAcceptAd) _btnAcceptAd->Dispose();
}

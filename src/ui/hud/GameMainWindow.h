#pragma once
// The main HUD: the action buttons, the text tip and the bag list over the running game.
#include "economy/bag/BagItem.h"
#include "platform/engine/Math.h"
#include "platform/lang/BigInteger.h"
#include "platform/lang/Delegate.h"
#include "ui/bindings/GameBinder.h"
#include "tutorial/IGuideableWindow.h"
#include "ui/framework/OcclusionFullWinExtend.h"

#include <array>
#include <string>

class GameMainWindow : public OcclusionFullWinExtend, public IGuideableWindow {
public:
    // The HUD while it is open, else none; callers skip their HUD calls while it is none.
    static inline GameMainWindow* inst = nullptr;

    // One of the HUD's action buttons: 0 refresh, 1 buy, 2 put, 3 incubate, 4 swap, 5 unlock,
    // 6 upgrade, 7 watch-ad.
    struct ActionButton {
        bool visible = false;
        Action<> onClick;
        std::string coinText;
        bool canAfford = true;
        int level = 0;
        // The watch-ad button (7): its ad scene, title and reward callback.
        std::string adId;
        std::string title;
        Action<bool> onAdClose;
    };
    // The spawner upgrade panel as last filled.
    struct SpawnerUpgradePanel {
        bool shown = false;
        int level = 0;
        BigInteger eggPrice;
        float spawnInterval = 0.f;
        BigInteger upgradeCost;
        Action<> onUpgradeClick;
        Action<> onSwapClick;
    };
    // The text tip as last shown.
    struct Tip {
        std::string text;
        float duration = 0.f;
        Vector3 position{0.f};
        bool isWorldPosition = false;
    };
    static constexpr int ActionButtonCount = 8;

    GameMainWindow() = default;
    ~GameMainWindow() override;

    void ShowRefreshButton(bool isShow, const Action<>& onClick) { SetButton(0, isShow, onClick); }
    void ShowPutButton(bool isShow, const Action<>& onClick) { SetButton(2, isShow, onClick); }
    void ShowIncubateButton(bool isShow, const Action<>& onClick) { SetButton(3, isShow, onClick); }
    void ShowSwapButton(bool isShow, const Action<>& onClick) { SetButton(4, isShow, onClick); }
    void ShowBuyButton(bool isShow, bool canAfford, const BigInteger& money, const Action<>& onClick);
    void ShowUnlockButton(bool isShow, const BigInteger& money, const Action<>& onClick);
    void ShowUpgradeButton(bool isShow, const BigInteger& money, int level, const Action<>& onClick);
    void ShowAcceptAdButton(bool isShow, const std::string& adId, const Action<>& onClick,
                            const Action<bool>& onAdClose, const std::string& title);
    void ShowSpawnerUpgradePanel();
    void UpdateSpawnerUpgradePanel(int level, const BigInteger& eggPrice, float spawnInterval,
                                   const BigInteger& upgradeCost, const Action<>& onUpgradeClick,
                                   const Action<>& onSwapClick);
    void HideSpawnerUpgradePanel();
    // The top centre of the buy button in UI root coordinates; (0, 0) without the button.
    Vector2 GetBuyButtonPosition() const { return Vector2(0.f); }
    void ShowTip(const std::string& tip, float duration, const Vector3& position, bool isWorldPosition);

    // The bag list: the selected slot (-1 for none) and every slot (empty ones none), as last pushed.
    void UpdateBagList(int curSelectedIndex, const GameLogic::Bag::BagItems& items) {
        _bagSelectedIndex = curSelectedIndex;
        _bagItems = items;
        ++_bagListUpdates;
    }
    int bagSelectedIndex() const { return _bagSelectedIndex; }
    const GameLogic::Bag::BagItems& bagItems() const { return _bagItems; }
    int bagListUpdates() const { return _bagListUpdates; }

    const SpawnerUpgradePanel& spawnerUpgradePanel() const { return _spawnerPanel; }
    const Tip& tip() const { return _tip; }

    const ActionButton& button(int index) const { return _buttons.at(static_cast<std::size_t>(index)); }
    // A tap on an action button runs its click actions.
    void ClickButton(int index) const;

    UI::Game::UIGameMainFrame* panel() const { return _uiPanel; }

    // For the guide; an empty path names the whole frame.
    void ShowUIObject(const std::string& path) override;
    void HideUIObject(const std::string& path) override;
    UIKit::GObject* GetUIObject(const std::string& path) override;
    Vector2 GetUIObjectPosition(const std::string& path) override;
    Vector2 GetUIObjectSize(const std::string& path) override;
    void Dispose() override;

protected:
    void OnInit() override;

private:
    // When the visibility differs it is shown with onClick as its click action, or hidden with its
    // click actions cleared; when it already has that visibility nothing changes.
    bool SetButton(int index, bool isShow, const Action<>& onClick);

    UI::Game::UIGameMainFrame* _uiPanel = nullptr;
    std::array<ActionButton, ActionButtonCount> _buttons{};
    SpawnerUpgradePanel _spawnerPanel;
    Tip _tip;
    int _bagSelectedIndex = -1;
    GameLogic::Bag::BagItems _bagItems{};
    int _bagListUpdates = 0;
};

#pragma once
// The main HUD: the currency counters and income, the menu buttons with their red dots, the row of
// context buttons, the text tip, the bag list and the spawner panel over the running game.
#include "economy/bag/BagItem.h"
#include "economy/features/FeatureEnum.h"
#include "platform/engine/Math.h"
#include "platform/lang/BigInteger.h"
#include "platform/lang/Delegate.h"
#include "platform/tween/Tween.h"
#include "ui/bindings/GameBinder.h"
#include "tutorial/IGuideableWindow.h"
#include "ui/framework/OcclusionFullWinExtend.h"
#include "ui/hud/InsertAdGiftTurntableComponent.h"
#include "ui/hud/InsertAdProgressComponent.h"
#include "ui/hud/ListGameMainWindowButton.h"
#include "ui/hud/TaskTipComponent.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class BagComponent;
class UpgradeSpawnerPanelComponent;

class GameMainWindow : public OcclusionFullWinExtend, public IGuideableWindow {
public:
    // The HUD while it is open, else none; callers skip their HUD calls while it is none.
    static inline GameMainWindow* inst = nullptr;
    // The preference the settings window sets to show the game-master button.
    static constexpr const char* GmUnlockedPref = "IsGmUnlocked";

    // What one of the action buttons shows (0 refresh, 1 buy, 2 put, 3 incubate, 4 swap, 5 unlock,
    // 6 upgrade, 7 watch-ad), read from the row.
    struct ActionButton {
        bool visible = false;
        std::string coinText;
        bool canAfford = false;
        // The watch-ad button (7): its title and ad scene.
        std::string title;
        std::string adId;
    };
    static constexpr int ActionButtonCount = 8;

    // The fly effect from a root point to a counter's icon; the effect overlay installs it.
    using FlyEffect = std::function<void(const Vector2& startPos, UIKit::GObject* endObj)>;
    static inline FlyEffect playMoneyEffect;
    static inline FlyEffect playDiamondEffect;

    GameMainWindow();
    ~GameMainWindow() override;

    void ShowRefreshButton(bool isShow, const Action<>& onClick);
    void ShowBuyButton(bool isShow, bool canAfford, const BigInteger& money, const Action<>& onClick);
    void ShowPutButton(bool isShow, const Action<>& onClick);
    void ShowIncubateButton(bool isShow, const Action<>& onClick);
    void ShowSwapButton(bool isShow, const Action<>& onClick);
    void ShowUnlockButton(bool isShow, const BigInteger& money, const Action<>& onClick);
    void ShowUpgradeButton(bool isShow, const BigInteger& money, int level, const Action<>& onClick);
    void ShowAcceptAdButton(bool isShow, const std::string& adId, const Action<>& onClick,
                            const Action<bool>& onAdClose, const std::string& title);
    // The top centre of the buy button in UI root coordinates; (0, 0) without the button.
    Vector2 GetBuyButtonPosition() const;

    void ShowSpawnerUpgradePanel();
    void UpdateSpawnerUpgradePanel(int level, const BigInteger& eggPrice, float spawnInterval,
                                   const BigInteger& upgradeCost, const Action<>& onUpgradeClick,
                                   const Action<>& onSwapClick);
    void HideSpawnerUpgradePanel();

    // A text at a world point or a root point (z ignored) that stays `duration` seconds and then
    // fades out over one; a new tip replaces the old one at once.
    void ShowTip(const std::string& tip, float duration, const Vector3& position, bool isWorldPosition);

    void PlayMoneyEffect(const Vector2& startPos);
    void PlayDiamondEffect(const Vector2& startPos);

    // The bag list: the selected slot (-1 for none) and every slot (empty ones none).
    void UpdateBagList(int curSelectedIndex, const GameLogic::Bag::BagItems& items);

    // What button `index` shows now.
    ActionButton button(int index) const;
    // A tap on an action button (nothing while it is hidden).
    void ClickButton(int index) const;

    // For the guide: parts of the HUD by dotted child paths from the content; an empty path names
    // the whole frame.
    void ShowUIObject(const std::string& path) override;
    void HideUIObject(const std::string& path) override;
    UIKit::GObject* GetUIObject(const std::string& path) override;
    Vector2 GetUIObjectPosition(const std::string& path) override;
    Vector2 GetUIObjectSize(const std::string& path) override;

    // The interstitial countdown (seconds) and the gift lottery.
    void ShowInsertAdProgress(float delay);
    void LotteryInsertAdGift();
    InsertAdGiftTurntableComponent* insertAdGiftTurntable() const { return _insertAdGiftTurntableComponent.get(); }
    TaskTipComponent* taskTip() const { return _taskTipComponent.get(); }

    UI::Game::UIGameMainFrame* panel() const { return _uiPanel; }
    ListGameMainWindowButton* buttons() const { return _lstButton.get(); }
    void Dispose() override;
    void OnUpdate() override;

protected:
    void OnInit() override;
    void OnShown() override;

private:
    void UpdateCounters();
    void OnPlayerMoneyPerSecondChanged(const BigInteger& rate);
    void OnFeatureUnlocked(GameLogic::FeatureEnum feature);
    void OnAchievementChanged(int taskId);
    void OnDailyTaskChanged(int taskId);
    void OnGMClick(UIKit::EventContext* context);
    void OnSettingClick(UIKit::EventContext* context);
    void OnBtnAchievementClick(UIKit::EventContext* context);
    void OnBtnDailyTaskClick(UIKit::EventContext* context);
    void UpdateMenuVisibility();
    void UpdateGMState();
    void UpdateAchievementButton();
    void UpdateDailyTaskButton();
    void Subscribe();
    void Unsubscribe();
    void UnbindMenuClicks();

    UI::Game::UIGameMainFrame* _uiPanel = nullptr;
    // The money counter's text and the amount it was made from.
    BigInteger _shownMoney;
    std::string _moneyText;
    std::unique_ptr<ListGameMainWindowButton> _lstButton;
    Tweening::Sequence _showTipSeq;
    bool _subscribed = false;

    std::unique_ptr<BagComponent> _bagComponent;
    std::unique_ptr<UpgradeSpawnerPanelComponent> _upgradeSpawnerPanel;
    std::unique_ptr<TaskTipComponent> _taskTipComponent;
    std::unique_ptr<InsertAdProgressComponent> _insertAdProgressComponent;
    std::unique_ptr<InsertAdGiftTurntableComponent> _insertAdGiftTurntableComponent;
};

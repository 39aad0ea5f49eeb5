#pragma once
// The HUD's row of context buttons: what the player can do at the machine they stand at. The
// eight buttons are authored in the package in a fixed order and addressed by index; callers say
// each frame whether a button shows and what its tap runs, the row shows it, its price and state.
#include "platform/engine/Math.h"
#include "platform/lang/BigInteger.h"
#include "platform/lang/Delegate.h"
#include "ui/bindings/GameBinder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cfg {
class EggSpawnerLevelStarMapData;
}

// The watch-ad control around the row's last button. The ad layer supplies the real one through
// ListGameMainWindowButton::acceptAdButtonFactory; without it the row uses a plain stand-in that
// only runs the tap action.
class IAcceptAdButton {
public:
    virtual ~IAcceptAdButton() = default;
    // Shows the button bound to that ad scene with the tap action and the reward callback.
    virtual void SetAd(const std::string& adId, const Action<>& onClick, const Action<bool>& onAdClose) = 0;
    // Hiding also clears the scene code.
    virtual void SetActive(bool isActive) = 0;
    virtual const std::string& adId() const = 0;
    virtual void Dispose() = 0;
};

// Stars and bar of a spawner level, read from the level-to-star rows (shared by the upgrade
// button and the spawner panel).
struct UpgradeStarProgress {
    bool valid = false;   // false: the level has no row (the table is broken or the level wrong)
    bool isMaxLevel = false;
    int stars = 0;        // the `level` controller's page
    double progress = 0;  // the bar, 0..100
};
UpgradeStarProgress ComputeUpgradeStarProgress(const std::vector<const cfg::EggSpawnerLevelStarMapData*>& rows, int level);

class ListGameMainWindowButton {
public:
    static constexpr int RefreshIndex = 0, BuyIndex = 1, PutIndex = 2, IncubateIndex = 3, SwapIndex = 4,
                         UnlockIndex = 5, UpgradeIndex = 6, AcceptAdIndex = 7;
    using AcceptAdButtonFactory = std::function<std::unique_ptr<IAcceptAdButton>(UI::Game::UIbtnAcceptAd*)>;
    // Set by the ad layer so the row's watch-ad button asks for real videos.
    static inline AcceptAdButtonFactory acceptAdButtonFactory;

    explicit ListGameMainWindowButton(UIKit::GList* uiList);
    ~ListGameMainWindowButton();
    ListGameMainWindowButton(const ListGameMainWindowButton&) = delete;
    ListGameMainWindowButton& operator=(const ListGameMainWindowButton&) = delete;

    // The child at index when it is a component, else none.
    UIKit::GComponent* GetButton(int index) const;
    // Shows or hides a button; its click is bound or cleared only when its visibility changes.
    void ShowButton(int index, bool isShow, const Action<>& onClick);

    void ShowRefreshButton(bool isShow, const Action<>& onClick) { ShowButton(RefreshIndex, isShow, onClick); }
    void ShowBuyButton(bool isShow, bool canAfford, const BigInteger& money, const Action<>& onClick);
    void ShowPutButton(bool isShow, const Action<>& onClick) { ShowButton(PutIndex, isShow, onClick); }
    void ShowIncubateButton(bool isShow, const Action<>& onClick) { ShowButton(IncubateIndex, isShow, onClick); }
    void ShowSwapButton(bool isShow, const Action<>& onClick) { ShowButton(SwapIndex, isShow, onClick); }
    void ShowUnlockButton(bool isShow, const BigInteger& money, const Action<>& onClick);
    void ShowUpgradeButton(bool isShow, const BigInteger& money, int level, const Action<>& onClick);
    void ShowAcceptAdButton(bool isShow, const std::string& adId, const Action<>& onClick,
                            const Action<bool>& onAdClose, const std::string& title);
    // The top centre of the buy button in UI root coordinates; (0, 0) without the button.
    Vector2 GetBuyButtonPosition() const;

    IAcceptAdButton* acceptAdButton() const { return _btnAcceptAd.get(); }
    void Dispose();

private:
    UIKit::GList* _uiList = nullptr;
    std::unique_ptr<IAcceptAdButton> _btnAcceptAd;
};

#pragma once
// The egg shop's upgrade window: the current and next level, the upgrade timer, the pay button,
// a watch-ad button that ends a running upgrade, and the chance of every egg quality now and at
// the next level. It holds no shop state: the shop redraws it every frame, and a tap runs the
// action of the latest redraw.
#include "config/Enums.h"
#include "platform/lang/Delegate.h"
#include "platform/ui/Events.h"
#include "ui/framework/OcclusionFullWinExtend.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AcceptAdButton;

namespace UI::Game {
class UIEggShopUpgradeFrame;
}

class EggShopUpgradeWindow : public OcclusionFullWinExtend {
public:
    using Probabilities = std::vector<std::pair<cfg::EnumQuality, float>>;

    EggShopUpgradeWindow();
    ~EggShopUpgradeWindow() override;

    // Refreshed every frame while the player stays on the shop's upgrade trigger.
    void UpdateSpawnerUpgradePanel(int level, bool isUpgrading, float curTime, const Action<>& onUpgradeClick,
                                   const Action<bool>& onAdClose);
    // Each quality's share of the level's weights, in percent, in the table's order.
    const Probabilities& CalculateProbability(int level);
    void OnUpgradeClick();
    void OnAdClose(bool canRwd);
    void OnCloseClick();
    // The watch-ad button's reward callback: the latest ad action, once, even after the window is gone.
    static void RunAdClose(const std::shared_ptr<Action<bool>>& slot, bool canRwd);

    // Minutes and seconds, two digits each; an hour or more shows its whole minutes ("61:40").
    static std::string FormatTimeLeft(int seconds);

    int level() const { return _level; }
    bool isUpgrading() const { return _isUpgrading; }
    float curTime() const { return _curTime; }
    UI::Game::UIEggShopUpgradeFrame* panel() const { return _uiPanel; }
    AcceptAdButton* acceptAdButton() const { return _btnAcceptAd.get(); }

    void Dispose() override;

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    UI::Game::UIEggShopUpgradeFrame* _uiPanel = nullptr;
    Action<> _onUpgradeClick;
    // Shared with the watch-ad button's reward callback, which runs after the video and may
    // outlive the window.
    std::shared_ptr<Action<bool>> _onAdClose = std::make_shared<Action<bool>>();
    std::unique_ptr<AcceptAdButton> _btnAcceptAd;
    std::map<int, Probabilities> probabilityCache;
    int _level = 0;
    bool _isUpgrading = false;
    float _curTime = 0.f;
    UIKit::EventCallback _payClick;
    UIKit::EventCallback _closeClick;
};

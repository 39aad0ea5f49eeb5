#pragma once
// The panel about the spawner on the workbench the player stands at: level, egg price, eggs and
// money per second, the upgrade price with its pay button, the star progress and a swap button.
// It keeps nothing between fills; a tap runs the actions of the latest fill.
#include "platform/lang/BigInteger.h"
#include "platform/lang/Delegate.h"
#include "platform/ui/Events.h"

#include <string>

namespace UI::Game {
class UIcomSpawnerUpgradePanel;
}

class UpgradeSpawnerPanelComponent {
public:
    explicit UpgradeSpawnerPanelComponent(UI::Game::UIcomSpawnerUpgradePanel* uiPanel);

    bool IsShowing() const { return _isShowing; }
    void Show();
    void Hide();
    void UpdateEggSpawnerUpgradeInfo(int level, const BigInteger& eggPrice, float spawnInterval,
                                     const BigInteger& upgradeCost, const Action<>& onUpgradeClick,
                                     const Action<>& onSwapClick);

    // "0.#" of the eggs per second; the money per second of that rate, followed by "/s".
    static std::string FormatRate(float spawnInterval);
    static std::string FormatEfficiency(const BigInteger& eggPrice, float spawnInterval);

private:
    UI::Game::UIcomSpawnerUpgradePanel* _uiPanel = nullptr;
    bool _isShowing = true;
};

#pragma once
// The bag strip of the HUD: one icon per bag slot, the selected slot highlighted, a tap taking the
// slot's item into the player's hand. It keeps no copy of the bag; the bag pushes every change.
#include "economy/bag/BagItem.h"
#include "economy/features/FeatureEnum.h"
#include "platform/lang/Delegate.h"
#include "platform/ui/Events.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace UI::Game {
class UIcomBagList;
}

class BagComponent {
public:
    explicit BagComponent(UI::Game::UIcomBagList* uiBagList);
    ~BagComponent();
    BagComponent(const BagComponent&) = delete;
    BagComponent& operator=(const BagComponent&) = delete;

    void UpdateBagList(int selectedIndex, std::span<const std::shared_ptr<GameLogic::Bag::BagItem>> items);
    void OnBagItemClick(int index);
    void OnFeatureUnlocked(GameLogic::FeatureEnum feature);
    void Dispose();

    // The icon a slot shows: the egg's or the spawner's, empty for an empty slot.
    static std::string IconUrlOf(const GameLogic::Bag::BagItem* item);

private:
    UI::Game::UIcomBagList* _uiBagList = nullptr;
    std::vector<UIKit::EventCallback> _clicks;
    // The unlock handler reaches the strip through this; a strip destroyed without Dispose only
    // clears it.
    std::shared_ptr<BagComponent*> _self;
    Action<GameLogic::FeatureEnum> _onFeatureUnlocked;
    bool _disposed = false;
};

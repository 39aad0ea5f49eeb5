/*
 * Wires the bag list's slots to the player and redraws them when a new bag state is pushed in. The
 * constructor gives each existing slot a tap handler and shows the list only if the Bag feature is
 * unlocked; the unlock event can show it later. UpdateBagList() fills icons and selection, while a
 * tap goes straight to the player without touching the list. Dispose() ends the event
 * subscription.
 */
#include "ui/hud/BagComponent.h"

#include "economy/egg/EggFactory.h"
#include "economy/egg/EggSpawnerFactory.h"
#include "economy/events/MsgType.h"
#include "economy/features/FeatureManager.h"
#include "economy/player/Player.h"
#include "ui/bindings/GameBinder.h"

using GameLogic::Bag::BagItem;
using GameLogic::Bag::EnumBagItemType;

BagComponent::BagComponent(UI::Game::UIcomBagList* uiBagList) : _uiBagList(uiBagList) {
    if (_uiBagList != nullptr && _uiBagList->lstBag != nullptr) {
        UIKit::GList* list = _uiBagList->lstBag;
        // The package holds one item per slot, so every slot has its tap from the start.
        for (int i = 0; i < list->numChildren(); ++i) {
            // The index is captured by value, so each slot reports its own position.
            _clicks.emplace_back([this, i](UIKit::EventContext*) { OnBagItemClick(i); });
            list->GetChildAt(i)->onClick.Add(_clicks.back());
        }
        list->visible = GameLogic::FeatureManager::inst().IsFeatureUnlocked(GameLogic::FeatureEnum::Bag);
    }
    _self = std::make_shared<BagComponent*>(this);
    std::weak_ptr<BagComponent*> self = _self;
    // The handler holds the cell weakly and tests the pointer in it, so an unlock that arrives
    // after the strip is gone does nothing.
    _onFeatureUnlocked = Action<GameLogic::FeatureEnum>([self](GameLogic::FeatureEnum feature) {
        if (auto s = self.lock(); s && *s) (*s)->OnFeatureUnlocked(feature);
    });
    GameLogic::MsgType::ON_FEATURE_UNLOCKED += _onFeatureUnlocked;
}

BagComponent::~BagComponent() {
    if (_self) *_self = nullptr;
}

void BagComponent::Dispose() {
    // A second call returns here, so the handler is removed once.
    if (_disposed) return;
    _disposed = true;
    if (_self) *_self = nullptr;
    GameLogic::MsgType::ON_FEATURE_UNLOCKED -= _onFeatureUnlocked;
}

std::string BagComponent::IconUrlOf(const BagItem* item) {
    if (item == nullptr) return {};
    switch (item->ItemType) {
    case EnumBagItemType::EggSpawner:
        return GameLogic::Egg::EggSpawnerFactory::GetEggSpawnerIconUrl(item->EggType, item->Addition);
    case EnumBagItemType::Egg:
        return GameLogic::Egg::EggFactory::GetEggIconUrl(item->EggType, item->Addition);
    }
    return {};
}

void BagComponent::UpdateBagList(int selectedIndex, std::span<const std::shared_ptr<BagItem>> items) {
    if (_uiBagList == nullptr || _uiBagList->lstBag == nullptr || _uiBagList->lstBag->isDisposed()) return;
    UIKit::GList* list = _uiBagList->lstBag;
    list->SetNumItems(static_cast<int>(items.size()));
    // Bounded by both counts, in case the list holds fewer children than there are items.
    for (int i = 0; i < static_cast<int>(items.size()) && i < list->numChildren(); ++i) {
        auto* slot = dynamic_cast<UI::Game::UIcomBagItem*>(list->GetChildAt(i));
        if (slot == nullptr) continue;
        if (slot->loadIcon != nullptr) slot->loadIcon->SetURL(IconUrlOf(items[static_cast<std::size_t>(i)].get()));
        // Page 1 marks the selected slot; an index outside the bag, such as -1, leaves every slot
        // on page 0.
        if (slot->isSelected != nullptr) slot->isSelected->SetSelectedIndex(i == selectedIndex ? 1 : 0);
    }
}

void BagComponent::OnBagItemClick(int index) {
    // The player decides what a tap on an empty slot means.
    if (GameLogic::Player::Player* player = GameLogic::Player::Player::inst()) player->PickUpItemFromBag(index);
}

void BagComponent::OnFeatureUnlocked(GameLogic::FeatureEnum feature) {
    if (feature != GameLogic::FeatureEnum::Bag) return;
    if (_uiBagList != nullptr && _uiBagList->lstBag != nullptr && !_uiBagList->lstBag->isDisposed())
        _uiBagList->lstBag->visible = true;
}

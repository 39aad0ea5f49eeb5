#pragma once
// The homeland as the game-level tests reach it, beside the game fixture: the row that opens it,
// farm 1 bought on its pay spot, and its window opened by standing on a spot and left by a tap on
// its Close.
#include "GameFixture.h"
#include "ScriptedPlayer.h"

#include "core/runtime/CommandManager.h"
#include "core/startup/WindowId.h"
#include "economy/wallet/MoneyManager.h"
#include "homeland/Farm.h"
#include "homeland/FarmManager.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/WindowManager.h"
#include "ui/windows/HomelandUpgradeWindow.h"

namespace boottest {

// The main-line row that opens the homeland.
constexpr int kHomelandRow = 1017;

// What that row does before its guide starts: the homeland's feature opens.
inline void OpenHomeland() { CommandManager::inst().ExecuteCommand("FeatureManager.UnlockFeature", "Homeland"); }

// Farm 1 bought on its pay spot with diamonds to spare; the farm, or none when it was not built.
inline GameLogic::Homeland::Farm* BuildFarmOne(scripted::ScriptedPlayer& p) {
    GameLogic::MoneyManager::inst().SetDiamondCount(1000);
    GameLogic::Homeland::Farm* farm = GameLogic::Homeland::FarmManager::inst().GetFarm(1);
    return farm != nullptr && GameTest::PayAt(p, farm->buildTrigger()) && farm->isBuilt ? farm : nullptr;
}

// The homeland window while it is open.
inline HomelandUpgradeWindow* HomelandWindow() {
    return WindowManager::IsOpened(WindowId::HOMELAND_UPGRADE)
               ? WindowManager::GetWindow<HomelandUpgradeWindow>(WindowId::HOMELAND_UPGRADE)
               : nullptr;
}

// The pay button of the first farmer's entry on the farmer page.
inline UIKit::GObject* FirstFarmerPay() {
    HomelandUpgradeWindow* window = HomelandWindow();
    auto* entry = window != nullptr && window->panel() != nullptr
                      ? dynamic_cast<UI::Game::UIcomFarmerUpgradePiece*>(window->panel()->lstUpgradePiece->GetChildAt(0))
                      : nullptr;
    return entry != nullptr ? entry->btnPayDiamond : nullptr;
}

// Stops on the spot that opens the homeland window and waits for the window.
inline HomelandUpgradeWindow* OpenHomelandWindowAt(scripted::ScriptedPlayer& p, const Component* spot) {
    if (spot == nullptr || !p.WalkTo(At(spot))) return nullptr;
    p.Until([] { return HomelandWindow() != nullptr; }, 3.f);
    return HomelandWindow();
}

// Taps the window's Close and waits until it has gone.
inline bool CloseHomelandWindow(scripted::ScriptedPlayer& p) {
    HomelandUpgradeWindow* window = HomelandWindow();
    if (window == nullptr || window->panel() == nullptr) return false;
    if (!p.TapIn(WindowId::HOMELAND_UPGRADE, "btnClose")) return false;
    return p.Until([] { return HomelandWindow() == nullptr; }, 3.f);
}

} // namespace boottest

/*
 * Shows one of three views on a shared panel: a farm, a building, or the list of farmers. Each
 * Show method takes texts and costs from table rows and the current level from the manager's
 * runtime record, then prepares the diamond buttons through SetupPayButton. A tap goes back to the
 * manager concerned; farms and buildings pass _curId, while each farmer row carries its own id.
 * OnInit has to bind the panel first, as the Show methods return at once without it.
 */
#include "ui/windows/HomelandUpgradeWindow.h"

#include "config/homeland/BuildingData.h"
#include "config/homeland/FarmData.h"
#include "config/homeland/FarmerData.h"
#include "core/startup/WindowId.h"
#include "core/text/GameText.h"
#include "economy/player/Player.h"
#include "economy/wallet/MoneyManager.h"
#include "economy/wallet/ResourceData.h"
#include "homeland/BuildingManager.h"
#include "homeland/FarmManager.h"
#include "homeland/FarmerManager.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"
#include "ui/framework/GuideableFrame.h"
#include "ui/framework/WindowManager.h"

#include <algorithm>
#include <cctype>

namespace {

using GameLogic::DiamondResourceData;

// Table texts mark their line breaks with a backslash and an "n".
std::string WithLineBreaks(std::string text) {
    // Each match is two characters long and becomes one newline. In a text of a, backslash, n, b
    // the match is at 1, the text shrinks from four characters to three, and the search goes on at
    // 2, just past the newline.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

std::string Translated(const std::string& key) { return WithLineBreaks(GameText::_(key)); }

// The dynamic_cast gives null both for an empty pointer and for a cost in another resource; either
// way the result is 0.
int DiamondsOf(const cfg::ResourcePtr& cost) {
    const auto* diamonds = dynamic_cast<const DiamondResourceData*>(cost.get());
    return diamonds != nullptr ? diamonds->Count : 0;
}

// The level is passed as a string because a farmer without a record shows a dash instead of a
// number.
void SetLevel(UIKit::GTextField* field, const std::string& level) {
    if (field == nullptr) return;
    field->SetVar("level", level);
    field->FlushVars();
}

void ShowText(UIKit::GObject* field, const std::string& text) {
    if (field != nullptr) field->SetText(text);
}

} // namespace

HomelandUpgradeWindow::HomelandUpgradeWindow() {
    fitType = FitScreen::FullScreen;
    _ignoreAdapt = false;
    // The callbacks read _curId when tapped, so they are built once and serve whichever object is
    // on show. Farm and building ids share that member, and the callback fitted to the button
    // decides which manager gets the id: after ShowFarmData(3) and then a ShowBuildingData(7) that
    // offers an upgrade, a tap upgrades building 7.
    OnFarmSpawnerCountUpgradeClick = UIKit::EventCallback(
        [this](UIKit::EventContext*) { GameLogic::Homeland::FarmManager::inst().UpgradeSpawnerCount(_curId); });
    OnFarmIncomeLevelUpgradeClick = UIKit::EventCallback(
        [this](UIKit::EventContext*) { GameLogic::Homeland::FarmManager::inst().UpgradeIncomeLevel(_curId); });
    OnBuildingUpgradeClick = UIKit::EventCallback(
        [this](UIKit::EventContext*) { GameLogic::Homeland::BuildingManager::inst().UpgradeLevel(_curId); });
    _onCloseClick = UIKit::EventCallback::Bind(this, &HomelandUpgradeWindow::OnCloseClick);
}

void HomelandUpgradeWindow::OnInit() {
    OcclusionFullWinExtend::OnInit();
    _uiPanel = dynamic_cast<UI::Game::UIHomelandUpgradeFrame*>(contentPane());
    if (_uiPanel != nullptr && _uiPanel->btnClose != nullptr) _uiPanel->btnClose->onClick.Add(_onCloseClick);
}

void HomelandUpgradeWindow::OnShown() {
    OcclusionFullWinExtend::OnShown();
    if (auto* player = GameLogic::Player::Player::inst()) player->SetActiveJoyStick(false);
    if (_uiPanel == nullptr) return;
    // Stays untouchable until the show transition ends, so a tap cannot start the hide transition
    // in the middle of it.
    if (_uiPanel->btnClose != nullptr) _uiPanel->btnClose->touchable = false;
    UIKit::GButton* close = _uiPanel->btnClose;
    auto makeTouchable = [close] {
        if (close != nullptr) close->touchable = true;
    };
    if (_uiPanel->transShow != nullptr) _uiPanel->transShow->Play(makeTouchable);
    else makeTouchable();
}

void HomelandUpgradeWindow::OnHide() {
    if (auto* player = GameLogic::Player::Player::inst()) player->SetActiveJoyStick(true);
    OcclusionFullWinExtend::OnHide();
}

void HomelandUpgradeWindow::Dispose() {
    if (_uiPanel != nullptr && _uiPanel->btnClose != nullptr) _uiPanel->btnClose->onClick.Remove(_onCloseClick);
    _uiPanel = nullptr;
    OcclusionFullWinExtend::Dispose();
}

void HomelandUpgradeWindow::OnCloseClick(UIKit::EventContext*) {
    if (_uiPanel == nullptr) {
        WindowManager::Close(WindowId::HOMELAND_UPGRADE, false);
        return;
    }
    if (_uiPanel->btnClose != nullptr) _uiPanel->btnClose->touchable = false;
    auto close = [] { WindowManager::Close(WindowId::HOMELAND_UPGRADE, false); };
    if (_uiPanel->transHide != nullptr) _uiPanel->transHide->Play(close);
    else close();
}

void HomelandUpgradeWindow::SetupPayButton(UI::Game::UIbtnDiamond* button, int count, const std::string& title,
                                           const UIKit::EventCallback& onClick) {
    if (button == nullptr) return;
    // The Show methods hide this button when no upgrade is on offer, so it has to be made visible
    // again here.
    button->visible = true;
    ShowText(button->txtCount, std::to_string(count));
    button->SetTitle(title);
    // The same button serves one object after another. Without Clear the handlers would add up,
    // and a single tap would ask for several upgrades.
    button->onClick.Clear();
    button->onClick.Add(onClick);
    // An exact balance is enough: at a price of 50, 50 diamonds leave the button active, while 49
    // gray it out and block taps. The balance is read once per call.
    const bool canPay = GameLogic::MoneyManager::inst().DiamondCount() >= count;
    button->grayed = !canPay;
    button->touchable = canPay;
}

void HomelandUpgradeWindow::ShowFarmData(int farmId) {
    if (_uiPanel == nullptr) return;
    if (_uiPanel->TargetType != nullptr) _uiPanel->TargetType->SetSelectedPage("Building");
    auto& farms = GameLogic::Homeland::FarmManager::inst();
    const cfg::Homeland::FarmData* row = farms.GetFarmData(farmId);
    const auto record = farms.GetFarmRuntimeData(farmId);
    // The table row gives texts and costs, the record gives the level reached, and both are
    // needed. Returning before _curId is set keeps the previous id for a button already on show.
    if (row == nullptr || !record) {
        Debug::LogError(Format("农场数据不存在: {0}", farmId));
        return;
    }
    _curId = farmId;
    ShowText(_uiPanel->txtTitle, GameText::_(row->NameT));
    ShowText(_uiPanel->txtDesc, Translated(row->DescT));
    if (_uiPanel->loadIcon != nullptr) _uiPanel->loadIcon->SetURL(farms.GetFarmIncomeIconUrl(farmId));
    SetLevel(_uiPanel->txtLevel, std::to_string(record->incomeLevel));
    // Entries are matched on their Level value, not on their position, so the order of the table
    // does not matter. The loop binds by reference because the pointer keeps the entry's address;
    // a copy would be gone after the loop.
    const cfg::Homeland::FarmIncomeLevelData* level = nullptr;
    for (const auto& l : row->LstIncomeLevelData)
        if (l.Level == record->incomeLevel) {
            level = &l;
            break;
        }
    if (level != nullptr) ShowText(_uiPanel->txtLevelDesc, Translated(level->DescT));
    // The price comes from the entry of the current level: a farm at level 2 pays the UpgradeCost
    // of the level 2 entry. With no matching entry, or no upgrade allowed, the button is hidden.
    if (level != nullptr && farms.CanIncomeUpgrade(farmId))
        SetupPayButton(_uiPanel->btnPayDiamond, DiamondsOf(level->UpgradeCost), GameText::UI_UPGRADE(),
                       OnFarmIncomeLevelUpgradeClick);
    else if (_uiPanel->btnPayDiamond != nullptr)
        _uiPanel->btnPayDiamond->visible = false;
}

void HomelandUpgradeWindow::ShowBuildingData(int buildingId) {
    if (_uiPanel == nullptr) return;
    if (_uiPanel->TargetType != nullptr) _uiPanel->TargetType->SetSelectedPage("Building");
    auto& buildings = GameLogic::Homeland::BuildingManager::inst();
    const cfg::Homeland::BuildingData* row = buildings.GetBuildingData(buildingId);
    const auto record = buildings.GetBuildingRuntimeData(buildingId);
    if (row == nullptr || !record) {
        Debug::LogError(Format("建筑数据不存在: {0}", buildingId));
        return;
    }
    _curId = buildingId;
    ShowText(_uiPanel->txtTitle, GameText::_(row->NameT));
    SetLevel(_uiPanel->txtLevel, std::to_string(record->level));
    ShowText(_uiPanel->txtDesc, Translated(row->DescT));
    if (_uiPanel->loadIcon != nullptr) _uiPanel->loadIcon->SetURL(buildings.GetBuildingIconUrl(buildingId));
    // The same lookup by Level value as for a farm, with null again meaning that no entry matches
    // and the button is hidden.
    const cfg::Homeland::BuildingLevelData* level = nullptr;
    for (const auto& l : row->LstLevelData)
        if (l.Level == record->level) {
            level = &l;
            break;
        }
    if (level != nullptr) ShowText(_uiPanel->txtLevelDesc, Translated(level->DescT));
    if (level != nullptr && buildings.CanUpgradeLevel(buildingId))
        SetupPayButton(_uiPanel->btnPayDiamond, DiamondsOf(level->UpgradeCost), GameText::UI_UPGRADE(),
                       OnBuildingUpgradeClick);
    else if (_uiPanel->btnPayDiamond != nullptr)
        _uiPanel->btnPayDiamond->visible = false;
}

void HomelandUpgradeWindow::ShowAllFarmerData() {
    if (_uiPanel == nullptr) return;
    if (_uiPanel->TargetType != nullptr) _uiPanel->TargetType->SetSelectedPage("Farmer");
    ShowText(_uiPanel->txtTitle, GameText::UI_HOMELAND_FARMERS());
    ShowText(_uiPanel->txtDesc, GameText::UI_HOMELAND_FARMERS_DESC());
    UIKit::GList* list = _uiPanel->lstUpgradePiece;
    if (list == nullptr) return;
    // An end index of -1 means up to the last child. Emptying the list first keeps a repeated call
    // from adding a second set of rows.
    list->RemoveChildren(0, -1);
    auto& farmers = GameLogic::Homeland::FarmerManager::inst();
    for (const auto& [id, row] : farmers.DictFarmerData()) {
        auto* piece = dynamic_cast<UI::Game::UIcomFarmerUpgradePiece*>(list->AddItemFromPool());
        if (piece == nullptr || row == nullptr) continue;
        // The tap handlers below capture this copy by value, since they run long after the loop.
        // One shared _curId could not serve here, with many farmers on show together.
        const int farmerId = row->Id;
        ShowText(piece->txtName, GameText::_(row->NameT));
        if (piece->loadIcon != nullptr) piece->loadIcon->SetURL(farmers.GetFarmerIconUrl(farmerId));
        if (const auto record = farmers.GetFarmerRuntimeData(farmerId)) {
            SetLevel(piece->txtLevel, std::to_string(record->level));
            const cfg::Homeland::FarmerLevelData* level = nullptr;
            for (const auto& l : row->LstLevelData)
                if (l.Level == record->level) {
                    level = &l;
                    break;
                }
            if (level != nullptr) ShowText(piece->txtDesc, Translated(level->DescT));
            if (level != nullptr && farmers.CanUpgradeFarmerLevel(farmerId))
                SetupPayButton(piece->btnPayDiamond, DiamondsOf(level->UpgradeCost), GameText::UI_UPGRADE(),
                               UIKit::EventCallback([farmerId](UIKit::EventContext*) {
                                   GameLogic::Homeland::FarmerManager::inst().UpgradeFarmerLevel(farmerId);
                               }));
            else if (piece->btnPayDiamond != nullptr)
                piece->btnPayDiamond->visible = false;
        } else {
            // No record means the farmer is not built yet, so the level and its description get
            // placeholders and the button sells the farmer itself.
            SetLevel(piece->txtLevel, "-");
            ShowText(piece->txtDesc, "--");
            // The price is the row's BuildCost instead of a level's UpgradeCost, and no
            // CanUpgradeFarmerLevel test applies, so the balance alone decides whether the button
            // can be tapped.
            SetupPayButton(piece->btnPayDiamond, DiamondsOf(row->BuildCost), GameText::UI_UNLOCK(),
                           UIKit::EventCallback([farmerId](UIKit::EventContext*) {
                               GameLogic::Homeland::FarmerManager::inst().BuildFarmer(farmerId);
                           }));
        }
    }
}

namespace GF = GuideableFrame;
// The guide methods work on _uiPanel as it stands, so after Dispose they pass null.
void HomelandUpgradeWindow::ShowUIObject(const std::string& path) { GF::Show(_uiPanel, path, true, "HomelandUpgradeWindow"); }
void HomelandUpgradeWindow::HideUIObject(const std::string& path) { GF::Hide(_uiPanel, path, true); }
UIKit::GObject* HomelandUpgradeWindow::GetUIObject(const std::string& path) { return GF::Find(_uiPanel, path, true); }
Vector2 HomelandUpgradeWindow::GetUIObjectPosition(const std::string& path) { return GF::Position(_uiPanel, path, true); }
Vector2 HomelandUpgradeWindow::GetUIObjectSize(const std::string& path) { return GF::Size(_uiPanel, path, true); }

#pragma once
// The homeland's build and upgrade window: the page "Building" shows one farm or building with
// its level, descriptions and the diamond price of its next level; the page "Farmer" lists every
// farmer with its unlock or upgrade button. The window only offers: the homeland's registries
// pay and fill it again after every change.
#include "platform/engine/Math.h"
#include "tutorial/IGuideableWindow.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/OcclusionFullWinExtend.h"

#include <functional>
#include <string>

class HomelandUpgradeWindow : public OcclusionFullWinExtend, public IGuideableWindow {
public:
    static constexpr const char* COLOR_GREEN = "#57AD34";

    HomelandUpgradeWindow();

    void ShowFarmData(int farmId);
    void ShowBuildingData(int buildingId);
    void ShowAllFarmerData();
    static void SetupPayButton(UI::Game::UIbtnDiamond* button, int count, const std::string& title,
                               const UIKit::EventCallback& onClick);

    // Where the guide finds the window's parts: child names joined by ".", "" for the whole content.
    void ShowUIObject(const std::string& path) override;
    void HideUIObject(const std::string& path) override;
    UIKit::GObject* GetUIObject(const std::string& path) override;
    Vector2 GetUIObjectPosition(const std::string& path) override;
    Vector2 GetUIObjectSize(const std::string& path) override;

    UI::Game::UIHomelandUpgradeFrame* panel() const { return _uiPanel; }
    int curId() const { return _curId; }

    void Dispose() override;

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void OnCloseClick(UIKit::EventContext* context);

    UI::Game::UIHomelandUpgradeFrame* _uiPanel = nullptr;
    int _curId = 0;
    UIKit::EventCallback OnFarmSpawnerCountUpgradeClick;
    UIKit::EventCallback OnFarmIncomeLevelUpgradeClick;
    UIKit::EventCallback OnBuildingUpgradeClick;
    UIKit::EventCallback _onCloseClick;
};

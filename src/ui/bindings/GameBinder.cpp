#include "ui/bindings/GameBinder.h"

namespace UI::Game {

void UIGameMainFrame::ConstructFromXML(const Json* description) {
    GComponent::ConstructFromXML(description);
    lstButton = BindChild<UIKit::GComponent>(*this, "lstButton");
    txtTip = BindChild<UIKit::GTextField>(*this, "txtTip");
    btnSetting = BindChild<UIKit::GButton>(*this, "btnSetting");
}

void GameBinder::BindAll() {
    SetExtension<UIGameMainFrame>();
    SetExtension<UIGetNewSpawnerFrame>();
    SetExtension<UITipFrame>();
    SetExtension<UIGuideFrame>();
    SetExtension<UIAdAskFrame>();
    SetExtension<UIGetRewardFrame>();
    SetExtension<UIEggShopUpgradeFrame>();
    SetExtension<UIGameMasterFrame>();
    SetExtension<UISettingFrame>();
    SetExtension<UIAchievementFrame>();
    SetExtension<UIDailyTaskFrame>();
    SetExtension<UIPlayEffectFrame>();
    SetExtension<UIHomelandUpgradeFrame>();
}

} // namespace UI::Game

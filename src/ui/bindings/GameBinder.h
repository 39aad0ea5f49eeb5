#pragma once
// The bindings of the package "Game" that windows are made of, and its binder.
#include "platform/ui/GObject.h"
#include "ui/bindings/Binding.h"

#include <memory>

namespace UI::Game {

class UIGameMainFrame : public UIKit::GComponent {
public:
    static constexpr const char* URL = "ui://Game/GameMainFrame";
    UIKit::GComponent* lstButton = nullptr;
    UIKit::GTextField* txtTip = nullptr;
    UIKit::GButton* btnSetting = nullptr;
    static std::unique_ptr<UIGameMainFrame> CreateInstance() { return CreateBinding<UIGameMainFrame>("Game", "GameMainFrame"); }
    void ConstructFromXML(const Json* description) override;
};

HATCH_PLAIN_BINDING(UIGetNewSpawnerFrame, UIKit::GComponent, "Game", "GetNewSpawnerFrame")
HATCH_PLAIN_BINDING(UITipFrame, UIKit::GComponent, "Game", "TipFrame")
HATCH_PLAIN_BINDING(UIGuideFrame, UIKit::GComponent, "Game", "GuideFrame")
HATCH_PLAIN_BINDING(UIAdAskFrame, UIKit::GComponent, "Game", "AdAskFrame")
HATCH_PLAIN_BINDING(UIGetRewardFrame, UIKit::GComponent, "Game", "GetRewardFrame")
HATCH_PLAIN_BINDING(UIEggShopUpgradeFrame, UIKit::GComponent, "Game", "EggShopUpgradeFrame")
HATCH_PLAIN_BINDING(UIGameMasterFrame, UIKit::GComponent, "Game", "GameMasterFrame")
HATCH_PLAIN_BINDING(UISettingFrame, UIKit::GComponent, "Game", "SettingFrame")
HATCH_PLAIN_BINDING(UIAchievementFrame, UIKit::GComponent, "Game", "AchievementFrame")
HATCH_PLAIN_BINDING(UIDailyTaskFrame, UIKit::GComponent, "Game", "DailyTaskFrame")
HATCH_PLAIN_BINDING(UIPlayEffectFrame, UIKit::GComponent, "Game", "PlayEffectFrame")
HATCH_PLAIN_BINDING(UIHomelandUpgradeFrame, UIKit::GComponent, "Game", "HomelandUpgradeFrame")

class GameBinder {
public:
    static void BindAll();
};

} // namespace UI::Game

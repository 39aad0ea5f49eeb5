/*
 * Turns lists of field macros into classes and gathers those classes in one compile-time list. A
 * binding is written in two steps: a HATCH_FIELDS_ macro names the fields, then a HATCH_BINDING
 * line takes that macro together with the class, base, package, URL and component name.
 * GameBinder::ForEach passes a type tag for each class to a callable, and BindAll uses it to reach
 * SetExtension. A new component therefore needs its macros and also a line in ForEach. A binding
 * that serves as a field type in another one stands above its user.
 */
#pragma once
// The bindings of the package "Game" and its binder: one class per component the code
// touches, whose fields are the component's named children, controllers and transitions.
#include "ui/bindings/Binding.h"

namespace UI::Game {

// The list takes another macro as X, so one list can be expanded in several ways without repeating
// the fields. Each entry gives a kind (ctrl, child or trans), the field's type and its name:
// X(ctrl, UIKit::Controller, IsActive) stands for a controller field called IsActive. Every entry
// but the last needs its trailing backslash; if one is missing, the macro ends there and the next
// X line is left as stray code.
#define HATCH_FIELDS_UIcomSlideGuideArrow(X) \
    X(ctrl, UIKit::Controller, IsActive) \
    X(ctrl, UIKit::Controller, IsRedPoint) \
    X(trans, UIKit::Transition, t1)
// The arguments are the class, its base, the package, the component's URL, the component's name
// and the field list. The list macro is passed by its bare name: without parentheses after it the
// preprocessor leaves it alone until the binding macro applies it to an X. The URLs in this header
// differ only in their last digits, 028 here and 006 for the next class, so a copied line needs
// its own URL as well as its own names. The base varies too: buttons, progress bars and a label
// use their own UIKit classes.
HATCH_BINDING(UIcomSlideGuideArrow, UIKit::GComponent, "Game", "ui://66llt7zdc028", "comSlideGuideArrow", HATCH_FIELDS_UIcomSlideGuideArrow)

#define HATCH_FIELDS_UIAchievementFrame(X) \
    X(child, UIKit::GButton, btnClose) \
    X(child, UIKit::GList, lstAchievementPiece) \
    X(child, UIcomSlideGuideArrow, comSlideGuideArrow) \
    X(trans, UIKit::Transition, transShow) \
    X(trans, UIKit::Transition, transHide)
HATCH_BINDING(UIAchievementFrame, UIKit::GComponent, "Game", "ui://66llt7zdc006", "AchievementFrame", HATCH_FIELDS_UIAchievementFrame)

#define HATCH_FIELDS_UITurntableCom(X) \
    X(child, UIKit::GImage, compArrow)
HATCH_BINDING(UITurntableCom, UIKit::GComponent, "Game", "ui://66llt7zdc053", "TurntableCom", HATCH_FIELDS_UITurntableCom)

#define HATCH_FIELDS_UIbtnAcceptAd(X) \
    X(ctrl, UIKit::Controller, State) \
    X(trans, UIKit::Transition, t0)
HATCH_BINDING(UIbtnAcceptAd, UIKit::GButton, "Game", "ui://66llt7zdc008", "btnAcceptAd", HATCH_FIELDS_UIbtnAcceptAd)

#define HATCH_FIELDS_UIcomAdForReward(X) \
    X(ctrl, UIKit::Controller, RewardType) \
    X(child, UIKit::GTextField, txtMoney) \
    X(child, UITurntableCom, compTurntable) \
    X(child, UIKit::GTextField, txtDiamond) \
    X(child, UIbtnAcceptAd, btnAcceptAd) \
    X(child, UIKit::GButton, btnClose)
HATCH_BINDING(UIcomAdForReward, UIKit::GComponent, "Game", "ui://66llt7zdc015", "comAdForReward", HATCH_FIELDS_UIcomAdForReward)

#define HATCH_FIELDS_UIcomAdForVehicle(X) \
    X(ctrl, UIKit::Controller, RewardType) \
    X(child, UIKit::GButton, btnClose) \
    X(child, UIbtnAcceptAd, btnAcceptAd) \
    X(child, UIKit::GTextField, txtDescSpeedImprovement) \
    X(child, UIKit::GTextField, txtTime) \
    X(trans, UIKit::Transition, t0)
HATCH_BINDING(UIcomAdForVehicle, UIKit::GComponent, "Game", "ui://66llt7zdc016", "comAdForVehicle", HATCH_FIELDS_UIcomAdForVehicle)

#define HATCH_FIELDS_UIAdAskFrame(X) \
    X(ctrl, UIKit::Controller, AdType) \
    X(child, UIcomAdForReward, comForReward) \
    X(child, UIcomAdForVehicle, comForVehicle) \
    X(trans, UIKit::Transition, transShow)
HATCH_BINDING(UIAdAskFrame, UIKit::GComponent, "Game", "ui://66llt7zdc007", "AdAskFrame", HATCH_FIELDS_UIAdAskFrame)

#define HATCH_FIELDS_UIbtnDiamond(X) \
    X(child, UIKit::GTextField, txtCount)
HATCH_BINDING(UIbtnDiamond, UIKit::GButton, "Game", "ui://66llt7zdc009", "btnDiamond", HATCH_FIELDS_UIbtnDiamond)

#define HATCH_FIELDS_UIbtnGeneral_icon_red_point(X) \
    X(ctrl, UIKit::Controller, IsRedPoint) \
    X(trans, UIKit::Transition, t0)
HATCH_BINDING(UIbtnGeneral_icon_red_point, UIKit::GButton, "Game", "ui://66llt7zdc010", "btnGeneral_icon_red_point", HATCH_FIELDS_UIbtnGeneral_icon_red_point)

#define HATCH_FIELDS_UIbtnMoney_green(X) \
    X(ctrl, UIKit::Controller, canAfford) \
    X(child, UIKit::GTextField, txtCoin)
HATCH_BINDING(UIbtnMoney_green, UIKit::GButton, "Game", "ui://66llt7zdc011", "btnMoney_green", HATCH_FIELDS_UIbtnMoney_green)

#define HATCH_FIELDS_UIbtnMoney_yellow(X) \
    X(ctrl, UIKit::Controller, canAfford) \
    X(child, UIKit::GTextField, txtCoin)
HATCH_BINDING(UIbtnMoney_yellow, UIKit::GButton, "Game", "ui://66llt7zdc012", "btnMoney_yellow", HATCH_FIELDS_UIbtnMoney_yellow)

#define HATCH_FIELDS_UIbtnPay(X) \
    X(ctrl, UIKit::Controller, canAfford) \
    X(child, UIKit::GTextField, txtCoin)
HATCH_BINDING(UIbtnPay, UIKit::GButton, "Game", "ui://66llt7zdc013", "btnPay", HATCH_FIELDS_UIbtnPay)

#define HATCH_FIELDS_UIcomUpgradeProgressBar(X) \
    X(ctrl, UIKit::Controller, level) \
    X(trans, UIKit::Transition, trans_up)
HATCH_BINDING(UIcomUpgradeProgressBar, UIKit::GProgressBar, "Game", "ui://66llt7zdc034", "comUpgradeProgressBar", HATCH_FIELDS_UIcomUpgradeProgressBar)

#define HATCH_FIELDS_UIbtnUpgrade(X) \
    X(child, UIbtnPay, btnPay) \
    X(child, UIcomUpgradeProgressBar, comUpgradeProgress)
HATCH_BINDING(UIbtnUpgrade, UIKit::GComponent, "Game", "ui://66llt7zdc014", "btnUpgrade", HATCH_FIELDS_UIbtnUpgrade)

#define HATCH_FIELDS_UIcomBagItem(X) \
    X(ctrl, UIKit::Controller, isSelected) \
    X(child, UIKit::GLoader, loadIcon)
HATCH_BINDING(UIcomBagItem, UIKit::GComponent, "Game", "ui://66llt7zdc017", "comBagItem", HATCH_FIELDS_UIcomBagItem)

#define HATCH_FIELDS_UIcomBagList(X) \
    X(child, UIKit::GList, lstBag)
HATCH_BINDING(UIcomBagList, UIKit::GComponent, "Game", "ui://66llt7zdc018", "comBagList", HATCH_FIELDS_UIcomBagList)

#define HATCH_FIELDS_UIcomEfficiencyCounter(X) \
    X(child, UIKit::GTextField, txtCount)
HATCH_BINDING(UIcomEfficiencyCounter, UIKit::GComponent, "Game", "ui://66llt7zdc019", "comEfficiencyCounter", HATCH_FIELDS_UIcomEfficiencyCounter)

#define HATCH_FIELDS_UIcomFarmerUpgradePiece(X) \
    X(child, UIKit::GTextField, txtName) \
    X(child, UIKit::GLoader, loadIcon) \
    X(child, UIKit::GTextField, txtLevel) \
    X(child, UIKit::GTextField, txtDesc) \
    X(child, UIbtnDiamond, btnPayDiamond) \
    X(trans, UIKit::Transition, transHide) \
    X(trans, UIKit::Transition, transShow)
HATCH_BINDING(UIcomFarmerUpgradePiece, UIKit::GComponent, "Game", "ui://66llt7zdc020", "comFarmerUpgradePiece", HATCH_FIELDS_UIcomFarmerUpgradePiece)

#define HATCH_FIELDS_UIcomFarmerWorkProgressBar(X) \
    X(child, UIKit::GImage, imgBg)
HATCH_BINDING(UIcomFarmerWorkProgressBar, UIKit::GProgressBar, "Game", "ui://66llt7zdc021", "comFarmerWorkProgressBar", HATCH_FIELDS_UIcomFarmerWorkProgressBar)

#define HATCH_FIELDS_UIcomFarmProgressBar(X) \
    X(child, UIKit::GTextField, Title) \
    X(child, UIKit::GTextField, txtRewardCount)
HATCH_BINDING(UIcomFarmProgressBar, UIKit::GProgressBar, "Game", "ui://66llt7zdc022", "comFarmProgressBar", HATCH_FIELDS_UIcomFarmProgressBar)

#define HATCH_FIELDS_UIcomFarmUpgradePiece(X) \
    X(child, UIKit::GTextField, txtName) \
    X(child, UIKit::GLoader, loadIcon) \
    X(child, UIKit::GTextField, txtLevel) \
    X(child, UIKit::GTextField, txtDesc) \
    X(child, UIbtnDiamond, btnPayDiamond) \
    X(trans, UIKit::Transition, transHide) \
    X(trans, UIKit::Transition, transShow)
HATCH_BINDING(UIcomFarmUpgradePiece, UIKit::GComponent, "Game", "ui://66llt7zdc023", "comFarmUpgradePiece", HATCH_FIELDS_UIcomFarmUpgradePiece)

#define HATCH_FIELDS_UIcomGuideFinger(X) \
    X(trans, UIKit::Transition, transPush)
HATCH_BINDING(UIcomGuideFinger, UIKit::GComponent, "Game", "ui://66llt7zdc024", "comGuideFinger", HATCH_FIELDS_UIcomGuideFinger)

#define HATCH_FIELDS_UIcomGuideMask(X) \
    X(child, UIKit::GGraph, imgBg) \
    X(child, UIKit::GGraph, imgMask)
HATCH_BINDING(UIcomGuideMask, UIKit::GComponent, "Game", "ui://66llt7zdc025", "comGuideMask", HATCH_FIELDS_UIcomGuideMask)

#define HATCH_FIELDS_UIcomMoveTip(X) \
    X(trans, UIKit::Transition, t0)
HATCH_BINDING(UIcomMoveTip, UIKit::GComponent, "Game", "ui://66llt7zdc026", "comMoveTip", HATCH_FIELDS_UIcomMoveTip)

#define HATCH_FIELDS_UIcomRewardItem(X) \
    X(child, UIKit::GLoader, icon) \
    X(child, UIKit::GTextField, title) \
    X(trans, UIKit::Transition, t0)
HATCH_BINDING(UIcomRewardItem, UIKit::GComponent, "Game", "ui://66llt7zdc027", "comRewardItem", HATCH_FIELDS_UIcomRewardItem)

#define HATCH_FIELDS_UIcomSpawnerUpgradePanel(X) \
    X(child, UIbtnMoney_yellow, btnPay) \
    X(child, UIcomUpgradeProgressBar, comUpgradeProgress) \
    X(child, UIKit::GTextField, txtLevel) \
    X(child, UIKit::GTextField, txtMoney) \
    X(child, UIKit::GTextField, txtTime) \
    X(child, UIKit::GTextField, txtEfficiency) \
    X(child, UIKit::GButton, btnSwap) \
    X(trans, UIKit::Transition, transShow) \
    X(trans, UIKit::Transition, transHide)
HATCH_BINDING(UIcomSpawnerUpgradePanel, UIKit::GComponent, "Game", "ui://66llt7zdc029", "comSpawnerUpgradePanel", HATCH_FIELDS_UIcomSpawnerUpgradePanel)

#define HATCH_FIELDS_UIcomTaskProgressBar(X) \
    X(child, UIKit::GTextField, txtTitle)
HATCH_BINDING(UIcomTaskProgressBar, UIKit::GProgressBar, "Game", "ui://66llt7zdc031", "comTaskProgressBar", HATCH_FIELDS_UIcomTaskProgressBar)

#define HATCH_FIELDS_UIcomTaskPiece(X) \
    X(ctrl, UIKit::Controller, State) \
    X(child, UIKit::GTextField, txtDesc) \
    X(child, UIcomTaskProgressBar, comProgress) \
    X(child, UIbtnDiamond, btnCollectDiamond) \
    X(child, UIKit::GLoader, loadIcon) \
    X(trans, UIKit::Transition, transHide) \
    X(trans, UIKit::Transition, transShow)
HATCH_BINDING(UIcomTaskPiece, UIKit::GComponent, "Game", "ui://66llt7zdc030", "comTaskPiece", HATCH_FIELDS_UIcomTaskPiece)

#define HATCH_FIELDS_UIcomTaskTip(X) \
    X(ctrl, UIKit::Controller, isComplete) \
    X(child, UIKit::GLoader, imgIcon) \
    X(child, UIKit::GTextField, txtDesc) \
    X(child, UIcomTaskProgressBar, progressBar) \
    X(trans, UIKit::Transition, transShow) \
    X(trans, UIKit::Transition, transHide)
HATCH_BINDING(UIcomTaskTip, UIKit::GComponent, "Game", "ui://66llt7zdc032", "comTaskTip", HATCH_FIELDS_UIcomTaskTip)

#define HATCH_FIELDS_UIcomTipWithIcon(X) \
    X(child, UIKit::GTextField, txtTip) \
    X(child, UIKit::GLoader, loadIcon) \
    X(trans, UIKit::Transition, transShow)
HATCH_BINDING(UIcomTipWithIcon, UIKit::GComponent, "Game", "ui://66llt7zdc033", "comTipWithIcon", HATCH_FIELDS_UIcomTipWithIcon)

#define HATCH_FIELDS_UIDailyTaskFrame(X) \
    X(child, UIKit::GButton, btnClose) \
    X(child, UIKit::GList, lstTask) \
    X(trans, UIKit::Transition, transShow) \
    X(trans, UIKit::Transition, transHide)
HATCH_BINDING(UIDailyTaskFrame, UIKit::GComponent, "Game", "ui://66llt7zdc035", "DailyTaskFrame", HATCH_FIELDS_UIDailyTaskFrame)

#define HATCH_FIELDS_UIEggShopLuckyPiece(X) \
    X(ctrl, UIKit::Controller, isUnlock) \
    X(child, UIKit::GTextField, txtCurProbability) \
    X(child, UIKit::GTextField, txtNextProbability)
HATCH_BINDING(UIEggShopLuckyPiece, UIKit::GLabel, "Game", "ui://66llt7zdc036", "EggShopLuckyPiece", HATCH_FIELDS_UIEggShopLuckyPiece)

#define HATCH_FIELDS_UIEggShopUpgradeTimeProgressBar(X) \
    X(ctrl, UIKit::Controller, isRunning) \
    X(child, UIKit::GTextField, txtTime)
HATCH_BINDING(UIEggShopUpgradeTimeProgressBar, UIKit::GProgressBar, "Game", "ui://66llt7zdc038", "EggShopUpgradeTimeProgressBar", HATCH_FIELDS_UIEggShopUpgradeTimeProgressBar)

#define HATCH_FIELDS_UIEggShopUpgradeFrame(X) \
    X(child, UIEggShopUpgradeTimeProgressBar, upgradeProgressBar) \
    X(child, UIKit::GTextField, txtLevel) \
    X(child, UIKit::GTextField, txtCurLevel) \
    X(child, UIKit::GTextField, txtNextLevel) \
    X(child, UIKit::GList, lstLuckyPiece) \
    X(child, UIKit::GTextField, txtTip) \
    X(child, UIbtnMoney_green, btnPay) \
    X(child, UIbtnAcceptAd, btnAcceptAd) \
    X(child, UIKit::GButton, btnClose) \
    X(trans, UIKit::Transition, transShow)
HATCH_BINDING(UIEggShopUpgradeFrame, UIKit::GComponent, "Game", "ui://66llt7zdc037", "EggShopUpgradeFrame", HATCH_FIELDS_UIEggShopUpgradeFrame)

#define HATCH_FIELDS_UIInsertAdProgress(X) \
    X(child, UIKit::GTextField, txtTime)
HATCH_BINDING(UIInsertAdProgress, UIKit::GProgressBar, "Game", "ui://66llt7zdc047", "InsertAdProgress", HATCH_FIELDS_UIInsertAdProgress)

#define HATCH_FIELDS_UIInsertAdGiftTurntable(X) \
    X(child, UIKit::GList, lstTurntable) \
    X(child, UIKit::GGraph, graEffectHolder) \
    X(trans, UIKit::Transition, transShow) \
    X(trans, UIKit::Transition, transHide)
HATCH_BINDING(UIInsertAdGiftTurntable, UIKit::GProgressBar, "Game", "ui://66llt7zdc046", "InsertAdGiftTurntable", HATCH_FIELDS_UIInsertAdGiftTurntable)

#define HATCH_FIELDS_UIitemCounter(X) \
    X(child, UIKit::GLoader, icon) \
    X(child, UIKit::GTextField, count)
HATCH_BINDING(UIitemCounter, UIKit::GComponent, "Game", "ui://66llt7zdc048", "itemCounter", HATCH_FIELDS_UIitemCounter)

#define HATCH_FIELDS_UIGameMainFrame(X) \
    X(child, UIcomBagList, comBagList) \
    X(child, UIKit::GList, lstButton) \
    X(child, UIKit::GTextField, txtTip) \
    X(child, UIcomMoveTip, comMoveTip) \
    X(child, UIcomTaskTip, comTaskTip) \
    X(child, UIKit::GButton, btnGM) \
    X(child, UIcomSpawnerUpgradePanel, comSpawnerUpgradePanel) \
    X(child, UIInsertAdProgress, comInsertAdProgress) \
    X(child, UIInsertAdGiftTurntable, comInsertAdGiftTurntable) \
    X(child, UIKit::GButton, btnSetting) \
    X(child, UIbtnGeneral_icon_red_point, btnAchievement) \
    X(child, UIbtnGeneral_icon_red_point, btnDailyTask) \
    X(child, UIcomEfficiencyCounter, comEfficiencyCounter) \
    X(child, UIitemCounter, comMoneyCounter) \
    X(child, UIitemCounter, comDiamondCounter) \
    X(child, UIitemCounter, comAdTicketCounter) \
    X(trans, UIKit::Transition, transShowUpgradePanel)
HATCH_BINDING(UIGameMainFrame, UIKit::GComponent, "Game", "ui://66llt7zdc039", "GameMainFrame", HATCH_FIELDS_UIGameMainFrame)

#define HATCH_FIELDS_UIGameMasterFrame(X) \
    X(child, UIKit::GButton, btnClose) \
    X(child, UIKit::GButton, btnClearPrefs) \
    X(child, UIKit::GTextInput, infMoney) \
    X(child, UIKit::GButton, btnSetMoney) \
    X(child, UIKit::GTextInput, infTimeScale) \
    X(child, UIKit::GButton, btnSetTimeScale) \
    X(child, UIKit::GTextInput, infEggInfo) \
    X(child, UIKit::GButton, btnAddEgg) \
    X(child, UIKit::GTextInput, infFeature) \
    X(child, UIKit::GButton, btnUnlockFeature) \
    X(child, UIKit::GTextInput, infTicketCount) \
    X(child, UIKit::GButton, btnSetAdTicket) \
    X(child, UIKit::GTextInput, infDiamondCount) \
    X(child, UIKit::GButton, btnSetDiamond)
HATCH_BINDING(UIGameMasterFrame, UIKit::GComponent, "Game", "ui://66llt7zdc040", "GameMasterFrame", HATCH_FIELDS_UIGameMasterFrame)

#define HATCH_FIELDS_UIGetNewSpawnerFrame(X) \
    X(child, UIKit::GGraph, imgBg) \
    X(child, UIKit::GLoader, loadSpawnerIcon) \
    X(child, UIKit::GTextField, txtName) \
    X(trans, UIKit::Transition, transShow) \
    X(trans, UIKit::Transition, transHide)
HATCH_BINDING(UIGetNewSpawnerFrame, UIKit::GComponent, "Game", "ui://66llt7zdc041", "GetNewSpawnerFrame", HATCH_FIELDS_UIGetNewSpawnerFrame)

#define HATCH_FIELDS_UIGetRewardFrame(X) \
    X(child, UIKit::GList, lstReward) \
    X(child, UIKit::GList, lstButton) \
    X(trans, UIKit::Transition, transShow)
HATCH_BINDING(UIGetRewardFrame, UIKit::GComponent, "Game", "ui://66llt7zdc042", "GetRewardFrame", HATCH_FIELDS_UIGetRewardFrame)

#define HATCH_FIELDS_UIGuideFrame(X) \
    X(child, UIcomGuideMask, imgBg) \
    X(child, UIcomGuideFinger, comGuideFinger) \
    X(child, UIKit::GGraph, graTouchArea)
HATCH_BINDING(UIGuideFrame, UIKit::GComponent, "Game", "ui://66llt7zdc043", "GuideFrame", HATCH_FIELDS_UIGuideFrame)

#define HATCH_FIELDS_UIHomelandUpgradeFrame(X) \
    X(ctrl, UIKit::Controller, TargetType) \
    X(child, UIKit::GButton, btnClose) \
    X(child, UIKit::GTextField, txtTitle) \
    X(child, UIKit::GList, lstUpgradePiece) \
    X(child, UIKit::GTextField, txtDesc_Obsolete) \
    X(child, UIKit::GLoader, loadIcon) \
    X(child, UIKit::GTextField, txtLevel) \
    X(child, UIKit::GTextField, txtDesc) \
    X(child, UIKit::GTextField, txtLevelDesc) \
    X(child, UIbtnDiamond, btnPayDiamond) \
    X(trans, UIKit::Transition, transShow) \
    X(trans, UIKit::Transition, transHide)
HATCH_BINDING(UIHomelandUpgradeFrame, UIKit::GComponent, "Game", "ui://66llt7zdc044", "HomelandUpgradeFrame", HATCH_FIELDS_UIHomelandUpgradeFrame)

#define HATCH_FIELDS_UIInsertAdGiftItem(X) \
    X(child, UIKit::GLoader, Icon) \
    X(child, UIKit::GTextField, Count)
HATCH_BINDING(UIInsertAdGiftItem, UIKit::GComponent, "Game", "ui://66llt7zdc045", "InsertAdGiftItem", HATCH_FIELDS_UIInsertAdGiftItem)

#define HATCH_FIELDS_UIPlayEffectFrame(X) \
    X(child, UIKit::GGraph, moneyEffectHolder) \
    X(child, UIKit::GGraph, diamondEffectHolder) \
    X(trans, UIKit::Transition, transShowUpgradePanel)
HATCH_BINDING(UIPlayEffectFrame, UIKit::GComponent, "Game", "ui://66llt7zdc049", "PlayEffectFrame", HATCH_FIELDS_UIPlayEffectFrame)

#define HATCH_FIELDS_UItoggleSetting(X) \
    X(ctrl, UIKit::Controller, Toggle)
HATCH_BINDING(UItoggleSetting, UIKit::GButton, "Game", "ui://66llt7zdc052", "toggleSetting", HATCH_FIELDS_UItoggleSetting)

#define HATCH_FIELDS_UISettingFrame(X) \
    X(child, UItoggleSetting, togMusic) \
    X(child, UItoggleSetting, togSound) \
    X(child, UItoggleSetting, togVibrate) \
    X(child, UIKit::GRichTextField, txtVersionId) \
    X(child, UIKit::GTextInput, infGmPassword) \
    X(child, UIKit::GButton, btnClose) \
    X(trans, UIKit::Transition, transShow)
HATCH_BINDING(UISettingFrame, UIKit::GComponent, "Game", "ui://66llt7zdc050", "SettingFrame", HATCH_FIELDS_UISettingFrame)

#define HATCH_FIELDS_UITipFrame(X) \
    X(child, UIKit::GButton, btnCancel) \
    X(child, UIbtnPay, btnConfirm) \
    X(child, UIKit::GTextField, txtTip) \
    X(child, UIKit::GLoader, loadIcon) \
    X(trans, UIKit::Transition, transShow) \
    X(trans, UIKit::Transition, transHide)
HATCH_BINDING(UITipFrame, UIKit::GComponent, "Game", "ui://66llt7zdc051", "TipFrame", HATCH_FIELDS_UITipFrame)

class GameBinder {
public:
    // Static, so no GameBinder object is needed. The body sits in the source file, which keeps the
    // SetExtension calls for the package there, while ForEach is a template and must be defined in
    // the header.
    static void BindAll();
    // Calls f(std::type_identity<T>{}) for every binding class of the package.
    template <class F> static void ForEach(F&& f) {
        // The argument is an empty tag that carries only the type, so visiting a class creates no
        // component. BindAll sees just the classes listed here; one left out still compiles but
        // never reaches SetExtension.
        f(std::type_identity<UIcomSlideGuideArrow>{});
        // Its comSlideGuideArrow field has the type visited just before, so that binding must stay
        // declared above this one.
        f(std::type_identity<UIAchievementFrame>{});
        // The type of compTurntable in UIcomAdForReward; its single field is a plain image.
        f(std::type_identity<UITurntableCom>{});
        // Shared by UIcomAdForReward, UIcomAdForVehicle and UIEggShopUpgradeFrame, so a change to
        // its fields reaches all three.
        f(std::type_identity<UIbtnAcceptAd>{});
        // Money and diamonds have separate text fields here, so writing one leaves the other as it
        // was.
        f(std::type_identity<UIcomAdForReward>{});
        // Has a RewardType controller like UIcomAdForReward, but the two classes are unrelated and
        // each holds its own controller.
        f(std::type_identity<UIcomAdForVehicle>{});
        // Holds both ad panels as typed children, so nested parts need no cast: comForReward, then
        // compTurntable, then compArrow.
        f(std::type_identity<UIAdAskFrame>{});
        // Used by both farm upgrade pieces, UIcomTaskPiece and UIHomelandUpgradeFrame, under the
        // names btnPayDiamond and btnCollectDiamond.
        f(std::type_identity<UIbtnDiamond>{});
        // UIGameMainFrame has two of these, btnAchievement and btnDailyTask, each with its own
        // IsRedPoint controller.
        f(std::type_identity<UIbtnGeneral_icon_red_point>{});
        // Has the same fields as UIbtnMoney_yellow and UIbtnPay, yet a different URL and type, so
        // pointers to the three are not interchangeable.
        f(std::type_identity<UIbtnMoney_green>{});
        // This is the type of btnPay in UIcomSpawnerUpgradePanel; the egg shop's btnPay is the
        // green one.
        f(std::type_identity<UIbtnMoney_yellow>{});
        // Serves as btnPay in UIbtnUpgrade and as btnConfirm in UITipFrame. A field called btnPay
        // elsewhere can have another type, so check the list first.
        f(std::type_identity<UIbtnPay>{});
        // Both UIbtnUpgrade and UIcomSpawnerUpgradePanel hold one as comUpgradeProgress, so its
        // fields must suit both.
        f(std::type_identity<UIcomUpgradeProgressBar>{});
        // Derives from GComponent despite the btn prefix; the GButton is its btnPay child, so
        // button members are reached through that.
        f(std::type_identity<UIbtnUpgrade>{});
        // Field names are case-sensitive: isSelected here starts in lower case, while IsActive in
        // UIcomSlideGuideArrow does not.
        f(std::type_identity<UIcomBagItem>{});
        // The list field is a plain GList, so this binding does not fix the class of its items.
        f(std::type_identity<UIcomBagList>{});
        // Its text field is txtCount, whereas UIitemCounter calls its own count, so code for one
        // does not fit the other.
        f(std::type_identity<UIcomEfficiencyCounter>{});
        // Lists the same fields as UIcomFarmUpgradePiece, but neither derives from the other, so a
        // cast between them is wrong.
        f(std::type_identity<UIcomFarmerUpgradePiece>{});
        // Here imgBg is a GImage; in UIcomGuideMask and UIGetNewSpawnerFrame the same name is a
        // GGraph.
        f(std::type_identity<UIcomFarmerWorkProgressBar>{});
        // Title is spelled with a capital here and in lower case in UIcomRewardItem.
        f(std::type_identity<UIcomFarmProgressBar>{});
        // Code meant for this class and its farmer twin has to be a template or be written for
        // each, since they share only GComponent.
        f(std::type_identity<UIcomFarmUpgradePiece>{});
        // Has no child fields, just the transPush transition; UIGuideFrame reaches it through
        // comGuideFinger.
        f(std::type_identity<UIcomGuideFinger>{});
        // UIGuideFrame names its field of this type imgBg, so the inner graph there is
        // imgBg->imgBg.
        f(std::type_identity<UIcomGuideMask>{});
        // Only its transition is bound, so code can play the motion but has no field for its
        // contents.
        f(std::type_identity<UIcomMoveTip>{});
        // No other binding here has a field of this type, so the link to its users is not visible
        // in the field lists.
        f(std::type_identity<UIcomRewardItem>{});
        // Its own transShow and transHide are separate from transShowUpgradePanel, which belongs
        // to the main frame that holds this panel.
        f(std::type_identity<UIcomSpawnerUpgradePanel>{});
        // Comes before UIcomTaskPiece although its URL ends in 031 and that one's in 030: the
        // order follows use as a field type, not the URL numbers.
        f(std::type_identity<UIcomTaskProgressBar>{});
        // Its bar is called comProgress, while UIcomTaskTip calls a bar of the same type
        // progressBar.
        f(std::type_identity<UIcomTaskPiece>{});
        // The field imgIcon is a GLoader in spite of its prefix, so it is not usable as a GImage.
        f(std::type_identity<UIcomTaskTip>{});
        // Binds transShow without a transHide, unlike UIcomTaskTip, so code shared between the
        // tips can't count on both.
        f(std::type_identity<UIcomTipWithIcon>{});
        // Tasks are reached through the plain GList lstTask; the item class is not part of this
        // binding.
        f(std::type_identity<UIDailyTaskFrame>{});
        // The one class in this package based on GLabel, so label members are available beside the
        // two probability texts.
        f(std::type_identity<UIEggShopLuckyPiece>{});
        // Must be declared before UIEggShopUpgradeFrame, which uses it as the type of
        // upgradeProgressBar.
        f(std::type_identity<UIEggShopUpgradeTimeProgressBar>{});
        // Combines three other bindings: the timed bar, the green money button and the shared ad
        // button. The lucky pieces sit behind a plain GList.
        f(std::type_identity<UIEggShopUpgradeFrame>{});
        // Shown inside the main frame as comInsertAdProgress, where its text is reached as
        // comInsertAdProgress->txtTime.
        f(std::type_identity<UIInsertAdProgress>{});
        // Derives from GProgressBar, not from GComponent directly, and has no relation to
        // UITurntableCom in spite of the similar name.
        f(std::type_identity<UIInsertAdGiftTurntable>{});
        // UIGameMainFrame uses it three times, for money, diamonds and ad tickets, so a field
        // change here affects all three counters.
        f(std::type_identity<UIitemCounter>{});
        // Twelve of its fields use nine other binding classes, and all nine must be declared above
        // it. Renaming one of them means changing this list as well.
        f(std::type_identity<UIGameMainFrame>{});
        // Six text inputs are each followed by the button that goes with them, such as infMoney
        // and btnSetMoney. Nothing in the binding records the pairing, so keep it when adding
        // fields. btnClose and btnClearPrefs have no input.
        f(std::type_identity<UIGameMasterFrame>{});
        // Binds no close button; the fields cover the background, icon, name and the two
        // transitions.
        f(std::type_identity<UIGetNewSpawnerFrame>{});
        // Its buttons are not fields of their own: the binding offers only the list lstButton,
        // beside the list of rewards.
        f(std::type_identity<UIGetRewardFrame>{});
        // Its imgBg is a UIcomGuideMask component, not an image, so the mask shape is
        // imgBg->imgMask.
        f(std::type_identity<UIGuideFrame>{});
        // txtDesc_Obsolete and txtDesc are two separate fields, and text set on one does not
        // appear in the other.
        f(std::type_identity<UIHomelandUpgradeFrame>{});
        // Icon and Count are capitalised here, unlike icon and count in UIitemCounter, so the two
        // can't share code by field name.
        f(std::type_identity<UIInsertAdGiftItem>{});
        // Its transShowUpgradePanel has the same name as the main frame's but is a field of its
        // own, so playing one does not play the other.
        f(std::type_identity<UIPlayEffectFrame>{});
        // UISettingFrame holds three of these, so this binding has to be declared first although
        // its URL number is higher.
        f(std::type_identity<UItoggleSetting>{});
        // Music, sound and vibration each have their own toggle and Toggle controller, so they are
        // set one by one.
        f(std::type_identity<UISettingFrame>{});
        // btnConfirm is a UIbtnPay and so carries txtCoin and canAfford, while btnCancel is a
        // plain GButton without them.
        f(std::type_identity<UITipFrame>{});
    }
};

} // namespace UI::Game

/*
 * Gives the behavior trees their guide tasks, in three kinds. Actions do their work in one update
 * and return Success, except PlayTimeline, which runs on until its time is up. Checks answer
 * Success or Failure at once, while the polling waits return Running until their condition holds.
 * Event waits subscribe in OnStart and unsubscribe in OnEnd, and their handlers only set a flag;
 * several also read the present state in OnStart, so something that has already happened still
 * counts.
 */
#include "tutorial/tasks/GuideTasks.h"

#include "economy/events/MsgType.h"
#include "economy/features/FeatureManager.h"
#include "economy/player/CameraController.h"
#include "economy/player/Player.h"
#include "economy/productionline/ProductionLine.h"
#include "economy/productionline/Workbench.h"
#include "economy/shop/EggShop.h"
#include "economy/wallet/MoneyManager.h"
#include "homeland/BuildingManager.h"
#include "homeland/FarmManager.h"
#include "homeland/FarmerManager.h"
#include "homeland/RoadManager.h"
#include "platform/bt/TaskRegistry.h"
#include "platform/engine/Time.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeName.h"
#include "tasks/AchievementManager.h"
#include "tasks/TaskManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/IGuideableWindow.h"
#include "ui/windows/GuideWindow.h"

BT_REGISTER_SHARED_VARIABLE_AS(Tutorial::SharedEggType, "SharedEggType");
BT_REGISTER_SHARED_VARIABLE_AS(Tutorial::SharedAddition, "SharedAddition");
BT_REGISTER_SHARED_VARIABLE_AS(Tutorial::SharedEnumCompareType, "SharedEnumCompareType");
BT_REGISTER_SHARED_VARIABLE_AS(Tutorial::SharedEnumFeature, "SharedEnumFeature");
BT_REGISTER_SHARED_VARIABLE_AS(Tutorial::SharedPlayableDirector, "SharedPlayableDirector");

// #T turns the class name into the registered name, so GUIDE_TASK(StartGuide) registers
// Tutorial::Tasks::StartGuide as "StartGuide". Renaming a class therefore changes the name it is
// registered under.
#define GUIDE_TASK(T) BT_REGISTER_TASK_AS(Tutorial::Tasks::T, #T)
GUIDE_TASK(ChangeRefreshEggResult);
GUIDE_TASK(MoveCameraToTarget);
GUIDE_TASK(PlayTimeline);
GUIDE_TASK(ResetCamera);
GUIDE_TASK(SetGuideState);
GUIDE_TASK(SetPlayerMoveActive);
GUIDE_TASK(ShowMaskGuide);
GUIDE_TASK(ShowOrHideGuideLine);
GUIDE_TASK(ShowOrHideUI);
GUIDE_TASK(UnlockFeature);
GUIDE_TASK(PickUpEggFromBag);
GUIDE_TASK(StartGuide);
GUIDE_TASK(CheckEggShopHasEgg);
GUIDE_TASK(CheckPlayerHasEggOrSpawner);
GUIDE_TASK(CheckWorkbenchHolds);
GUIDE_TASK(CheckHomelandFarmerBuilt);
GUIDE_TASK(CheckPlayerDiamondCount);
GUIDE_TASK(IsGuideFinished);
GUIDE_TASK(IsTaskFinish);
GUIDE_TASK(WaitPlayerMoving);
GUIDE_TASK(WaitUIObjectShowOrHide);
GUIDE_TASK(WaitEggIncubate);
GUIDE_TASK(WaitEggPutToWorkbench);
GUIDE_TASK(WaitEggSpawnerUpgrade);
GUIDE_TASK(WaitExistAchievementCanGetReward);
GUIDE_TASK(WaitFeatureUnlock);
GUIDE_TASK(WaitHomelandBuildingBuilt);
GUIDE_TASK(WaitHomelandFarmBuilt);
GUIDE_TASK(WaitHomelandFarmerBuilt);
GUIDE_TASK(WaitHomelandRoadBuilt);
GUIDE_TASK(WaitPlayerBuyEgg);
GUIDE_TASK(WaitPlayerRefreshEgg);
GUIDE_TASK(WaitPlayerCollectEggBox);
GUIDE_TASK(WaitPlayerSellEggBox);
GUIDE_TASK(WaitPlayerCollectMoneyFormMatrix);
GUIDE_TASK(WaitPlayerSellEggAndSpawner);
GUIDE_TASK(WaitPlayerUpgradeEggShop);

namespace Tutorial::Tasks {

using GameLogic::MsgType;
using cfg::EnumAddition;
using cfg::EnumEggType;

namespace {
// None in the filter accepts every type; any other filter needs an exact match. AdditionPasses
// follows the same rule.
bool TypePasses(EnumEggType filter, EnumEggType value) { return filter == EnumEggType::None || filter == value; }
bool AdditionPasses(EnumAddition filter, EnumAddition value) { return filter == EnumAddition::None || filter == value; }
// A negative filter accepts every value: -1 passes 0, 1 and 2, while 2 passes only 2. Zero is a
// real index, not a wildcard.
bool IndexPasses(int filter, int value) { return filter < 0 || filter == value; }
GameLogic::Player::Player* ThePlayer() { return GameLogic::Player::Player::inst(); }
} // namespace

// --- actions

TaskStatus ChangeRefreshEggResult::OnUpdate() {
    GameLogic::EggShop* shop = GameLogic::EggShop::inst();
    if (shop == nullptr) {
        Debug::LogError("EggShop is not found");
        return TaskStatus::Failure;
    }
    shop->ChangeRefreshEggResult(result.Value(), addition.Value());
    return TaskStatus::Success;
}

TaskStatus MoveCameraToTarget::OnUpdate() {
    GameLogic::CameraController* camera = GameLogic::CameraController::inst();
    if (camera == nullptr) {
        Debug::LogError("CameraController is not found");
        return TaskStatus::Failure;
    }
    if (auto* player = ThePlayer()) player->SetActiveJoyStick(false);
    // The move is only started here and the task succeeds without waiting for it. The joystick
    // stays off until the callback runs, and the callback looks the player up again because the
    // player may be gone by then.
    camera->MoveToTarget(target.Value().get(), [] {
        if (auto* player = ThePlayer()) player->SetActiveJoyStick(true);
    });
    return TaskStatus::Success;
}

void PlayTimeline::OnStart() {
    PlayableDirector* director = timeline.Value().get();
    if (director != nullptr) director->Play();
    // Without a director the duration is 0, so the task ends as soon as the clock has moved past
    // the start time.
    duration = director != nullptr ? static_cast<float>(director->duration) : 0.f;
    startTime = Time::time();
}

TaskStatus PlayTimeline::OnUpdate() {
    // Started at 10 with a duration of 2.5, this stays Running up to and including 12.5 and
    // succeeds on the first update after it.
    return Time::time() > startTime + duration ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus ResetCamera::OnUpdate() {
    // A missing camera is not an error here; the task succeeds either way, unlike
    // MoveCameraToTarget.
    if (GameLogic::CameraController* camera = GameLogic::CameraController::inst()) camera->ResetCamera();
    return TaskStatus::Success;
}

TaskStatus SetGuideState::OnUpdate() {
    // With isFinished true the manager also broadcasts the finish message, so listeners react
    // during this call.
    GuideManager::inst().SetGuideState(guideId.Value(), isFinished);
    return TaskStatus::Success;
}

TaskStatus SetPlayerMoveActive::OnUpdate() {
    auto* player = ThePlayer();
    if (player == nullptr) {
        Debug::LogError("Player is not found");
        return TaskStatus::Failure;
    }
    player->SetActiveJoyStick(isActive.Value());
    return TaskStatus::Success;
}

TaskStatus ShowMaskGuide::OnUpdate() {
    IGuideableWindow* window = GuideManager::inst().GetGuideableWindow(windowId);
    // Null covers two cases, a window that is not there and one that is not an IGuideableWindow;
    // both end in Failure.
    if (window == nullptr) {
        Debug::LogError("GuideManager: window " + EnumToString(windowId) + " is not found");
        return TaskStatus::Failure;
    }
    GuideWindow::ShowGuide(window->GetUIObject(path), nullptr, isShowMask, false);
    return TaskStatus::Success;
}

TaskStatus ShowOrHideGuideLine::OnUpdate() {
    if (isShow) GuideManager::inst().ShowGuideLine(target.get());
    else GuideManager::inst().HideGuideLine();
    return TaskStatus::Success;
}

TaskStatus ShowOrHideUI::OnUpdate() {
    // One shared flag serves both directions: it picks visible = true when showing, and visible =
    // false instead of closing when hiding.
    if (isShow) GuideManager::inst().ShowUI(windowId, path, isShowOrHideByVisible.Value());
    else GuideManager::inst().HideUI(windowId, path, isShowOrHideByVisible.Value());
    return TaskStatus::Success;
}

TaskStatus UnlockFeature::OnUpdate() {
    if (isUnlock) GameLogic::FeatureManager::inst().UnlockFeature(feature.Value());
    else GameLogic::FeatureManager::inst().LockFeature(feature.Value());
    return TaskStatus::Success;
}

TaskStatus PickUpEggFromBag::OnUpdate() {
    auto* player = ThePlayer();
    if (player == nullptr) {
        Debug::LogError("Player is not found");
        return TaskStatus::Failure;
    }
    // With something already in hand the bag is left alone, since taking an item could change what
    // is held.
    if (player->IsPlayerCurPickUpItem()) return TaskStatus::Success;
    const auto& items = player->bag().GetItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Only the first filled slot is tried. An empty bag falls through to Success, so the task
        // never holds up the tree.
        if (items[i] == nullptr) continue;
        // Taking the selected slot again puts it away, so a second take brings it into the hand.
        player->PickUpItemFromBag(static_cast<int>(i));
        if (!player->IsPlayerCurPickUpItem()) player->PickUpItemFromBag(static_cast<int>(i));
        break;
    }
    return TaskStatus::Success;
}

TaskStatus StartGuide::OnUpdate() {
    // The controller disables the tree on top of its stack during this call, which may be the one
    // running this task. StartGuide returns nothing, so a name that is not found still gives
    // Success here.
    GuideManager::inst().StartGuide(guideTreeName.Value());
    return TaskStatus::Success;
}

// --- checks

TaskStatus CheckPlayerDiamondCount::OnUpdate() {
    const int diamonds = GameLogic::MoneyManager::inst().DiamondCount();
    const int value = diamondCount.Value();
    bool holds = false;
    // With 10 diamonds and a value of 10, LessThanOrEqualTo, EqualTo and GreaterThanOrEqualTo hold
    // and the other three fail. An unknown comparison counts as not holding.
    switch (compareType.Value()) {
    case EnumCompareType::LessThan: holds = diamonds < value; break;
    case EnumCompareType::LessThanOrEqualTo: holds = diamonds <= value; break;
    case EnumCompareType::EqualTo: holds = diamonds == value; break;
    case EnumCompareType::NotEqualTo: holds = diamonds != value; break;
    case EnumCompareType::GreaterThanOrEqualTo: holds = diamonds >= value; break;
    case EnumCompareType::GreaterThan: holds = diamonds > value; break;
    default: holds = false; break;
    }
    return holds ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus CheckEggShopHasEgg::OnUpdate() {
    const GameLogic::EggShop* shop = GameLogic::EggShop::inst();
    // A missing shop gives the same Failure as a shop with nothing on sale, without a log.
    return shop != nullptr && shop->CurSellingEgg() != nullptr ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus CheckPlayerHasEggOrSpawner::OnUpdate() {
    const auto* player = ThePlayer();
    if (player == nullptr) return TaskStatus::Failure;
    // Any filled slot is enough; the kind of item is not looked at.
    for (const auto& item : player->bag().GetItems())
        if (item != nullptr) return TaskStatus::Success;
    return TaskStatus::Failure;
}

TaskStatus CheckWorkbenchHolds::OnUpdate() {
    for (const auto& line : GameLogic::ProductionLine::ProductionLineManager::inst().GetAllLines()) {
        if (line.get() == nullptr) continue;
        for (const auto& bench : line->Workbenches()) {
            const GameLogic::ProductionLine::Workbench* b = bench.get();
            if (b == nullptr) continue;
            // isSpawner chooses which of the bench's two slots is tested, and the first match on
            // any line ends the search.
            if (isSpawner ? b->CurEggSpawner() != nullptr : b->CurEgg() != nullptr) return TaskStatus::Success;
        }
    }
    return TaskStatus::Failure;
}

TaskStatus CheckHomelandFarmerBuilt::OnUpdate() {
    const auto& manager = GameLogic::Homeland::FarmerManager::inst();
    const int id = farmerId.Value();
    // -1 asks whether any farmer is built; any other id looks at that one record, and an id
    // without a record gives Failure.
    if (id == -1) {
        for (const auto& [key, record] : manager.DictFarmerRuntimeData())
            if (record.isBuilt) return TaskStatus::Success;
        return TaskStatus::Failure;
    }
    const auto record = manager.GetFarmerRuntimeData(id);
    return record && record->isBuilt ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus IsGuideFinished::OnUpdate() {
    // The manager sends the guide's start event whenever the answer is no, so a tree that repeats
    // this check repeats the event.
    return GuideManager::inst().IsGuideFinished(guideId.Value()) ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus IsTaskFinish::OnUpdate() {
    // Looks only at completed tasks, so one that is still running gives Failure.
    return ::TaskManager::inst().IsTaskCompleted(taskId.Value()) ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus WaitPlayerMoving::OnUpdate() {
    auto* player = ThePlayer();
    if (player == nullptr) {
        Debug::LogError("Player is not found");
        return TaskStatus::Failure;
    }
    // Standing still is Running and not Failure, so the tree waits here; only a missing player
    // fails.
    return player->IsMoving() ? TaskStatus::Success : TaskStatus::Running;
}

UIKit::GObject* WaitUIObjectShowOrHide::LookUp() const {
    IGuideableWindow* window = GuideManager::inst().GetGuideableWindow(windowId);
    return window != nullptr ? window->GetUIObject(path) : nullptr;
}

void WaitUIObjectShowOrHide::OnStart() { _targetObject = LookUp(); }

TaskStatus WaitUIObjectShowOrHide::OnUpdate() {
    // Looked up again on each update, because the window may open or close between frames and an
    // earlier pointer may no longer be valid.
    _targetObject = LookUp();
    // One comparison serves both directions: isShow true waits for the object to be visible, false
    // for it not to be.
    return GuideWindow::IsTargetVisible(_targetObject) == isShow ? TaskStatus::Success : TaskStatus::Running;
}

// --- event waits

void WaitEggIncubate::OnStart() {
    // The delegate is kept in a member so that OnEnd removes the very one added here.
    _handler = decltype(_handler)::Bind(this, &WaitEggIncubate::OnEvent);
    MsgType::ON_EGG_INCUBATE += _handler;
}
// Has to pair with OnStart: the delegate points at this task, and a subscription left behind would
// still call it after the wait has ended.
void WaitEggIncubate::OnEnd() { MsgType::ON_EGG_INCUBATE -= _handler; }
void WaitEggIncubate::OnEvent(int, int index, EnumEggType type, EnumAddition addition) {
    // All three filters must pass for the same message; the first argument is ignored. A message
    // that does not match leaves the flag as it is, so an earlier match is not lost.
    if (TypePasses(_eggType.Value(), type) && AdditionPasses(_addition.Value(), addition) &&
        IndexPasses(workbenchIndex.Value(), index))
        _isEggIncubate = true;
}

void WaitEggPutToWorkbench::OnStart() {
    _handler = decltype(_handler)::Bind(this, &WaitEggPutToWorkbench::OnEvent);
    MsgType::ON_EGG_PUT_TO_WORKBENCH += _handler;
}
void WaitEggPutToWorkbench::OnEnd() { MsgType::ON_EGG_PUT_TO_WORKBENCH -= _handler; }
void WaitEggPutToWorkbench::OnEvent(int, int index, EnumEggType type, EnumAddition addition) {
    // With the type set, the addition None and the index -1, an egg of that type counts on any
    // workbench.
    if (TypePasses(_eggType.Value(), type) && AdditionPasses(_addition.Value(), addition) &&
        IndexPasses(workbenchIndex.Value(), index))
        _isEggPutToWorkbench = true;
}

void WaitEggSpawnerUpgrade::OnStart() {
    _handler = decltype(_handler)::Bind(this, &WaitEggSpawnerUpgrade::OnEvent);
    MsgType::ON_EGG_SPAWNER_UPGRADE += _handler;
}
void WaitEggSpawnerUpgrade::OnEnd() { MsgType::ON_EGG_SPAWNER_UPGRADE -= _handler; }
void WaitEggSpawnerUpgrade::OnEvent(int, int index, EnumEggType type, EnumAddition addition, int level) {
    // The level must match exactly: a filter of 3 passes 3 but not 4. WaitPlayerSellEggAndSpawner
    // instead treats its level as a minimum.
    if (TypePasses(_eggType.Value(), type) && IndexPasses(workbenchIndex.Value(), index) &&
        AdditionPasses(_addition.Value(), addition) && IndexPasses(_level.Value(), level))
        _isSuccess = true;
}

void WaitFeatureUnlock::OnStart() {
    _onUnlock = [this](GameLogic::FeatureEnum f) {
        if (f == feature.Value()) _isFeatureUnlocked = true;
    };
    // Locking the feature again takes the flag back, so an unlock that is undone does not leave it
    // set.
    _onLock = [this](GameLogic::FeatureEnum f) {
        if (f == feature.Value()) _isFeatureUnlocked = false;
    };
    MsgType::ON_FEATURE_UNLOCKED += _onUnlock;
    MsgType::ON_FEATURE_LOCKED += _onLock;
    // Covers a feature unlocked before the wait began, for which no new message may come.
    if (GameLogic::FeatureManager::inst().IsFeatureUnlocked(feature.Value())) _isFeatureUnlocked = true;
}
void WaitFeatureUnlock::OnEnd() {
    MsgType::ON_FEATURE_UNLOCKED -= _onUnlock;
    MsgType::ON_FEATURE_LOCKED -= _onLock;
}

void WaitExistAchievementCanGetReward::OnStart() {
    // The id is ignored, so any completed achievement will do.
    _handler = [this](int) { _isExistAchievementCanGetReward = true; };
    MsgType::ON_ACHIEVEMENT_COMPLETED += _handler;
    // Assigned rather than only set, so a value left from an earlier run is replaced by the
    // present state.
    _isExistAchievementCanGetReward = AchievementManager::inst().HasWaitingGetRewardTask();
}
void WaitExistAchievementCanGetReward::OnEnd() { MsgType::ON_ACHIEVEMENT_COMPLETED -= _handler; }

void HomelandBuiltWait::Listen(::Action<int>& slot, const BT::SharedInt& id) {
    // Captures id by reference and reads it when a message arrives, so the variable has to outlive
    // the subscription; the callers below pass their own members. With id 7 a message for 5
    // changes nothing, one for 7 sets the flag, and -1 accepts both.
    _handler = [this, &id](int built) {
        if (id.Value() == -1 || id.Value() == built) _isBuilt = true;
    };
    slot += _handler;
}
// Must be given the same slot as Listen, or the handler stays subscribed.
void HomelandBuiltWait::Unlisten(::Action<int>& slot) { slot -= _handler; }

namespace Homeland = GameLogic::Homeland;

void WaitHomelandBuildingBuilt::OnStart() {
    // Subscribes first and then hands TakeSavedState the id, the manager's records and a lookup by
    // id, so a building finished before the wait can count too. The farm, farmer and road waits
    // keep the same order.
    Listen(MsgType::ON_HOMELAND_BUILDING_BUILT, buildingId);
    const auto& manager = Homeland::BuildingManager::inst();
    TakeSavedState(buildingId.Value(), manager.DictBuildingRuntimeData(),
                   [&](int id) { return manager.GetBuildingRuntimeData(id); });
}
void WaitHomelandBuildingBuilt::OnEnd() { Unlisten(MsgType::ON_HOMELAND_BUILDING_BUILT); }

void WaitHomelandFarmBuilt::OnStart() {
    Listen(MsgType::ON_HOMELAND_FARM_BUILT, farmId);
    const auto& manager = Homeland::FarmManager::inst();
    TakeSavedState(farmId.Value(), manager.DictFarmRuntimeData(), [&](int id) { return manager.GetFarmRuntimeData(id); });
}
void WaitHomelandFarmBuilt::OnEnd() { Unlisten(MsgType::ON_HOMELAND_FARM_BUILT); }

void WaitHomelandFarmerBuilt::OnStart() {
    // Unlike CheckHomelandFarmerBuilt, which answers from the records alone, this also listens for
    // a farmer built later.
    Listen(MsgType::ON_HOMELAND_FARMER_BUILT, farmerId);
    const auto& manager = Homeland::FarmerManager::inst();
    TakeSavedState(farmerId.Value(), manager.DictFarmerRuntimeData(),
                   [&](int id) { return manager.GetFarmerRuntimeData(id); });
}
void WaitHomelandFarmerBuilt::OnEnd() { Unlisten(MsgType::ON_HOMELAND_FARMER_BUILT); }

void WaitHomelandRoadBuilt::OnStart() {
    Listen(MsgType::ON_HOMELAND_ROAD_BUILT, roadId);
    const auto& manager = Homeland::RoadManager::inst();
    TakeSavedState(roadId.Value(), manager.DictRoadRuntimeData(), [&](int id) { return manager.GetRoadRuntimeData(id); });
}
void WaitHomelandRoadBuilt::OnEnd() { Unlisten(MsgType::ON_HOMELAND_ROAD_BUILT); }

void WaitPlayerBuyEgg::OnStart() {
    _handler = [this](EnumEggType type, EnumAddition addition) {
        // The filters are read when the message arrives, not when the wait starts. No earlier
        // purchase is looked up, so only one made while the task is listening counts.
        if (TypePasses(_eggType.Value(), type) && AdditionPasses(_addition.Value(), addition)) _isPlayerBuyEgg = true;
    };
    MsgType::ON_PLAYER_BOUGHT_EGG += _handler;
}
void WaitPlayerBuyEgg::OnEnd() { MsgType::ON_PLAYER_BOUGHT_EGG -= _handler; }

void WaitPlayerRefreshEgg::OnStart() {
    _handler = [this](EnumEggType type, EnumAddition addition) {
        if (TypePasses(_eggType.Value(), type) && AdditionPasses(_addition.Value(), addition)) _isPlayerRefreshEgg = true;
    };
    MsgType::ON_PLAYER_REFRESH_EGG += _handler;
}
void WaitPlayerRefreshEgg::OnEnd() { MsgType::ON_PLAYER_REFRESH_EGG -= _handler; }

void WaitPlayerCollectEggBox::OnStart() {
    // The message carries no details to filter on, so the first box collected is enough.
    _handler = [this] { _isPlayerCollectEggBox = true; };
    MsgType::ON_PLAYER_COLLECT_EGG_BOX += _handler;
}
void WaitPlayerCollectEggBox::OnEnd() { MsgType::ON_PLAYER_COLLECT_EGG_BOX -= _handler; }

void WaitPlayerSellEggBox::OnStart() {
    _handler = [this] { _isPlayerSellEggBox = true; };
    MsgType::ON_PLAYER_SELL_EGG_BOX += _handler;
}
void WaitPlayerSellEggBox::OnEnd() { MsgType::ON_PLAYER_SELL_EGG_BOX -= _handler; }

void WaitPlayerCollectMoneyFormMatrix::OnStart() {
    // The number carried by the message is ignored; any collection sets the flag.
    _handler = [this](const BigInteger&) { _isPlayerCollectMoneyFormMatrix = true; };
    MsgType::ON_PLAYER_COLLECT_MONEY_FORM_MATRIX += _handler;
}
void WaitPlayerCollectMoneyFormMatrix::OnEnd() { MsgType::ON_PLAYER_COLLECT_MONEY_FORM_MATRIX -= _handler; }

void WaitPlayerSellEggAndSpawner::OnStart() {
    const int sellType = _sellType.Value();
    // Reduces the value to three cases and writes it back: -5 becomes -1 for either sale, 0 stays
    // 0 for eggs only, and 7 becomes 1 for spawners only. The subscriptions here and in OnEnd both
    // test the stored result.
    _sellType.SetValue(sellType < 0 ? -1 : (sellType == 0 ? 0 : 1));
    _onEgg = [this](EnumEggType type, EnumAddition addition) {
        if (TypePasses(_eggType.Value(), type) && AdditionPasses(_addition.Value(), addition)) _isSell = true;
    };
    _onSpawner = [this](EnumEggType type, EnumAddition addition, int level) {
        if (TypePasses(_eggType.Value(), type) && AdditionPasses(_addition.Value(), addition) &&
            (_level.Value() < 0 || level >= _level.Value()))
            _isSell = true;
    };
    // Not 1 covers both -1 and 0, and not 0 below covers -1 and 1, so -1 subscribes to both
    // messages.
    if (_sellType.Value() != 1) MsgType::ON_PLAYER_SELL_EGG += _onEgg;
    if (_sellType.Value() != 0) MsgType::ON_PLAYER_SELL_EGG_SPAWNER += _onSpawner;
}
void WaitPlayerSellEggAndSpawner::OnEnd() {
    // Repeats the tests of OnStart, so the sell type must not change while the task runs, or a
    // handler could stay subscribed.
    if (_sellType.Value() != 1) MsgType::ON_PLAYER_SELL_EGG -= _onEgg;
    if (_sellType.Value() != 0) MsgType::ON_PLAYER_SELL_EGG_SPAWNER -= _onSpawner;
}

void WaitPlayerUpgradeEggShop::OnStart() {
    _handler = [this](int level) {
        // With a target of 3, an upgrade to 2 is ignored while 3 or 4 sets the flag; a negative
        // target accepts any upgrade.
        if (targetLevel.Value() < 0 || level >= targetLevel.Value()) _isPlayerUpgradeEggShop = true;
    };
    MsgType::ON_EGG_SHOP_UPGRADE += _handler;
    GameLogic::EggShop* shop = GameLogic::EggShop::inst();
    // A shop already at the target level counts at once. A negative target skips this, as it waits
    // for a new upgrade. A missing shop is only logged, and the subscription stays in place.
    if (targetLevel.Value() >= 0) {
        if (shop == nullptr) Debug::LogError("EggShop is not found");
        else if (shop->Level() >= targetLevel.Value()) _isPlayerUpgradeEggShop = true;
    }
}
void WaitPlayerUpgradeEggShop::OnEnd() { MsgType::ON_EGG_SHOP_UPGRADE -= _handler; }

} // namespace Tutorial::Tasks

#pragma once
// The game's own tasks for the tutorial trees: actions that do one thing, checks that answer a
// question each tick, and waits that listen to game events while they run. Tree data names them by
// their bare class names ("WaitPlayerBuyEgg").
#include "config/Enums.h"
#include "core/startup/WindowId.h"
#include "economy/features/FeatureEnum.h"
#include "platform/bt/SharedVariable.h"
#include "platform/bt/Task.h"
#include "platform/engine/PlayableDirector.h"
#include "platform/lang/BigInteger.h"
#include "platform/lang/Delegate.h"

#include <string>

namespace UIKit {
class GObject;
}

namespace Tutorial {

enum class EnumCompareType : int {
    LessThan = 0,
    LessThanOrEqualTo = 1,
    EqualTo = 2,
    NotEqualTo = 3,
    GreaterThanOrEqualTo = 4,
    GreaterThan = 5,
};

using SharedEggType = BT::SharedVariable<cfg::EnumEggType>;
using SharedAddition = BT::SharedVariable<cfg::EnumAddition>;
using SharedEnumCompareType = BT::SharedVariable<EnumCompareType>;
using SharedEnumFeature = BT::SharedVariable<GameLogic::FeatureEnum>;
using SharedPlayableDirector = BT::SharedVariable<Ref<PlayableDirector>>;

namespace Tasks {

using BT::TaskStatus;

// --- actions

class ChangeRefreshEggResult : public BT::Action {
public:
    HATCH_FIELDS(BT::Action, result, addition)
    SharedEggType result;
    SharedAddition addition;
    TaskStatus OnUpdate() override;
};

class MoveCameraToTarget : public BT::Action {
public:
    HATCH_FIELDS(BT::Action, target)
    BT::SharedTransform target;
    TaskStatus OnUpdate() override;
};

class PlayTimeline : public BT::Action {
public:
    HATCH_FIELDS(BT::Action, timeline)
    SharedPlayableDirector timeline;
    float duration = 0.f;
    float startTime = 0.f;
    void OnStart() override;
    TaskStatus OnUpdate() override;
};

class ResetCamera : public BT::Action {
public:
    TaskStatus OnUpdate() override;
};

class SetGuideState : public BT::Action {
public:
    HATCH_FIELDS(BT::Action, guideId, isFinished)
    BT::SharedString guideId;
    bool isFinished = false;
    TaskStatus OnUpdate() override;
};

class SetPlayerMoveActive : public BT::Action {
public:
    HATCH_FIELDS(BT::Action, isActive)
    BT::SharedBool isActive;
    TaskStatus OnUpdate() override;
};

class ShowMaskGuide : public BT::Action {
public:
    HATCH_FIELDS(BT::Action, windowId, path, isShowMask)
    WindowId windowId = WindowId::GAME_MAIN;
    std::string path;
    bool isShowMask = false;
    TaskStatus OnUpdate() override;
};

class ShowOrHideGuideLine : public BT::Action {
public:
    HATCH_FIELDS(BT::Action, target, isShow)
    Ref<Transform> target;
    bool isShow = false;
    TaskStatus OnUpdate() override;
};

class ShowOrHideUI : public BT::Action {
public:
    HATCH_FIELDS(BT::Action, windowId, path, isShow, isShowOrHideByVisible)
    WindowId windowId = WindowId::GAME_MAIN;
    std::string path;
    bool isShow = false;
    BT::SharedBool isShowOrHideByVisible = false;
    TaskStatus OnUpdate() override;
};

class UnlockFeature : public BT::Action {
public:
    HATCH_FIELDS(BT::Action, feature, isUnlock)
    SharedEnumFeature feature;
    bool isUnlock = true;
    TaskStatus OnUpdate() override;
};

// A guide that a quit cut off picks up from what the saves hold: an egg or spawner in the bag
// comes into the empty hand (the bag strip may still be locked, so the player could not take it).
class PickUpEggFromBag : public BT::Action {
public:
    TaskStatus OnUpdate() override;
};

// Starts a child tree as the main-line row's command does; for a guide whose row ended in an
// earlier session and so will not start it again.
class StartGuide : public BT::Action {
public:
    HATCH_FIELDS(BT::Action, guideTreeName)
    BT::SharedString guideTreeName;
    TaskStatus OnUpdate() override;
};

// --- checks

class CheckPlayerDiamondCount : public BT::Conditional {
public:
    HATCH_FIELDS(BT::Conditional, diamondCount, compareType)
    BT::SharedInt diamondCount;
    SharedEnumCompareType compareType;
    TaskStatus OnUpdate() override;
};

// What the game holds already, so a guide started again skips the steps whose goal is met.
class CheckEggShopHasEgg : public BT::Conditional {
public:
    TaskStatus OnUpdate() override;
};

// An egg or a spawner in the bag (the one in the hand included).
class CheckPlayerHasEggOrSpawner : public BT::Conditional {
public:
    TaskStatus OnUpdate() override;
};

// Some workbench holds an egg (`isSpawner` false) or a spawner (true).
class CheckWorkbenchHolds : public BT::Conditional {
public:
    HATCH_FIELDS(BT::Conditional, isSpawner)
    bool isSpawner = false;
    TaskStatus OnUpdate() override;
};

// The farmer (any for -1) is built.
class CheckHomelandFarmerBuilt : public BT::Conditional {
public:
    HATCH_FIELDS(BT::Conditional, farmerId)
    BT::SharedInt farmerId = -1;
    TaskStatus OnUpdate() override;
};

class IsGuideFinished : public BT::Conditional {
public:
    HATCH_FIELDS(BT::Conditional, guideId)
    BT::SharedString guideId;
    TaskStatus OnUpdate() override;
};

class IsTaskFinish : public BT::Conditional {
public:
    HATCH_FIELDS(BT::Conditional, taskId)
    BT::SharedInt taskId;
    TaskStatus OnUpdate() override;
};

class WaitPlayerMoving : public BT::Conditional {
public:
    TaskStatus OnUpdate() override;
};

class WaitUIObjectShowOrHide : public BT::Conditional {
public:
    HATCH_FIELDS(BT::Conditional, windowId, path, isShow)
    WindowId windowId = WindowId::GAME_MAIN;
    std::string path;
    bool isShow = false;
    UIKit::GObject* _targetObject = nullptr;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnEnd() override { _targetObject = nullptr; }

private:
    UIKit::GObject* LookUp() const;
};

// --- event waits: subscribed from start to end; Running until a matching event has arrived.

class EventWait : public BT::Conditional {
public:
    TaskStatus OnUpdate() override { return Done() ? TaskStatus::Success : TaskStatus::Running; }

protected:
    virtual bool Done() const = 0;
};

class WaitEggIncubate : public EventWait {
public:
    HATCH_FIELDS(EventWait, _isEggIncubate, workbenchIndex, _eggType, _addition)
    bool _isEggIncubate = false;
    BT::SharedInt workbenchIndex = -1;
    SharedEggType _eggType;
    SharedAddition _addition;
    void OnStart() override;
    void OnEnd() override;
    void OnEvent(int lineId, int index, cfg::EnumEggType type, cfg::EnumAddition addition);

protected:
    bool Done() const override { return _isEggIncubate; }

private:
    ::Action<int, int, cfg::EnumEggType, cfg::EnumAddition> _handler;
};

class WaitEggPutToWorkbench : public EventWait {
public:
    HATCH_FIELDS(EventWait, workbenchIndex, _eggType, _addition, _isEggPutToWorkbench)
    BT::SharedInt workbenchIndex = -1;
    SharedEggType _eggType;
    SharedAddition _addition;
    bool _isEggPutToWorkbench = false;
    void OnStart() override;
    void OnEnd() override;
    void OnEvent(int lineId, int index, cfg::EnumEggType type, cfg::EnumAddition addition);

protected:
    bool Done() const override { return _isEggPutToWorkbench; }

private:
    ::Action<int, int, cfg::EnumEggType, cfg::EnumAddition> _handler;
};

class WaitEggSpawnerUpgrade : public EventWait {
public:
    HATCH_FIELDS(EventWait, workbenchIndex, _eggType, _addition, _level, _isSuccess)
    BT::SharedInt workbenchIndex = -1;
    SharedEggType _eggType;
    SharedAddition _addition;
    BT::SharedInt _level = -1;
    bool _isSuccess = false;
    void OnStart() override;
    void OnEnd() override;
    void OnEvent(int lineId, int index, cfg::EnumEggType type, cfg::EnumAddition addition, int level);

protected:
    bool Done() const override { return _isSuccess; }

private:
    ::Action<int, int, cfg::EnumEggType, cfg::EnumAddition, int> _handler;
};

class WaitFeatureUnlock : public EventWait {
public:
    HATCH_FIELDS(EventWait, feature, _isFeatureUnlocked)
    SharedEnumFeature feature;
    bool _isFeatureUnlocked = false;
    void OnStart() override;
    void OnEnd() override;

protected:
    bool Done() const override { return _isFeatureUnlocked; }

private:
    ::Action<GameLogic::FeatureEnum> _onUnlock, _onLock;
};

class WaitExistAchievementCanGetReward : public EventWait {
public:
    HATCH_FIELDS(EventWait, _isExistAchievementCanGetReward)
    bool _isExistAchievementCanGetReward = false;
    void OnStart() override;
    void OnEnd() override;

protected:
    bool Done() const override { return _isExistAchievementCanGetReward; }

private:
    ::Action<int> _handler;
};

// The homeland waits: done once the watched asset (or any, for id -1) is built, already or later.
class HomelandBuiltWait : public EventWait {
public:
    HATCH_FIELDS(EventWait, _isBuilt)
    bool _isBuilt = false;

protected:
    bool Done() const override { return _isBuilt; }
    void Listen(::Action<int>& slot, const BT::SharedInt& id);
    void Unlisten(::Action<int>& slot);
    // Sets the flag from the saved records: any built for -1, else that record's state when it has one.
    template <class Records, class Lookup> void TakeSavedState(int id, const Records& all, Lookup lookup) {
        if (id == -1) {
            for (const auto& [key, record] : all)
                if (record.isBuilt) _isBuilt = true;
        } else if (auto record = lookup(id)) {
            _isBuilt = record->isBuilt;
        }
    }

private:
    ::Action<int> _handler;
};

class WaitHomelandBuildingBuilt : public HomelandBuiltWait {
public:
    HATCH_FIELDS(HomelandBuiltWait, buildingId)
    BT::SharedInt buildingId;
    void OnStart() override;
    void OnEnd() override;
};

class WaitHomelandFarmBuilt : public HomelandBuiltWait {
public:
    HATCH_FIELDS(HomelandBuiltWait, farmId)
    BT::SharedInt farmId;
    void OnStart() override;
    void OnEnd() override;
};

class WaitHomelandFarmerBuilt : public HomelandBuiltWait {
public:
    HATCH_FIELDS(HomelandBuiltWait, farmerId)
    BT::SharedInt farmerId;
    void OnStart() override;
    void OnEnd() override;
};

class WaitHomelandRoadBuilt : public HomelandBuiltWait {
public:
    HATCH_FIELDS(HomelandBuiltWait, roadId)
    BT::SharedInt roadId;
    void OnStart() override;
    void OnEnd() override;
};

class WaitPlayerBuyEgg : public EventWait {
public:
    HATCH_FIELDS(EventWait, _isPlayerBuyEgg, _eggType, _addition)
    bool _isPlayerBuyEgg = false;
    SharedEggType _eggType;
    SharedAddition _addition;
    void OnStart() override;
    void OnEnd() override;

protected:
    bool Done() const override { return _isPlayerBuyEgg; }

private:
    ::Action<cfg::EnumEggType, cfg::EnumAddition> _handler;
};

class WaitPlayerRefreshEgg : public EventWait {
public:
    HATCH_FIELDS(EventWait, _isPlayerRefreshEgg, _eggType, _addition)
    bool _isPlayerRefreshEgg = false;
    SharedEggType _eggType;
    SharedAddition _addition;
    void OnStart() override;
    void OnEnd() override;

protected:
    bool Done() const override { return _isPlayerRefreshEgg; }

private:
    ::Action<cfg::EnumEggType, cfg::EnumAddition> _handler;
};

class WaitPlayerCollectEggBox : public EventWait {
public:
    HATCH_FIELDS(EventWait, _isPlayerCollectEggBox)
    bool _isPlayerCollectEggBox = false;
    void OnStart() override;
    void OnEnd() override;

protected:
    bool Done() const override { return _isPlayerCollectEggBox; }

private:
    ::Action<> _handler;
};

class WaitPlayerSellEggBox : public EventWait {
public:
    HATCH_FIELDS(EventWait, _isPlayerSellEggBox)
    bool _isPlayerSellEggBox = false;
    void OnStart() override;
    void OnEnd() override;

protected:
    bool Done() const override { return _isPlayerSellEggBox; }

private:
    ::Action<> _handler;
};

class WaitPlayerCollectMoneyFormMatrix : public EventWait {
public:
    HATCH_FIELDS(EventWait, _isPlayerCollectMoneyFormMatrix)
    bool _isPlayerCollectMoneyFormMatrix = false;
    void OnStart() override;
    void OnEnd() override;

protected:
    bool Done() const override { return _isPlayerCollectMoneyFormMatrix; }

private:
    ::Action<const BigInteger&> _handler;
};

class WaitPlayerSellEggAndSpawner : public EventWait {
public:
    HATCH_FIELDS(EventWait, _eggType, _addition, _level, _sellType, _isSell)
    SharedEggType _eggType;
    SharedAddition _addition;
    BT::SharedInt _level = -1;
    BT::SharedInt _sellType = -1;
    bool _isSell = false;
    void OnStart() override;
    void OnEnd() override;

protected:
    bool Done() const override { return _isSell; }

private:
    ::Action<cfg::EnumEggType, cfg::EnumAddition> _onEgg;
    ::Action<cfg::EnumEggType, cfg::EnumAddition, int> _onSpawner;
};

class WaitPlayerUpgradeEggShop : public EventWait {
public:
    HATCH_FIELDS(EventWait, _isPlayerUpgradeEggShop, targetLevel)
    bool _isPlayerUpgradeEggShop = false;
    BT::SharedInt targetLevel = -1;
    void OnStart() override;
    void OnEnd() override;

protected:
    bool Done() const override { return _isPlayerUpgradeEggShop; }

private:
    ::Action<int> _handler;
};

} // namespace Tasks
} // namespace Tutorial

/*
 * Declares the concrete task kinds that TaskManager starts, restores, saves and completes through
 * BaseTask. Four intermediate bases carry what the kinds share: a tally of events, one stored
 * level, a save string holding only the start time, and on top of that a polling timer. A concrete
 * kind adds its typed condition record and the handler or check that moves it forward. On restore
 * TaskManager calls Start first and LoadSaveData second, so loaded values land on a task that has
 * already started.
 */
#pragma once
// The fifteen task kinds, one per condition record. Each hears its own game events or polls a
// counter on a repeating timer, and writes its progress as "count|startHeartTime" or similar.
#include "config/Enums.h"
#include "platform/lang/BigInteger.h"
#include "tasks/BaseTask.h"

#include <cstdint>
#include <string>

namespace GameLogic {
// Declared without its enumerators so handlers can take it by value without the full header. The
// underlying type must stay int here and at the definition, or the two declarations conflict.
enum class FeatureEnum : int;
}

// The kinds that count qualifying events: item 0 of their save string is the count.
class CountingTask : public BaseTask {
public:
    float GetProgress() const override;
    std::string GetProgressText() const override;
    std::string GetSaveData() const override;
    void LoadSaveData(const std::string& saveData) override;
    int CurCount() const { return _curCount; }

protected:
    CountingTask(const cfg::TaskData& taskData, const char* kindName, int target)
        : BaseTask(taskData), _kindName(kindName), _target(target) {}
    // Receives neither the event's arguments nor the condition, so a handler must decide whether
    // the event qualifies before calling it.
    void CountOne();

    // Only the pointer is kept, so the text must outlive the task; a string literal does.
    const char* _kindName;
    int _target;
    int _curCount = 0;
};

class BuyEggTask final : public CountingTask {
public:
    explicit BuyEggTask(const cfg::TaskData& taskData);
    // Whatever is bound here has to be removed again in UnsubscribeEvents. The handler is a member
    // function, so a binding left behind would point at the task after it is destroyed.
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    void OnPlayerBoughtEgg(cfg::EnumEggType type, cfg::EnumAddition addition);
    // A plain pointer to the configuration record. No destructor here frees it, so the record has
    // to live at least as long as the task.
    const cfg::BuyEggConditionData* _condition;
};

class PutEggToWorkbenchTask final : public CountingTask {
public:
    explicit PutEggToWorkbenchTask(const cfg::TaskData& taskData);
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    void OnEggPutToWorkbench(int lineId, int workbenchIndex, cfg::EnumEggType type, cfg::EnumAddition addition);
    const cfg::PutEggToWorkbenchConditionData* _condition;
};

class SellEggSpawnerTask final : public CountingTask {
public:
    explicit SellEggSpawnerTask(const cfg::TaskData& taskData);
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    void OnPlayerSellEggSpawner(cfg::EnumEggType type, cfg::EnumAddition addition, int level);
    const cfg::SellEggSpawnerConditionData* _condition;
};

class SwapSpawnerOnWorkbenchTask final : public CountingTask {
public:
    explicit SwapSpawnerOnWorkbenchTask(const cfg::TaskData& taskData);
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    void OnSwapSpawnerOnWorkbench(int lineId, int workbenchIndex);
    const cfg::SwapSpawnerOnWorkbenchConditionData* _condition;
};

// The kinds that keep one level: the highest seen, or the last seen.
class LevelTask : public BaseTask {
public:
    // Progress compares a state with a target instead of tallying events. An event reporting level
    // 5 can take _level from 0 to 5 in one step, where a count would need five events.
    float GetProgress() const override;
    std::string GetProgressText() const override;
    std::string GetSaveData() const override;
    void LoadSaveData(const std::string& saveData) override;
    int CurLevel() const { return _level; }

protected:
    LevelTask(const cfg::TaskData& taskData, const char* kindName, int target)
        : BaseTask(taskData), _kindName(kindName), _target(target) {}

    const char* _kindName;
    int _target;
    int _level = 0;
};

class UpgradeEggSpawnerTask final : public LevelTask {
public:
    explicit UpgradeEggSpawnerTask(const cfg::TaskData& taskData);
    // TaskManager puts the task in its running list before calling Start. A level already at the
    // target can therefore be queued for completion from here, because AddTaskToWaitCompleteQueue
    // accepts only running tasks.
    void Start() override;
    void CheckStartCondition() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    void OnEggSpawnerUpgrade(int lineId, int workbenchIndex, cfg::EnumEggType type, cfg::EnumAddition addition,
                             int level);
    const cfg::UpgradeEggSpawnerConditionData* _condition;
    int _curCount = 0; // kept for the record's shape; the level decides
};

class EggShopUpgradeTask final : public LevelTask {
public:
    explicit EggShopUpgradeTask(const cfg::TaskData& taskData);
    void Start() override;
    void CheckStartCondition() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    void OnEggShopUpgrade(int level);
    const cfg::EggShopUpgradeConditionData* _condition;
};

class UnlockWorkbenchTask final : public BaseTask {
public:
    explicit UnlockWorkbenchTask(const cfg::TaskData& taskData);
    void Start() override;
    void CheckStartCondition() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    float GetProgress() const override;
    std::string GetProgressText() const override;
    std::string GetSaveData() const override;
    void LoadSaveData(const std::string& saveData) override;

private:
    // Called for any unlocked feature, the task feature itself included, so an event alone does
    // not mean that a workbench was unlocked.
    void OnFeatureUnlocked(GameLogic::FeatureEnum feature);
    // Takes no feature argument, so the tally cannot depend on which unlock triggered it.
    void CountUnlocked();
    const cfg::UnlockWorkbenchConditionData* _condition;
    int _unlockedWorkbenchCount = 0;
    bool _isCompleted = false;
};

class EarnMoneyTask final : public BaseTask {
public:
    explicit EarnMoneyTask(const cfg::TaskData& taskData);
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    float GetProgress() const override;
    std::string GetProgressText() const override;
    std::string GetSaveData() const override;
    void LoadSaveData(const std::string& saveData) override;

private:
    // Gets the change and not the balance, so the running total has to be kept in _earnedMoney and
    // saved with the task.
    void OnPlayerMoneyChanged(const BigInteger& change);
    const cfg::EarnMoneyConditionData* _condition;
    BigInteger _earnedMoney;
};

class EarnMoneyBySecondTask final : public BaseTask {
public:
    explicit EarnMoneyBySecondTask(const cfg::TaskData& taskData);
    // On a restored task this runs before LoadSaveData, so anything it puts into _targetMoney is
    // in place first and the saved text has the last word.
    void Start() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    float GetProgress() const override;
    std::string GetProgressText() const override;
    // The only kind here that replaces the description: its target amount is a member of the task,
    // so fixed configuration text need not match it.
    std::optional<std::string> GetDescription() const override;
    std::string GetSaveData() const override;
    void LoadSaveData(const std::string& saveData) override;

private:
    void OnPlayerMoneyChanged(const BigInteger& change);
    const cfg::EarnMoneyBySecondConditionData* _condition;
    BigInteger _earnedMoney;
    // Held per task, unlike the int targets that CountingTask and LevelTask receive in their
    // constructors.
    BigInteger _targetMoney;
};

// The kinds whose save string is only their start time; they read other managers' counters.
class StartTimeOnlyTask : public BaseTask {
public:
    // No progress figure is stored, so after a load progress has to be worked out afresh from its
    // source and cannot disagree with it.
    std::string GetSaveData() const override;
    void LoadSaveData(const std::string& saveData) override;

protected:
    StartTimeOnlyTask(const cfg::TaskData& taskData, const char* kindName) : BaseTask(taskData), _kindName(kindName) {}
    const char* _kindName;
};

class EggShopRefreshCountTask final : public StartTimeOnlyTask {
public:
    explicit EggShopRefreshCountTask(const cfg::TaskData& taskData);
    // The counter behind this kind exists apart from the task and may be at its target before the
    // task begins, when no further event need arrive to reveal it.
    void Start() override;
    void CheckStartCondition() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    float GetProgress() const override;
    std::string GetProgressText() const override;

private:
    void OnPlayerRefreshEgg(cfg::EnumEggType type, cfg::EnumAddition addition);
    const cfg::EggShopRefreshCountConditionData* _condition;
};

class TotalMoneyTask final : public StartTimeOnlyTask {
public:
    explicit TotalMoneyTask(const cfg::TaskData& taskData);
    void Start() override;
    void CheckStartCondition() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    float GetProgress() const override;
    std::string GetProgressText() const override;

private:
    void OnPlayerMoneyChanged(const BigInteger& change);
    const cfg::TotalMoneyConditionData* _condition;
};

// The kinds that poll on a repeating timer.
class TimerTask : public StartTimeOnlyTask {
public:
    // The timer takes the place of a game event here, so derived kinds supply Check and need no
    // subscription code of their own.
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

protected:
    TimerTask(const cfg::TaskData& taskData, const char* kindName, float period)
        : StartTimeOnlyTask(taskData, kindName), _period(period) {}
    // Runs by polling, so a target reached between two ticks is noticed at the next one, up to one
    // _period late.
    virtual void Check() = 0;
    float _period;
    // Starts at 0, the value TaskManager also uses for having no timer. The id is needed to remove
    // the repeating timer; left running, it would call into a finished task.
    std::uint32_t _timerId = 0;
};

class PlayerGetMoneyPerSecondTask final : public TimerTask {
public:
    explicit PlayerGetMoneyPerSecondTask(const cfg::TaskData& taskData);
    void Start() override;
    void CheckStartCondition() override;
    float GetProgress() const override;
    std::string GetProgressText() const override;

private:
    void Check() override;
    const cfg::PlayerGetMoneyPerSecondConditionData* _condition;
};

class TotalSpawnedEggTask final : public TimerTask {
public:
    explicit TotalSpawnedEggTask(const cfg::TaskData& taskData);
    void Start() override;
    void CheckStartCondition() override;
    float GetProgress() const override;
    std::string GetProgressText() const override;

private:
    void Check() override;
    const cfg::TotalSpawnedEggConditionData* _condition;
};

class PlayTimeTask final : public TimerTask {
public:
    // Start and CheckStartCondition are not overridden, unlike in the other timer kinds: time
    // measured from the task's own start begins at zero, so there is nothing to meet early.
    explicit PlayTimeTask(const cfg::TaskData& taskData);
    float GetProgress() const override;
    std::string GetProgressText() const override;

private:
    void Check() override;
    // No elapsed field exists, and the save string holds only the start time. With a start of 100
    // and a current time of 160, the result would be 60.
    int ElapsedSeconds() const;
    const cfg::PlayTimeConditionData* _condition;
};

class TotalPlayTimeTask final : public TimerTask {
public:
    explicit TotalPlayTimeTask(const cfg::TaskData& taskData);
    // A total can already be past the target when the task begins, so the start needs its own
    // handling, which PlayTimeTask does without.
    void Start() override;
    void CheckStartCondition() override;
    float GetProgress() const override;
    std::string GetProgressText() const override;

private:
    void Check() override;
    const cfg::TotalPlayTimeConditionData* _condition;
};

/*
 * Looks up the class name of a row's condition in a fixed table, builds the task kind registered
 * for it and ties it to its manager. A null row, a row without a condition or an unlisted class
 * gives an error log and null, which the caller has to test. The new task keeps a pointer to the
 * row, so the row must outlive it.
 */
#include "tasks/TaskFactory.h"

#include "platform/lang/Log.h"
#include "tasks/TaskKinds.h"

#include <functional>
#include <map>
#include <string_view>

namespace {

template <class T> std::unique_ptr<BaseTask> Make(const cfg::TaskData& row) { return std::make_unique<T>(row); }

using Maker = std::unique_ptr<BaseTask> (*)(const cfg::TaskData&);

// Keyed by the condition's exact class name: a derived class would not match.
const std::map<std::string_view, Maker>& Makers() {
    // Built on the first call and kept. Each pair has to match the condition class that the kind's
    // constructor asks for, since ConditionOf throws on a mismatch instead of returning null.
    static const std::map<std::string_view, Maker> makers{
        {cfg::BuyEggConditionData::ClassName, &Make<BuyEggTask>},
        {cfg::EarnMoneyConditionData::ClassName, &Make<EarnMoneyTask>},
        {cfg::EarnMoneyBySecondConditionData::ClassName, &Make<EarnMoneyBySecondTask>},
        {cfg::EggShopUpgradeConditionData::ClassName, &Make<EggShopUpgradeTask>},
        {cfg::SellEggSpawnerConditionData::ClassName, &Make<SellEggSpawnerTask>},
        {cfg::UpgradeEggSpawnerConditionData::ClassName, &Make<UpgradeEggSpawnerTask>},
        {cfg::UnlockWorkbenchConditionData::ClassName, &Make<UnlockWorkbenchTask>},
        {cfg::PutEggToWorkbenchConditionData::ClassName, &Make<PutEggToWorkbenchTask>},
        {cfg::SwapSpawnerOnWorkbenchConditionData::ClassName, &Make<SwapSpawnerOnWorkbenchTask>},
        {cfg::EggShopRefreshCountConditionData::ClassName, &Make<EggShopRefreshCountTask>},
        {cfg::TotalMoneyConditionData::ClassName, &Make<TotalMoneyTask>},
        {cfg::TotalSpawnedEggConditionData::ClassName, &Make<TotalSpawnedEggTask>},
        {cfg::PlayerGetMoneyPerSecondConditionData::ClassName, &Make<PlayerGetMoneyPerSecondTask>},
        {cfg::TotalPlayTimeConditionData::ClassName, &Make<TotalPlayTimeTask>},
        {cfg::PlayTimeConditionData::ClassName, &Make<PlayTimeTask>},
    };
    return makers;
}

} // namespace

std::unique_ptr<BaseTask> TaskFactory::CreateTask(const cfg::TaskData* taskData, ITaskManager* taskManager) {
    if (!taskData) {
        Debug::LogError("任务数据为空");
        return nullptr;
    }
    if (!taskData->Condition) {
        Debug::LogError("任务条件为空: " + std::to_string(taskData->Id));
        return nullptr;
    }
    const auto name = taskData->Condition->TypeName();
    const auto it = Makers().find(name);
    if (it == Makers().end()) {
        Debug::LogError("不支持的任务条件类型: " + std::string(name));
        return nullptr;
    }
    auto task = it->second(*taskData);
    // Set before the task is handed out, so that it has its owner by the time it is started.
    task->TaskManager = taskManager;
    return task;
}

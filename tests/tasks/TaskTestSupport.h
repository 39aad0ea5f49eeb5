#pragma once
// Task rows made from JSON, an owner that records what its tasks report, and play time that
// moves the play clock and the timers together.
#include "economy/EconomyTestSupport.h"

#include "config/TaskData.h"
#include "core/save/HeartTimeManager.h"
#include "library/TimeManager.h"
#include "platform/engine/Resources.h"
#include "tasks/BaseTask.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace tasktest {

inline std::unique_ptr<cfg::TaskData> Row(int id, const std::string& description, const std::string& conditionJson,
                                          const std::string& commandsJson = "[]") {
    const auto node = nlohmann::json::parse(R"({"id": )" + std::to_string(id) + R"(, "description_t": )" +
                                            nlohmann::json(description).dump() + R"(, "lst_command": )" +
                                            commandsJson + R"(, "condition": )" + conditionJson +
                                            R"(, "reward": {"$type": "MoneyResourceData", "count": {"value": "40"}}})");
    return std::make_unique<cfg::TaskData>(node);
}

class RecordingOwner : public ITaskManager {
public:
    void AddTaskToWaitCompleteQueue(BaseTask* task) override { queued.push_back(task->TaskId()); }
    void OnTaskProgressChanged(int taskId) override { progress.push_back(taskId); }
    std::vector<int> queued;
    std::vector<int> progress;
};

class TaskFixture : public econtest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Resources::SetRoot(HATCH_ASSETS_DIR);
        HeartTimeManager::inst().Advance(-HeartTimeManager::inst().Timer());
    }

    // Whole seconds of play: the play clock and the game timers both move.
    static void Play(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            HeartTimeManager::inst().Advance(1.f);
            VorLabs::TimeManager::Update(1.f);
        }
    }
};

} // namespace tasktest

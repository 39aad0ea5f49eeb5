/*
 * Rows are built from JSON in one step: a Deserialize function calls the JSON constructor, which
 * hands the new object to the shared field reader. Fields() is where a member is tied to its field
 * name, so a member added to a class needs an entry there as well. The types nest by value, groups
 * holding tasks and tasks holding commands, so the element types are defined ahead of the classes
 * that hold them.
 */
#pragma once
// A task row: its text key, the commands run when it starts, what completes it and what it pays.
// Achievement and daily-task groups hold full task rows.
#include "config/ConfigRecord.h"
#include "config/TaskConditionData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace cfg {

class CommandData final : public Record<CommandData> {
public:
    static constexpr std::string_view ClassName = "CommandData";

    std::string Name;
    std::string Args;

    CommandData() = default;
    // Explicit, so a JSON node does not silently turn into a record where one is expected.
    explicit CommandData(const nlohmann::json& node);
    static CommandData DeserializeCommandData(const nlohmann::json& node) { return CommandData(node); }

    static constexpr auto Fields() {
        // Name and Args are both strings, so swapping the two member pointers would still compile;
        // check the text against the member when editing.
        return std::tuple{Field("Name", &CommandData::Name), Field("Args", &CommandData::Args)};
    }
};

class TaskData final : public Record<TaskData> {
public:
    static constexpr std::string_view ClassName = "TaskData";

    int Id = 0;
    std::string DescriptionT;
    // Held by value: copying a task copies its commands too.
    std::vector<CommandData> LstCommand;
    ConditionPtr Condition;
    ResourcePtr Reward;

    TaskData() = default;
    explicit TaskData(const nlohmann::json& node);
    static TaskData DeserializeTaskData(const nlohmann::json& node) { return TaskData(node); }

    // Static and constexpr, so the list can be read from the type without an object. It is a tuple
    // because the members have different types, which an array could not hold.
    static constexpr auto Fields() {
        return std::tuple{Field("Id", &TaskData::Id), Field("DescriptionT", &TaskData::DescriptionT),
                          Field("LstCommand", &TaskData::LstCommand),
                          Field("Condition", &TaskData::Condition), Field("Reward", &TaskData::Reward)};
    }
};

class AchievementGroupData final : public Record<AchievementGroupData> {
public:
    static constexpr std::string_view ClassName = "AchievementGroupData";

    int Id = 0;
    std::vector<TaskData> LstAchievement;

    AchievementGroupData() = default;
    explicit AchievementGroupData(const nlohmann::json& node);
    static AchievementGroupData DeserializeAchievementGroupData(const nlohmann::json& node) {
        return AchievementGroupData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Id", &AchievementGroupData::Id),
                          Field("LstAchievement", &AchievementGroupData::LstAchievement)};
    }
};

class DailyTaskGroupData final : public Record<DailyTaskGroupData> {
public:
    static constexpr std::string_view ClassName = "DailyTaskGroupData";

    int Id = 0;
    // A default-built group does not loop; the value has to come from the data to be true.
    bool IsLoop = false;
    std::vector<TaskData> LstTask;

    DailyTaskGroupData() = default;
    explicit DailyTaskGroupData(const nlohmann::json& node);
    static DailyTaskGroupData DeserializeDailyTaskGroupData(const nlohmann::json& node) {
        return DailyTaskGroupData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Id", &DailyTaskGroupData::Id), Field("IsLoop", &DailyTaskGroupData::IsLoop),
                          Field("LstTask", &DailyTaskGroupData::LstTask)};
    }
};

} // namespace cfg

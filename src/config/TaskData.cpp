/*
 * Each JSON constructor here enters its body with the members already at their defaults and passes
 * the object to detail::ReadFields, so the list of members stays in the header's Fields().
 */
#include "config/TaskData.h"

#include "config/RecordReader.h"

namespace cfg {

CommandData::CommandData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
TaskData::TaskData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
AchievementGroupData::AchievementGroupData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
DailyTaskGroupData::DailyTaskGroupData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg

/*
 * Holds the common life cycle of a task and the text helpers around it. Start subscribes to
 * events, progress and completion are reported to the owning manager, and Complete ends the
 * subscription. Descriptions are built by finding a placeholder in the translated text and filling
 * it from the task's condition record. The save helpers split a "|" list and parse its numbers
 * strictly.
 */
#include "tasks/BaseTask.h"

#include "core/save/HeartTimeManager.h"
#include "core/text/GameText.h"
#include "library/VorBigIntExtend.h"
#include "library/VorIntExtend.h"
#include "platform/lang/Log.h"

#include <charconv>
#include <cstdint>
#include <tuple>
#include <type_traits>

void BaseTask::Start() {
    SubscribeEvents();
    // Each Start overwrites the stamp, so durations count from the latest start.
    StartHeartTime = HeartTimeManager::inst().HeartTime();
}

void BaseTask::Complete() {
    if (IsCompleted) return;
    // Set before unsubscribing, so a nested call to Complete returns at once.
    IsCompleted = true;
    UnsubscribeEvents();
}

void BaseTask::ReportProgress() {
    if (TaskManager) TaskManager->OnTaskProgressChanged(TaskId());
}

// Only queues the task; IsCompleted stays false until Complete is called. Without a manager the
// request is logged and lost.
void BaseTask::NotifyCompletion() {
    if (IsCompleted) return;
    if (!TaskManager) {
        Debug::LogError("TaskManager is null, taskId: " + std::to_string(TaskId()));
        return;
    }
    TaskManager->AddTaskToWaitCompleteQueue(this);
}

std::optional<std::string> BaseTask::GetDescription() const {
    return TaskText::FillDescription(GameText::_(TaskData->DescriptionT), TaskData->Condition.get());
}

namespace {

// The branch is chosen at compile time. Types outside the first three go through std::to_string,
// which prints a double 1.5 as "1.500000".
template <class V> std::string FormatValue(const V& value) {
    if constexpr (std::is_same_v<V, int>) return VorLabs::VorIntExtend::FormatToKMB(value);
    else if constexpr (std::is_same_v<V, ::BigInteger>) return VorLabs::VorBigIntExtend::FormatToKMB(value);
    else if constexpr (std::is_enum_v<V>) return ::EnumToString(value);
    else return std::to_string(value);
}

// The result says whether the record has type D, not whether the field was found; an unknown name
// returns true and leaves out empty.
template <class D> bool FieldOf(const cfg::TaskConditionData* condition, std::string_view name,
                                std::optional<std::string>& out) {
    const auto* record = dynamic_cast<const D*>(condition);
    if (!record) return false;
    static constexpr auto fields = D::Fields();
    std::apply(
        [&](const auto&... f) {
            ((f.name.Name() == name && !out ? void(out = FormatValue(record->*(f.member))) : void()), ...);
        },
        fields);
    return true;
}

// The || chain stops at the first matching type. Because dynamic_cast also accepts derived types,
// a derived record type must be listed before its base.
std::optional<std::string> FormattedField(const cfg::TaskConditionData* condition, std::string_view name) {
    using namespace cfg;
    std::optional<std::string> out;
    if (!condition) return out;
    (void)(FieldOf<BuyEggConditionData>(condition, name, out) ||
           FieldOf<PutEggToWorkbenchConditionData>(condition, name, out) ||
           FieldOf<SellEggSpawnerConditionData>(condition, name, out) ||
           FieldOf<UpgradeEggSpawnerConditionData>(condition, name, out) ||
           FieldOf<SwapSpawnerOnWorkbenchConditionData>(condition, name, out) ||
           FieldOf<EggShopUpgradeConditionData>(condition, name, out) ||
           FieldOf<EggShopRefreshCountConditionData>(condition, name, out) ||
           FieldOf<EarnMoneyConditionData>(condition, name, out) ||
           FieldOf<EarnMoneyBySecondConditionData>(condition, name, out) ||
           FieldOf<TotalMoneyConditionData>(condition, name, out) ||
           FieldOf<PlayerGetMoneyPerSecondConditionData>(condition, name, out) ||
           FieldOf<TotalSpawnedEggConditionData>(condition, name, out) ||
           FieldOf<PlayTimeConditionData>(condition, name, out) ||
           FieldOf<TotalPlayTimeConditionData>(condition, name, out) ||
           FieldOf<UnlockWorkbenchConditionData>(condition, name, out));
    return out;
}

} // namespace

namespace TaskText {

std::optional<std::string> FillDescription(const std::string& translated, const cfg::TaskConditionData* condition) {
    const auto open = translated.find('{');
    const auto close = translated.find('}');
    // Text without a well-formed pair of braces is returned unchanged, even when condition is
    // null.
    if (open == std::string::npos || close == std::string::npos || close < open) return translated;
    const std::string name = translated.substr(open + 1, close - open - 1);
    auto value = FormattedField(condition, name);
    // An unknown field, an unlisted record type or a null condition gives no description at all,
    // rather than text with a raw placeholder.
    if (!value) return std::nullopt;
    const std::string placeholder = "{" + name + "}";
    std::string out;
    std::size_t from = 0;
    // Replaces every occurrence of the first placeholder's name; differently named placeholders
    // stay as they are. The search moves through the source text, so braces inside the inserted
    // value are not expanded.
    for (auto at = translated.find(placeholder); at != std::string::npos; at = translated.find(placeholder, from)) {
        out.append(translated, from, at - from);
        out += *value;
        from = at + placeholder.size();
    }
    out.append(translated, from, std::string::npos);
    return out;
}

std::vector<std::string> SplitSave(const std::string& text) {
    std::vector<std::string> items;
    std::size_t from = 0;
    // Empty items are dropped: "12||7" gives "12" and "7", and empty text gives an empty list.
    // Positions can therefore shift when a value is blank.
    while (from <= text.size()) {
        auto bar = text.find('|', from);
        if (bar == std::string::npos) bar = text.size();
        if (bar > from) items.push_back(text.substr(from, bar - from));
        from = bar + 1;
    }
    return items;
}

bool ReadInt(std::string_view text, int& out) {
    std::int32_t value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number in 32-bit range: "-5" passes, while "12x", "+5" and " 5"
    // fail. On failure out keeps its old value.
    if (ec != std::errc() || ptr != end || text.empty()) return false;
    out = value;
    return true;
}

} // namespace TaskText

// Every shipped task row, as the player reads it in each language the game ships.
#include "TaskTestSupport.h"

#include "config/ConfigManager.h"
#include "core/text/LangueModel.h"
#include "tasks/TaskFactory.h"

#include <map>

using namespace tasktest;

namespace {

class ShippedTaskTexts : public TaskFixture {};

// Lists main-line rows first, then achievements, then daily tasks. The group rows are pointers
// into the config's own lists, so they hold only while those tables stay loaded. Two calls must
// give the same order, because the test matches languages by position.
std::vector<const cfg::TaskData*> AllRows() {
    const auto& config = cfg::ConfigManager::inst();
    std::vector<const cfg::TaskData*> rows = config.GetTaskData();
    for (const auto* group : config.GetAchievementGroupData())
        for (const auto& row : group->LstAchievement) rows.push_back(&row);
    for (const auto* group : config.GetDailyTaskGroupData())
        for (const auto& row : group->LstTask) rows.push_back(&row);
    return rows;
}

TEST_F(ShippedTaskTexts, EveryRowDescribesItselfWithItsValuesInEnglishAndPortuguese) {
    RecordingOwner owner;
    std::map<int, std::string> english;
    // English has to come first: the Portuguese pass compares with the map it filled, and a
    // missing key would read as an empty string and hide an untranslated row.
    for (const char* code : {"en_US", "pt"}) {
        LangueModel::inst().ChangeLangue(code);
        LangueModel::inst().LoadLangue();
        int rowIndex = 0;
        for (const cfg::TaskData* row : AllRows()) {
            SCOPED_TRACE(std::string(code) + " row " + std::to_string(row->Id) + " \"" + row->DescriptionT + "\"");
            auto task = TaskFactory::CreateTask(row, &owner);
            ASSERT_NE(task, nullptr);
            const std::optional<std::string> text = task->GetDescription();
            ASSERT_TRUE(text.has_value()) << "its placeholder names a field of its condition";
            EXPECT_FALSE(text->empty());
            // A brace left over means a placeholder was not filled, as when a row names two
            // different fields.
            EXPECT_EQ(text->find_first_of("{}"), std::string::npos) << *text;
            // The same row in two languages: ids repeat across the tables, so key by position.
            const int key = rowIndex++;
            if (std::string(code) == "en_US") english[key] = *text;
            else EXPECT_NE(*text, english[key]) << "shown untranslated";
        }
    }
}

} // namespace

/*
 * Checks that values stored through PlayerPrefs as JSON text come back equal, and that text which
 * cannot be read comes back as an empty optional. Each fixture test works in its own folder, set
 * as the persistent data path before the preferences are reloaded. The exact stored text is
 * compared as well as the value, so a change of format fails here even when reading still works.
 * The last test needs no store and covers the pretty printer directly.
 */
#include "library/PrefsJsonUtil.h"
#include "library/VorJsonHelper.h"

#include "framework/LogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using VorLabs::PrefsJsonUtil;
using VorLabs::VorJsonHelper;

namespace {

struct Slot {
    int Id = 0;
    std::string Name;
    bool operator==(const Slot&) const = default;
};

void to_json(Json& j, const Slot& s) {
    j = Json::object();
    j["Id"] = s.Id;
    j["Name"] = s.Name;
}

// at() throws on a missing key and get_to() on a value of the wrong type, so a bad Slot is an
// error, not a half-filled object.
void from_json(const Json& j, Slot& s) {
    j.at("Id").get_to(s.Id);
    j.at("Name").get_to(s.Name);
}

class PrefsJsonUtilTest : public ::testing::Test {
protected:
    // The process id in the name keeps parallel runs from deleting each other's folder. Reload has
    // to follow the path change, or the preferences would still be those of the earlier path.
    void SetUp() override {
        folder_ =
            fs::path(HATCH_TEST_BINARY_DIR) / "tmp" /
            (std::string("prefsjson_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
             "_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Application::SetPersistentDataPath(folder_.string());
        PlayerPrefs::Reload();
    }
    void TearDown() override {
        Application::SetPersistentDataPath("");
        fs::remove_all(folder_);
    }
    fs::path folder_;
};

TEST_F(PrefsJsonUtilTest, ObjectsAndListsRoundTripAsText) {
    PrefsJsonUtil::SetObject("slot", Slot{3, "egg"});
    EXPECT_EQ(PlayerPrefs::GetString("slot"), R"({"Id":3,"Name":"egg"})");
    EXPECT_EQ(PrefsJsonUtil::GetObject<Slot>("slot"), (Slot{3, "egg"}));

    // A list is stored as an object with the single key Items, not as a bare array.
    const std::vector<Slot> slots{{1, "a"}, {2, "b"}};
    PrefsJsonUtil::SetList("slots", slots);
    EXPECT_EQ(PlayerPrefs::GetString("slots"), R"({"Items":[{"Id":1,"Name":"a"},{"Id":2,"Name":"b"}]})");
    EXPECT_EQ(PrefsJsonUtil::GetList<Slot>("slots"), slots);

    // Floats and money keep the save files' number texts.
    PrefsJsonUtil::SetList("speeds", std::vector<float>{0.1f, 2.f});
    EXPECT_EQ(PlayerPrefs::GetString("speeds"), R"({"Items":[0.1,2.0]})");
    EXPECT_EQ(PrefsJsonUtil::GetList<float>("speeds"), (std::vector<float>{0.1f, 2.f}));
    // Forty digits do not fit a 64-bit integer, so the value has to pass through as number text
    // without being narrowed.
    const BigInteger money = BigInteger::Parse("1234567890123456789012345678901234567890");
    PrefsJsonUtil::SetObject("money", money);
    EXPECT_EQ(PlayerPrefs::GetString("money"), "1234567890123456789012345678901234567890");
    EXPECT_EQ(PrefsJsonUtil::GetObject<BigInteger>("money"), money);

    // An empty list is a value of its own: it reads back as a present optional with no elements,
    // unlike a key that was never set.
    PrefsJsonUtil::SetList("empty", std::vector<int>{});
    ASSERT_TRUE(PrefsJsonUtil::GetList<int>("empty").has_value());
    EXPECT_TRUE(PrefsJsonUtil::GetList<int>("empty")->empty());
}

TEST_F(PrefsJsonUtilTest, MissingEmptyOrCorruptTextReadsAsNone) {
    EXPECT_FALSE(PrefsJsonUtil::GetList<int>("never").has_value());
    EXPECT_FALSE(PrefsJsonUtil::GetObject<Slot>("never").has_value());
    PlayerPrefs::SetString("blank", "");
    EXPECT_FALSE(PrefsJsonUtil::GetList<int>("blank").has_value());

    // The capture starts after the missing and blank reads, so the three errors counted below
    // belong to the cut-off text, the absent Items and the string stored in Id.
    LogCapture log;
    PlayerPrefs::SetString("bad", "{\"Items\":[1,");
    EXPECT_FALSE(PrefsJsonUtil::GetList<int>("bad").has_value());
    PlayerPrefs::SetString("noitems", "{\"Other\":[1]}");
    EXPECT_FALSE(PrefsJsonUtil::GetList<int>("noitems").has_value());
    PlayerPrefs::SetString("wrongtype", "{\"Id\":\"x\",\"Name\":\"a\"}");
    EXPECT_FALSE(PrefsJsonUtil::GetObject<Slot>("wrongtype").has_value());
    EXPECT_EQ(log.Errors().size(), 3u);
    // The unreadable text is left as it was.
    EXPECT_EQ(PlayerPrefs::GetString("bad"), "{\"Items\":[1,");
}

TEST(VorJsonHelper, PrettyPrintIndentsAndReadsBack) {
    // The comma and braces inside the strings must not be taken for structure when lines are
    // broken and indented.
    const std::string pretty = VorJsonHelper::ToJson(std::vector<std::string>{"a,b", "{c}"}, true);
    EXPECT_EQ(pretty, "{\n    \"Items\": [\n        \"a,b\",\n        \"{c}\"\n    ]\n}");
    EXPECT_EQ(VorJsonHelper::FromJson<std::string>(pretty), (std::vector<std::string>{"a,b", "{c}"}));
    EXPECT_EQ(VorJsonHelper::ToJson(std::vector<int>{}, true), "{\n    \"Items\": []\n}");
}

} // namespace

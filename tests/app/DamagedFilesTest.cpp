// Damaged files in the data folder, as a player may find them: the game starts and plays, the log
// names the file, and an unusable file is kept aside before anything writes over it.
#include "AppRunSupport.h"

using namespace apptest;
namespace fs = std::filesystem;

namespace {

// Plays the real game on data folders that each hold one damaged file, and judges the run by its
// log and by what lies beside that file afterwards. The small builders make the contents: a save
// envelope whose payload is JSON text inside a JSON string, a prefs file, and a wallet record.
// Every case names the log line it expects and a Kept value, which selects the checks on copies.
// The game then plays again on the same folder, which shows whether the first start left data that
// reads without errors or, for a newer prefs.json, left the file alone.
std::string Deep() { return std::string(100000, '[') + std::string(100000, ']'); }

// The record goes in as a string member and is escaped on writing, so damage inside the record
// leaves the envelope itself well-formed JSON.
std::string Envelope(const std::string& record) {
    Json e = Json::object();
    e["SaveVersion"] = 1;
    e["GameVersion"] = "0.1.0";
    e["Timestamp"] = 1767052800;
    e["SaveDataJson"] = record;
    return JsonUtil::Write(e);
}

// The record is a string here too: one nested 100,000 deep still gives a file only three objects
// deep, so the file parses and just the one entry is unusable.
std::string Prefs(const std::string& dailyRecord) {
    Json entries = Json::object();
    entries["daily_reset"] = Json::object({{"string", dailyRecord}});
    entries["music_mute"] = Json::object({{"int", 1}});
    Json root = Json::object();
    root["version"] = 1;
    root["entries"] = entries;
    return JsonUtil::Write(root);
}

// A whole wallet record around one money member.
std::string Wallet(const std::string& money) {
    // The money member is pasted in raw, quotes and colon included, so a case can bend its name as
    // well as its value. In "mone{" the y (0x79) has become { (0x7B), a single bit.
    return Envelope(R"({"totalGetMoney":500,)" + money +
                    R"(,"playerGetMoneyPerSecond":1,"adTicketCount":0,"diamondCount":20,"FileName":"MoneyManager"})");
}

// What must be true on disk after the first run. The switch in the test turns each value into its
// checks.
enum class Kept {
    SaveCopy,  // "<file>.unreadable-<time>" beside it, the same bytes
    PrefsCopy, // "prefs.json.corrupt", the same bytes, the file itself gone
    InPlace,   // the file keeps its bytes and nothing is set aside
    Nothing,   // the file was usable: nothing is set aside
};

struct Case {
    const char* name;
    std::string file; // in the data folder
    std::string content;
    std::string logged; // part of a line of the first run's log
    Kept kept;
    // When false, the second run is checked for leaving the file's bytes as they were instead.
    bool secondRunClean; // a second start logs no error
};

// Matches by the start of the name, because a save copy ends in a time that cannot be known
// beforehand. The suffix keeps the file itself out of the result.
std::vector<fs::path> CopiesAside(const fs::path& file, const std::string& suffix) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(file.parent_path()))
        if (e.path().filename().string().rfind(file.filename().string() + suffix, 0) == 0) out.push_back(e.path());
    return out;
}

class DamagedFiles : public ::testing::Test {
protected:
    void SetUp() override { root_ = MakeTempDir("hatch_damaged"); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path root_;
};

TEST_F(DamagedFiles, TheGameStartsLogsTheFileAndKeepsItAside) {
    // One 1 and 399 threes make 400 digits, too large for a 64-bit integer and for a double, which
    // ends near 1.8e308.
    const std::string bigNumber = "1" + std::string(399, '3');
    const Case cases[] = {
        {"deep nesting in a save", "Save/HeartTimeData.json", "{\"x\":" + Deep() + "}",
         "LoadData: 反序列化业务数据失败 HeartTimeData, error: ", Kept::SaveCopy, true},
        {"deep nesting in prefs.json", "prefs.json", "{\"x\":" + Deep() + "}", "prefs.json is corrupt (", Kept::PrefsCopy, true},
        {"a deep daily login record", "prefs.json", Prefs("{\"LoginDay\":" + Deep() + "}"),
         "DailyData: the stored \"daily_reset\" record cannot be read", Kept::Nothing, true},
        {"a 400-digit integer in a save", "Save/FeatureManager.json",
         Envelope(R"({"featureUnlocked":{"Workbench_0":true},"bonus":)" + bigNumber + R"(,"FileName":"FeatureManager"})"),
         "Feature already unlocked: Workbench_0", Kept::Nothing, true},
        {"an envelope of the wrong kinds", "Save/HeartTimeData.json", R"({"SaveVersion":"one","SaveDataJson":null})",
         "LoadData: HeartTimeData holds none of its fields", Kept::SaveCopy, true},
        {"a flipped bit in a field name", "Save/MoneyManager.json", Wallet("\"mone{\":250"),
         "LoadData: MoneyManager lacks the field \"money\" that every save of it holds", Kept::SaveCopy, true},
        {"a nested record lacking a field", "Save/EggCollector1.json",
         Envelope(R"({"boxGroupSaveData":{"totalPrice":0,"boxCount":0},"FileName":"EggCollector1"})"),
         "LoadData: EggCollector1 lacks the field \"boxGroupSaveData.maxBoxCount\"", Kept::SaveCopy, true},
        {"a negative amount", "Save/MoneyManager.json", Wallet("\"money\":-250"),
         "LoadData: MoneyManager holds -250 in the field \"money\", out of its range; it loads as 0", Kept::SaveCopy, true},
        {"prefs.json of a newer version", "prefs.json", R"({"version":9,"entries":{"music_mute":{"int":1}}})",
         "prefs.json has the version 9, newer than this game's 1", Kept::InPlace, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The distance from the array's start is the case's index, so the cases use folders 0, 1,
        // 2 and on, and share no saves or logs.
        const fs::path data = root_ / std::to_string(&c - cases);
        const fs::path file = data / c.file;
        WriteFile(file, c.content);

        ASSERT_EQ(PlayUntilSaved(data, data / "out.txt"), 0) << "the game did not play\n"
                                                              << ReadFile(data / "out.txt").substr(0, 2000);
        const std::string log = ReadFile(data / "hatchworks.log");
        EXPECT_NE(log.find(c.logged), std::string::npos) << log.substr(0, 2000);

        // Both kinds of copy are looked for in every case, so that a usable file can be shown to
        // have neither.
        const auto saveCopies = CopiesAside(file, ".unreadable-");
        const auto prefsCopies = CopiesAside(file, ".corrupt");
        switch (c.kept) {
        case Kept::SaveCopy:
            // Stops the test on a wrong count, since the next lines index the first copy.
            ASSERT_EQ(saveCopies.size(), 1u);
            EXPECT_EQ(ReadFile(saveCopies[0]), c.content);
            EXPECT_NE(log.find("was copied to " + saveCopies[0].string()), std::string::npos);
            break;
        case Kept::PrefsCopy:
            ASSERT_EQ(prefsCopies.size(), 1u);
            EXPECT_EQ(ReadFile(prefsCopies[0]), c.content);
            EXPECT_NE(log.find("kept as " + prefsCopies[0].string()), std::string::npos);
            break;
        case Kept::InPlace:
            EXPECT_EQ(ReadFile(file), c.content);
            [[fallthrough]];
        case Kept::Nothing:
            EXPECT_TRUE(saveCopies.empty() && prefsCopies.empty());
            break;
        }

        // With the old log gone, the text read next can come only from the second run. The first
        // run's expected errors would otherwise count against it.
        fs::remove(data / "hatchworks.log");
        ASSERT_EQ(PlayUntilSaved(data, data / "out.txt"), 0);
        const std::string second = ReadFile(data / "hatchworks.log");
        if (c.secondRunClean) {
            EXPECT_EQ(ErrorLines(second), std::vector<std::string>()) << "the damage outlived a start";
        } else {
            EXPECT_EQ(ReadFile(file), c.content) << "a newer file was written over";
        }
    }
}

} // namespace

// Save files and prefs.json that cannot be read, or are damaged: bytes that were not read are never
// replaced, a damaged file is kept aside whole before anything writes over it, and a record of the
// current version lacking a field says which. Runs as root, so unreadable files are an injected
// open failure rather than a chmod.
#include "SaveTestSupport.h"

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

#include <set>

using namespace savetest;
namespace fs = std::filesystem;

namespace {

using Step = SaveManager::FileStep;
using PrefsStep = PlayerPrefs::FileStep;

class UnreadableSaves : public SaveFixture {
protected:
    void TearDown() override {
        SaveManager::SetFaultHook({});
        PlayerPrefs::SetFaultHook({});
        SaveFixture::TearDown();
    }

    // Every file beside `file` whose name starts with its name and the suffix.
    std::vector<fs::path> Aside(const fs::path& file, const std::string& suffix) const {
        std::vector<fs::path> out;
        for (const auto& name : FilesIn(file.parent_path()))
            if (name.string().rfind(file.filename().string() + suffix, 0) == 0) out.push_back(file.parent_path() / name);
        return out;
    }

    // The whole record JSON of a record with level 7, one crate and 5 money.
    static std::string WholeRecord() {
        TestData d;
        d.FileName = "K";
        d.level = 7;
        d.money = 5;
        d.crates = {Crate{3, "eggs"}};
        return JsonUtil::Write(d.ToJson());
    }

    static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    }
};

TEST_F(UnreadableSaves, NoBytesThatWereNotReadAreReplacedAndDamageIsNamed) {
    const std::string bad = "{\"level\":";
    const std::string prefsBad = "{\"version\":1,\"entries\":";
    struct Case {
        const char* name;
        bool prefs;                 // prefs.json, else the save "K"
        std::string content;
        std::set<Step> faults;      // of the save manager
        std::set<PrefsStep> prefsFaults;
        bool inPlace;               // after a write the file still holds its bytes
        std::size_t copiesAside;    // files aside holding the original bytes
        std::size_t errors;         // error lines on loading
        std::string warned;         // part of a warning on loading, after "LoadData: <key>"; empty: none
    };
    const std::string v1 = Envelope(1, WholeRecord());
    const Case cases[] = {
        {"a save that cannot be opened", false, v1, {Step::Read}, {}, true, 0, 1, ""},
        {"a damaged save whose copy fails", false, bad, {Step::CopyAside}, {}, false, 1, 2, ""},
        {"a damaged save that can be neither copied nor moved", false, bad, {Step::CopyAside, Step::MoveAside}, {}, true, 0, 2, ""},
        {"a flipped bit in a field name", false, Envelope(1, Replaced(WholeRecord(), "\"money\"", "\"mone{\"")), {}, {}, false, 1, 1,
         " lacks the field \"money\" that every save of it holds; it keeps its default"},
        {"a list element lacking a field", false, Envelope(1, Replaced(WholeRecord(), "\"label\"", "\"lab\"")), {}, {}, false, 1, 1,
         " lacks the field \"crates[0].label\""},
        {"a bare record of none of its fields that can be neither copied nor moved", false, R"({"x":1})",
         {Step::CopyAside, Step::MoveAside}, {}, true, 0, 1, " holds none of its fields"},
        {"a bare record lacking fields", false, R"({"level":7})", {}, {}, false, 0, 0, ""},
        {"a version-0 record lacking fields", false, Envelope(0, R"({"level":7})"), {}, {}, false, 0, 0, ""},
        {"prefs.json that cannot be opened", true, R"({"version":1,"entries":{}})", {}, {PrefsStep::Read}, true, 0, 1, ""},
        {"a corrupt prefs.json that cannot be moved", true, prefsBad, {}, {PrefsStep::MoveAside}, false, 1, 1, ""},
        {"a corrupt prefs.json that can be neither moved nor copied", true, prefsBad, {},
         {PrefsStep::MoveAside, PrefsStep::CopyAside}, true, 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A key per case: a key that was not read stays unwritten for the whole process.
        const std::string key = "K" + std::to_string(&c - cases);
        const fs::path dir = root_ / key;
        fs::create_directories(dir / "Save");
        SaveManager::SetSavePath(dir / "Save");
        Application::SetPersistentDataPath(dir.string());
        const fs::path file = c.prefs ? dir / PlayerPrefs::FileName : dir / "Save" / (key + ".json");
        WriteFile(file, c.content);
        const auto fail = [](auto step, const std::set<decltype(step)>& faults) {
            if (faults.count(step)) throw IOException("injected failure");
        };
        SaveManager::SetFaultHook([&](Step step, const fs::path&) { fail(step, c.faults); });
        PlayerPrefs::SetFaultHook([&](PrefsStep step, const std::string&) { fail(step, c.prefsFaults); });
        ClearLog();

        CounterSaveable saveable(key);
        if (c.prefs) {
            PlayerPrefs::Reload();
            EXPECT_FALSE(PlayerPrefs::HasKey("music_mute"));
        } else {
            const auto rec = SaveManager::LoadData<TestData>(key);
            if (rec && c.warned.find(" lacks ") != std::string::npos) {
                EXPECT_EQ(rec->level, 7) << "the fields that are there still load";
            }
        }
        EXPECT_EQ(Lines(LogLevel::Error).size(), c.errors);
        if (c.warned.empty()) {
            EXPECT_EQ(Lines(LogLevel::Warning), std::vector<std::string>());
        } else {
            EXPECT_TRUE(Logged(LogLevel::Warning, "LoadData: " + key + c.warned));
        }

        // Something changes and is written.
        SaveManager::SetFaultHook({});
        PlayerPrefs::SetFaultHook({});
        if (c.prefs) {
            PlayerPrefs::SetInt("music_mute", 1);
            PlayerPrefs::Save();
        } else {
            SaveManager::RegisterSaveable(&saveable);
            saveable.Change(9);
            SaveManager::Save();
            SaveManager::WaitForSave();
            SaveManager::UnregisterSaveable(&saveable);
        }
        if (c.inPlace) {
            EXPECT_EQ(ReadFile(file), c.content) << "bytes that were not read were replaced";
        } else {
            EXPECT_NE(ReadFile(file), c.content);
        }

        const auto aside = Aside(file, c.prefs ? ".corrupt" : ".unreadable-");
        EXPECT_EQ(aside.size(), c.copiesAside) << "a partial or extra copy is left";
        for (const fs::path& p : aside) EXPECT_EQ(ReadFile(p), c.content);
        EXPECT_TRUE(Aside(file, ".tmp").empty());
    }
}

} // namespace

/*
 * Checks the saved-settings store against real files: values survive a reload, unsaved changes do
 * not, and damaged, newer or unwritable files are handled without losing the values in memory. The
 * fixture points the store at a fresh folder and collects error lines from the log. Tests set
 * values, call Save(), then Restart(), which drops memory and reads the file again; without that
 * step a lookup would prove nothing about the file.
 */
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are, for exact comparison. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file. The stream closes on return, so a reload right after sees the full
// text. The folder must exist already.
void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// A fresh data folder per test, and the log lines written meanwhile.
class PlayerPrefsTest : public ::testing::Test {
protected:
    // The order matters: the folder is made and set as the data path before Reload(), which drops
    // what an earlier test left in memory. The test name and process id in the folder name keep
    // tests that run side by side apart.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(HATCH_TEST_BINARY_DIR) / "tmp" /
                  (std::string("prefs_") + info->name() + "_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Application::SetPersistentDataPath(folder_.string());
        PlayerPrefs::Reload();
        listener_ = Log::AddListener([this](LogLevel level, const std::string& line) {
            // Lines of other levels are ignored, so the tests can count errors exactly.
            if (level == LogLevel::Error) errors_.push_back(line);
        });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture and must be gone before the fixture is.
        Log::RemoveListener(listener_);
        fs::remove_all(folder_);
    }

    fs::path File() const { return folder_ / PlayerPrefs::FileName; }

    // A new run of the game: the store is read from the file again.
    static void Restart() { PlayerPrefs::Reload(); }

    fs::path folder_;
    std::vector<std::string> errors_;
    int listener_ = 0;
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestartExactly) {
    // JSON has no number for NaN or infinity, so these two check that the store has its own way to
    // write them.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    PlayerPrefs::SetInt("music_mute", 1);
    PlayerPrefs::SetInt("min", INT32_MIN);
    PlayerPrefs::SetInt("max", INT32_MAX);
    PlayerPrefs::SetFloat("tenth", 0.1f);
    // The smallest float above zero: it would come back as 0 if too few digits or a fixed number
    // of decimals were written.
    PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::SetFloat("nan", nan);
    PlayerPrefs::SetFloat("-inf", -inf);
    PlayerPrefs::SetString("langue_code", "pt");
    PlayerPrefs::SetString("daily_reset", "{\"LoginDay\":3,\"HasSign\":0}");
    // Text beyond ASCII in key and value, plus a line break and quotes that must be escaped in the
    // file.
    PlayerPrefs::SetString("中文", "要归还的引用为空\n\"quoted\"");
    PlayerPrefs::SetString("", "empty key");
    ASSERT_TRUE(PlayerPrefs::Save());

    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("music_mute"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT32_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT32_MAX);
    EXPECT_EQ(PlayerPrefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    // NaN is not equal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("-inf"), -inf);
    EXPECT_EQ(PlayerPrefs::GetString("langue_code"), "pt");
    EXPECT_EQ(PlayerPrefs::GetString("daily_reset"), "{\"LoginDay\":3,\"HasSign\":0}");
    EXPECT_EQ(PlayerPrefs::GetString("中文"), "要归还的引用为空\n\"quoted\"");
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_TRUE(errors_.empty());
    // A finished save leaves no temporary file behind.
    EXPECT_FALSE(fs::exists(folder_ / "prefs.json.tmp"));
}

TEST_F(PlayerPrefsTest, ChangesWithoutSaveAreLostOnRestart) {
    PlayerPrefs::SetInt("kept", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("kept", 2);
    PlayerPrefs::SetInt("lost", 3);
    // A deletion is a change in memory like the two above it: the restart brings back the saved 1,
    // neither the 2 nor nothing.
    PlayerPrefs::DeleteKey("kept");

    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("lost"));
}

TEST_F(PlayerPrefsTest, MissingKeyOrOtherKindGivesTheDefault) {
    PlayerPrefs::SetString("s", "7");
    PlayerPrefs::SetInt("i", 7);
    PlayerPrefs::SetFloat("f", 7.f);
    EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
    // Kinds are not converted: the text "7" is not parsed as an int, nor is the int 7 given as a
    // float. The caller gets its default.
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
    // HasKey() looks at the key alone, whatever kind is stored.
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));

    // Setting another kind replaces the value and its kind.
    PlayerPrefs::SetFloat("s", 2.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("s"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s", "gone"), "gone");
}

TEST_F(PlayerPrefsTest, DeletionsAreSavedToo) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetString("IsGmUnlocked", "x");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("a");
    // Deleting a key that is not there does nothing, and the save after it still succeeds.
    PlayerPrefs::DeleteKey("never there");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("IsGmUnlocked"));
}

TEST_F(PlayerPrefsTest, CorruptFileIsLoggedKeptAsideAndReadAsEmpty) {
    // One bad entry condemns the whole file. 1.5 is no int, 4294967296 is 2^32 and too big for 32
    // bits, and 1e300 is beyond a float's range of about 3.4e38. An entry must hold exactly one
    // known kind. The last text nests 100000 arrays, which could exhaust the stack of a parser
    // that recurses without a limit.
    const std::vector<std::string> cases = {
        "",
        "{not json",
        "[1, 2]",
        R"({"version": 1})",
        R"({"version": 1, "entries": {"a": 5}})",
        R"({"version": 1, "entries": {"a": {"int": 1.5}}})",
        R"({"version": 1, "entries": {"a": {"int": 4294967296}}})",
        R"({"version": 1, "entries": {"a": {"float": 1e300}}})",
        R"({"version": 1, "entries": {"a": {"string": 3}}})",
        R"({"version": 1, "entries": {"a": {"bool": true}}})",
        R"({"version": 1, "entries": {"a": {"int": 1, "string": "x"}}})",
        R"({"version": 0, "entries": {}})",
        R"({"version": "one", "entries": {}})",
        "{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // Also removes the copy kept from the case before. With that name taken, the next copy
        // would get a numbered name and the check below would read the wrong one.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        errors_.clear();
        WriteFile(File(), text);
        Restart();

        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find("corrupt"), std::string::npos);
        EXPECT_EQ(ReadFile(folder_ / "prefs.json.corrupt"), text);

        // The game goes on: new values save over the bad file and read back.
        PlayerPrefs::SetInt("a", 9);
        ASSERT_TRUE(PlayerPrefs::Save());
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 9);
        // Still the one error from the first read: the file saved over the bad one loads without
        // complaint.
        EXPECT_EQ(errors_.size(), 1u);
    }
}

TEST_F(PlayerPrefsTest, AFileOfANewerVersionIsNeitherReadNorWrittenOver) {
    // Entry "a" would be readable by itself, so its absence below shows that the whole file is
    // refused, not just the entry of unknown kind.
    const std::string newer = R"({"version": 9, "entries": {"a": {"int": 5}, "later": {"list": [1]}}})";
    WriteFile(File(), newer);
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(File().string() + " has the version 9"), std::string::npos) << errors_[0];

    PlayerPrefs::SetInt("a", 7);
    // Saving has to fail, because writing would replace the newer file and lose what it holds.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 7) << "the run goes on with its values in memory";
    EXPECT_EQ(ReadFile(File()), newer);
    // A newer file is not a damaged one: it stays in place and no copy is set aside.
    EXPECT_FALSE(fs::exists(folder_ / "prefs.json.corrupt"));

    // A file without a version is of the first layout.
    WriteFile(File(), R"({"entries": {"a": {"int": 5}}})");
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
}

TEST_F(PlayerPrefsTest, EarlierCorruptCopiesAreNotOverwritten) {
    WriteFile(File(), "first bad");
    Restart();
    // The lookup after the restart makes sure the first bad file has been read and put aside
    // before the second is written over it.
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    WriteFile(File(), "second bad");
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    EXPECT_EQ(ReadFile(folder_ / "prefs.json.corrupt"), "first bad");
    // The first copy keeps the plain name; the next one gets a number at the end.
    EXPECT_EQ(ReadFile(folder_ / "prefs.json.corrupt.1"), "second bad");
}

TEST_F(PlayerPrefsTest, ChangingTheDataFolderReadsThatFolder) {
    PlayerPrefs::SetInt("where", 1);
    ASSERT_TRUE(PlayerPrefs::Save());

    const fs::path other = folder_ / "other";
    // No Reload() here: changing the path alone must make the store forget the old folder's
    // values. The new folder does not exist yet, so the save below has to create it.
    Application::SetPersistentDataPath(other.string());
    EXPECT_FALSE(PlayerPrefs::HasKey("where"));
    PlayerPrefs::SetInt("where", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(other / PlayerPrefs::FileName));

    Application::SetPersistentDataPath(folder_.string());
    // The first folder's own value, not the 2 set while the other was in use.
    EXPECT_EQ(PlayerPrefs::GetInt("where"), 1);
}

TEST_F(PlayerPrefsTest, AFailedSaveIsReportedAndKeepsTheValues) {
    // The data folder is a plain file, so nothing can be written under it.
    const fs::path blocked = folder_ / "blocked";
    // A file in the folder's place makes the save fail whatever rights the test runs with.
    WriteFile(blocked, "a file");
    Application::SetPersistentDataPath(blocked.string());
    // Forgets anything logged while switching the path, so the error checked below comes from the
    // steps that follow.
    errors_.clear();
    PlayerPrefs::SetInt("k", 5);
    EXPECT_FALSE(PlayerPrefs::Save());
    ASSERT_FALSE(errors_.empty());
    EXPECT_NE(errors_.back().find("cannot save"), std::string::npos);
    // The failed save must not cost the running game its value.
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 5);
    EXPECT_EQ(ReadFile(blocked), "a file");
}

} // namespace

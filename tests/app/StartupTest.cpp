// Starts that cannot or should not play: a damaged install, a bad command line, a data folder the
// game cannot write, a clock stop recorded too far ahead. Each gives one clear line; a start that
// cannot run exits non-zero without a crash.
#include "AppRunSupport.h"

#include <chrono>

using namespace apptest;
namespace fs = std::filesystem;

namespace {

// Runs the game binary as a child process on prepared assets, arguments or preferences, waits for
// it to end, and checks the exit code, the captured output and the log. Run replaces out_ each
// time, so a check on the output belongs before the next Run. Exit codes separate the outcomes: 2
// for a refused command line, 1 for damaged assets or an unusable data folder, 0 for a start that
// plays. Everything is written under one temporary root, which the teardown removes.
class Startup : public ::testing::Test {
protected:
    void SetUp() override { root_ = MakeTempDir("hatch_startup"); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Runs the game to its end; its exit code, its output in out_.
    int Run(std::vector<std::string> args) {
        // The output is captured outside the data folders, so capturing it cannot create a folder
        // whose absence a test checks.
        const fs::path output = root_ / "out.txt";
        const int code = Wait(Start(args, output));
        out_ = ReadFile(output);
        return code;
    }

    fs::path root_;
    std::string out_;
};

// The frame count is text because it goes straight onto the command line. The clock test asks for
// 200 frames, since it reads a save file afterwards.
std::vector<std::string> Args(const fs::path& data, const fs::path& assets, const char* frames = "30") {
    return {HATCH_APP_BINARY, "--headless", "--fast", "--frames", frames, "--data-dir", data.string(), "--assets", assets.string()};
}

TEST_F(Startup, ADamagedInstallIsOneClearErrorAndAStop) {
    struct Case {
        const char* name;
        std::string file; // in the assets
        std::optional<std::string> content; // none: the file is removed
        std::string logged;
    };
    const Case cases[] = {
        {"a table that is not JSON", "Configs/tbegg.json", "{ not json", "Configs/tbegg is not valid JSON"},
        {"an empty table", "Configs/tbstage.json", "", "Configs/tbstage is not valid JSON"},
        {"a table of the wrong kinds", "Configs/tbvehicle.json", R"([{"id":5,"slot_type":"car","move_speed":1.0}])",
         "ConfigSerializationError in Configs/tbvehicle"},
        {"a table 100,000 levels deep", "Configs/tbtask.json", std::string(100000, '[') + std::string(100000, ']'),
         "Configs/tbtask is nested deeper than"},
        {"a missing table", "Configs/tbeggshop.json", std::nullopt, "Config table not found: Configs/tbeggshop"},
        {"a game scene that is not JSON", "Scenes/Game.json", "{\"objects\": [", "Scenes/Game.json is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = root_ / std::to_string(&c - cases);
        const fs::path assets = dir / "assets";
        // fs::copy makes the last folder of its target but not the parents, so the path has to
        // exist first.
        fs::create_directories(assets);
        // Each case damages its own full copy. The installed assets stay as they are, and the one
        // damaged file is the only thing there is to report.
        fs::copy(HATCH_ASSETS_DIR, assets, fs::copy_options::recursive);
        // An empty string still counts as content: tbstage.json becomes a file of zero bytes and
        // is reported as invalid JSON. Only nullopt removes the file, which is reported as not
        // found.
        if (c.content) WriteFile(assets / c.file, *c.content);
        else fs::remove(assets / c.file);

        EXPECT_EQ(Run(Args(dir / "data", assets)), 1) << out_.substr(0, 3000);
        const auto errors = ErrorLines(ReadFile(dir / "data" / "hatchworks.log"));
        // Exactly one error line is wanted, and the test stops here on another count because
        // errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << out_.substr(0, 3000);
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("is damaged, stopping"), std::string::npos) << errors[0];
        EXPECT_FALSE(fs::exists(dir / "data" / "Save")) << "a stopped start wrote saves";
    }
}

TEST_F(Startup, ABadCommandLineOrAnUnwritableDataFolderIsRefusedAtStart) {
    // Two obstacles made of plain files: one stands where a parent folder is needed, the other
    // takes the name Save inside a data folder that does exist.
    WriteFile(root_ / "a-file", "x");
    WriteFile(root_ / "save-is-a-file" / "Save", "x");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::string said;
    };
    const std::string data = (root_ / "data").string();
    // 9223372036854775807 is 2^63 - 1, the largest signed 64-bit value. The twenty nines would not
    // fit an unsigned 64-bit integer either, so the range has to be caught while the text is being
    // read.
    const Case cases[] = {
        {"a negative frame count", {"--frames", "-1"}, 2, "--frames wants a whole number of frames from 0 to 9223372036854775807"},
        {"a frame count beyond the range", {"--frames", "99999999999999999999"}, 2,
         "--frames 99999999999999999999 is more than 9223372036854775807"},
        {"a frame count that is no number", {"--frames", "ten"}, 2, "not \"ten\""},
        {"--frames followed by a flag", {"--frames", "--fast"}, 2, "--frames needs a value"},
        {"--frames last", {"--frames"}, 2, "--frames needs a value"},
        {"a data folder under a file", {"--frames", "1", "--data-dir", (root_ / "a-file" / "data").string()}, 1,
         "cannot be created"},
        {"a save folder that is a file", {"--frames", "1", "--data-dir", (root_ / "save-is-a-file").string()}, 1,
         "Save is not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {HATCH_APP_BINARY, "--headless", "--assets", HATCH_ASSETS_DIR};
        bool dataGiven = false;
        for (const auto& a : c.args) dataGiven |= a == "--data-dir";
        // The default folder goes in only when the case brings none, and ahead of the case's own
        // arguments. Placed after them, it would follow a trailing --frames, which would then no
        // longer be the last word.
        if (!dataGiven) args.insert(args.end(), {"--data-dir", data});
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(Run(args), c.exitCode) << out_;
        EXPECT_NE(out_.find(c.said), std::string::npos) << out_;
        EXPECT_LT(out_.size(), 1000u) << "more than a few clear lines";
    }
    // Checked after the loop, so it covers the five refused command lines that were all given this
    // folder.
    EXPECT_FALSE(fs::exists(root_ / "data")) << "a refused command line touched the data folder";
}

// Where the last run's clock stopped is believed up to ten years ahead, with a warning past a day.
TEST_F(Startup, AClockStopFarAheadIsRefusedAndALeadOfDaysIsLogged) {
    using namespace std::chrono;
    // Taken once, before the first run. The stamps compared with it later also contain the time
    // the runs took, so the bounds below are wide.
    const std::int64_t nowMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const std::int64_t day = 86400000;
    struct Case {
        const char* name;
        std::string stop;
        std::string logged;
        std::int64_t startsAfterMs; // the saves' stamps are at least this far ahead
        std::int64_t startsBeforeMs; // and less than this
    };
    // The extra half day keeps the first case away from a day's edge: the stop lies 30.5 days
    // ahead, so a run starting seconds or minutes later still counts 30 whole days, and its stamps
    // fall between 30 and 31. 36525 days are 100 years of 365.25 days, far past the limit of 3653.
    // A refused stop leaves the stamps within a day of the real time.
    const Case cases[] = {
        {"30 days ahead", std::to_string(nowMs + 30 * day + day / 2), "ms ahead of the wall clock, where the last run stopped (30 days)",
         30 * day, 31 * day},
        {"100 years ahead", std::to_string(nowMs + 36525 * day), "days ahead of the wall clock, more than the 3653 days",
         -day, day},
        {"past what the clock holds", "9223372036854775807", "Ignoring the clock stop \"9223372036854775807\"", -day, day},
        {"not a number", "soon", "Ignoring an unreadable clock stop in the preferences: \"soon\"", -day, day},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = root_ / std::to_string(&c - cases);
        // The stop is pasted into the JSON without escaping, which works because none of the cases
        // holds a quote or a backslash.
        WriteFile(data / "prefs.json",
                  R"({"version":1,"entries":{"hatchworks.clockStopUnixMs":{"string":")" + c.stop + R"("}}})");
        ASSERT_EQ(Run(Args(data, HATCH_ASSETS_DIR, "200")), 0) << out_.substr(0, 3000);
        EXPECT_NE(ReadFile(data / "hatchworks.log").find(c.logged), std::string::npos) << out_.substr(0, 3000);
        const std::optional<Json> envelope = JsonUtil::TryParse(ReadFile(data / "Save" / "HeartTimeData.json"));
        ASSERT_TRUE(envelope && envelope->contains("Timestamp"));
        // The envelope's stamp is in whole seconds, so it can lie up to 999 ms before the moment
        // it was taken. The bounds leave room for that.
        const std::int64_t stampMs = (*envelope)["Timestamp"].get<std::int64_t>() * 1000;
        EXPECT_GE(stampMs - nowMs, c.startsAfterMs);
        EXPECT_LT(stampMs - nowMs, c.startsBeforeMs);
    }
}

} // namespace

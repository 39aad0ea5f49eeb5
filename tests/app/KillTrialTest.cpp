// The game killed outright at many moments while it saves: every save file and prefs.json stays
// whole, the next start reads them without an error, and the play clock never goes back.
// The moments are counted in the game's own file writes (seen through inotify), chosen by a
// seeded generator, so a run is the same trial every time.
#include "AppRunSupport.h"

#include <algorithm>
#include <random>

using namespace apptest;
namespace fs = std::filesystem;

namespace {

constexpr int kCycles = 12;

std::optional<int> HeartTime(const fs::path& save) {
    const fs::path file = save / "HeartTimeData.json";
    if (!fs::exists(file)) return std::nullopt;
    const std::optional<Json> record = SavedRecord(file);
    if (!record || !record->contains("heartTime")) return std::nullopt;
    return (*record)["heartTime"].get<int>();
}

// Every save file and prefs.json parses; the names of any that do not.
std::vector<std::string> BrokenFiles(const fs::path& data) {
    std::vector<std::string> broken;
    for (const auto& e : fs::directory_iterator(data / "Save"))
        if (e.path().extension() == ".json" && !SavedRecord(e.path())) broken.push_back(e.path().filename().string());
    const fs::path prefs = data / "prefs.json";
    if (fs::exists(prefs)) {
        const std::optional<Json> j = JsonUtil::TryParse(ReadFile(prefs));
        if (!j || !j->is_object() || !j->contains("entries")) broken.push_back("prefs.json");
    }
    return broken;
}

TEST(KillTrial, SavesSurviveSigkillAtAnyMoment) {
    const fs::path data = MakeTempDir("hatch_kill");
    const fs::path save = data / "Save";
    fs::create_directories(save);
    WriteWatch watch({data, save});
    std::mt19937 pick(20261230u);
    int lastHeartTime = 0;

    for (int cycle = 0; cycle < kCycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        const int writes = std::uniform_int_distribution<int>(1, 40)(pick);
        // Some kills come while the game shuts down after a stop request, when it writes prefs.json.
        const bool duringShutdown = std::uniform_int_distribution<int>(0, 2)(pick) == 0;
        const int shutdownWrites = std::uniform_int_distribution<int>(0, 3)(pick);

        watch.Drain();
        const pid_t game = Start(GameArgs(data, 0), data / "out.txt");
        const bool reached = watch.Await(writes, game);
        if (!watch.ended) {
            if (reached && duringShutdown) {
                ::kill(game, SIGTERM);
                watch.Await(shutdownWrites, game);
            }
            if (!watch.ended) ::kill(game, SIGKILL);
        }
        const int status = watch.ended ? ExitCode(*watch.ended) : Wait(game);
        ASSERT_TRUE(reached) << "the game ended or hung before it wrote " << writes << " times (status " << status << ")\n"
            << ReadFile(data / "out.txt").substr(0, 2000);
        watch.ended.reset();

        EXPECT_EQ(BrokenFiles(data), std::vector<std::string>()) << "after a kill at write " << writes;
        if (const auto t = HeartTime(save)) {
            EXPECT_GE(*t, lastHeartTime) << "the play clock went back";
            lastHeartTime = std::max(lastHeartTime, *t);
        }

        // A start after the kill reads everything without an error, and plays on.
        fs::remove(data / "hatchworks.log");
        ASSERT_EQ(PlayUntilSaved(data, data / "out.txt"), 0) << ReadFile(data / "out.txt").substr(0, 2000);
        EXPECT_EQ(ErrorLines(ReadFile(data / "hatchworks.log")), std::vector<std::string>());
        if (const auto t = HeartTime(save)) {
            EXPECT_GE(*t, lastHeartTime) << "the play clock went back on a restart";
            lastHeartTime = std::max(lastHeartTime, *t);
        }
    }
    EXPECT_GT(lastHeartTime, 0) << "the trial never saw the play clock saved";
    std::error_code ec;
    fs::remove_all(data, ec);
}

} // namespace

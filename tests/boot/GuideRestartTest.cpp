// The first guide cut off at each of its steps, by a clean quit or by a kill of the game process,
// and started again in the same folder: the relaunch leads the player from what the saves hold to
// the guide's end, and the task strip then shows its first task.
//
// One session plays the guide and keeps a copy of the data folder at each step (after a save pass,
// as a quit leaves it); the kill cases play to their step in a session of their own that the test
// kills outright there; and the game binary itself, started on a folder a quit left, is killed once it
// has saved what its launch of the guide did. Each relaunch is a new process in a folder of its own.
#include "GuideFollower.h"
#include "app/AppRunSupport.h"

#include "economy/features/FeatureManager.h"
#include "economy/wallet/MoneyManager.h"
#include "ui/hud/TaskTipComponent.h"

#include <gtest/gtest.h>

#include <csignal>

#include <cstdio>
#include <vector>

namespace boottest {
namespace {

using namespace guided;
namespace fs = std::filesystem;

// The first loop's steps, each cut off one way: a clean quit after these, a kill after the others.
constexpr FirstLoop kQuitAt[] = {FirstLoop::Fresh, FirstLoop::Bought, FirstLoop::Hatched};
constexpr FirstLoop kKillAt[] = {FirstLoop::Refreshed, FirstLoop::Put, FirstLoop::BoxInHand};

fs::path SnapshotOf(const fs::path& root, FirstLoop s) { return root / (std::string("at_") + std::to_string(static_cast<int>(s))); }

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

class GuideRestartTest : public GuidedBoot {
public:
    // The session that plays the guide through, copying the folder at each step after a save pass.
    int RecordSteps(const fs::path& data, const fs::path& snapshots) {
        if (!BootIn(data)) return 2;
        ScriptedPlayer p;
        const Factory f = Factory::Find();
        if (!f.Whole()) return 3;
        for (FirstLoop step : kQuitAt) {
            if (!FollowFirstGuide(p, f, [&] { return StateOf(f) == step; })) {
                std::fprintf(stderr, "the guide did not reach \"%s\" (at \"%s\")\n", Name(step), Name(StateOf(f)));
                return 10 + static_cast<int>(step);
            }
            SaveAll();
            CopyFolder(data / "Save", SnapshotOf(snapshots, step) / "Save");
        }
        return 0;
    }

    // A session that plays to the step and then stops there until the test kills it.
    int PlayUntilKilled(const fs::path& data, FirstLoop step, int readyFd) {
        if (!BootIn(data)) return 2;
        ScriptedPlayer p;
        const Factory f = Factory::Find();
        if (!f.Whole() || !FollowFirstGuide(p, f, [&] { return StateOf(f) == step; })) return 3;
        return WaitToBeKilled(readyFd, 4);
    }

    // The relaunch: follows the guide to its end; 0 when it got there and the strip shows row 1001.
    int FinishFirstGuide(const fs::path& data, FirstLoop expected) {
        if (!BootIn(data, kFirstDay.AddSeconds(600))) return 2;
        ScriptedPlayer p;
        const Factory f = Factory::Find();
        if (!f.Whole()) return 3;
        const FirstLoop at = StateOf(f);
        if (static_cast<int>(at) > static_cast<int>(expected)) return 4;
        if (!FollowFirstGuide(p, f, [] { return Finished("guide_first_loop"); }, 30)) {
            std::fprintf(stderr, "relaunched at \"%s\", the guide left the player at \"%s\" (money %s)\n", Name(at),
                         Name(StateOf(f)), MoneyManager::inst().Money().ToString().c_str());
            return 5;
        }
        if (!FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::Task)) return 6;
        if (!FeatureManager::inst().IsFeatureUnlocked(FeatureEnum::EggShopRefresh)) return 7;
        // The strip starts its first row a moment later and the HUD's task tip shows it.
        if (!p.Until([] { return ::TaskManager::inst().IsTaskRunning(1001); }, 5.f)) return 8;
        p.Stand(1.f);
        GameMainWindow* hud = GameMainWindow::inst;
        UIKit::GObject* tip = hud != nullptr ? hud->GetUIObject("comTaskTip") : nullptr;
        if (tip == nullptr || !GuideWindow::IsTargetVisible(tip)) return 9;
        if (!NoGuideShows()) return 10;
        return 0;
    }
};

TEST_F(GuideRestartTest, TheFirstGuideLeadsToItsEndFromEveryStepAfterAQuit) {
    const fs::path snapshots = dataDir / "snapshots";
    ASSERT_EQ(InChild([&] { return RecordSteps(dataDir / "played", snapshots); }), 0) << "the guided session failed";
    for (FirstLoop step : kQuitAt) {
        SCOPED_TRACE(std::string("quit at \"") + Name(step) + "\"");
        const fs::path folder = dataDir / ("quit_" + std::to_string(static_cast<int>(step)));
        CopyFolder(SnapshotOf(snapshots, step), folder);
        EXPECT_EQ(InChild([&] { return FinishFirstGuide(folder, step); }), 0);
    }
}

TEST_F(GuideRestartTest, TheFirstGuideLeadsToItsEndFromEveryStepAfterAKill) {
    for (FirstLoop step : kKillAt) {
        SCOPED_TRACE(std::string("killed at \"") + Name(step) + "\"");
        const fs::path folder = dataDir / ("kill_" + std::to_string(static_cast<int>(step)));
        const Killed game = KillWhenReady([&](int readyFd) { return PlayUntilKilled(folder, step, readyFd); });
        ASSERT_TRUE(game.reached) << "the session ended before the step (exit code " << game.exitCode << ")";
        ASSERT_EQ(game.exitCode, 128 + SIGKILL);
        EXPECT_EQ(InChild([&] { return FinishFirstGuide(folder, step); }), 0);
    }
}

TEST_F(GuideRestartTest, TheFirstGuideLeadsToItsEndAfterTheGameBinaryIsKilledOnTheWay) {
    const fs::path snapshots = dataDir / "snapshots";
    ASSERT_EQ(InChild([&] { return RecordSteps(dataDir / "played", snapshots); }), 0) << "the guided session failed";
    for (FirstLoop step : {FirstLoop::Bought, FirstLoop::Hatched}) {
        SCOPED_TRACE(std::string("the binary killed after a launch at \"") + Name(step) + "\"");
        const fs::path folder = dataDir / ("binary_" + std::to_string(static_cast<int>(step)));
        CopyFolder(SnapshotOf(snapshots, step), folder);
        apptest::WriteWatch watch({folder, folder / "Save"});
        const pid_t game = apptest::Start(apptest::GameArgs(folder, 0), folder / "out.txt");
        const bool saved = watch.Await(2, game, true);
        if (!watch.ended) ::kill(game, SIGKILL);
        const int status = watch.ended ? apptest::ExitCode(*watch.ended) : apptest::Wait(game);
        ASSERT_TRUE(saved) << "the game ended or hung before it saved (status " << status << ")\n"
                           << apptest::ReadFile(folder / "out.txt").substr(0, 2000);
        EXPECT_EQ(status, 128 + SIGKILL);
        EXPECT_EQ(InChild([&] { return FinishFirstGuide(folder, step); }), 0);
    }
}

} // namespace
} // namespace boottest

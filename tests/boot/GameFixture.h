#pragma once
// A new game in the shipped scene, booted into play and reached as a player does: the scripted
// player walks with the joystick drag and taps through the window's pointer input. The steps many
// game-level tests share live here: the start-up, a session played in a child process and the
// restart after it, walking onto a pay spot, the first egg, a load carried to the sale office.
#include "BootFixture.h"
#include "ScriptedPlayer.h"

#include "core/startup/GameProcedure.h"
#include "economy/piles/DiamondTrigger.h"
#include "economy/piles/MoneyMatrix.h"
#include "economy/player/Player.h"
#include "economy/productionline/BoxGroup.h"
#include "economy/productionline/EggCollector.h"
#include "economy/productionline/EggSaleOffice.h"
#include "economy/productionline/ProductionLine.h"
#include "economy/productionline/Workbench.h"
#include "economy/shop/EggShop.h"
#include "economy/wallet/MoneyManager.h"
#include "platform/engine/LineRenderer.h"
#include "platform/lang/DateTime.h"
#include "tutorial/GuideController.h"
#include "tutorial/GuideLine.h"
#include "ui/framework/WindowManager.h"
#include "ui/windows/GuideWindow.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

namespace boottest {

// The clock the eggs and the shop's upgrade read follows game time from a fixed day.
inline const DateTime kFirstDay = DateTime::ParseIso("2026-03-01T08:00:00Z");

inline Vector3 At(const Component* c) {
    return c->transform()->position();
}

inline GameLogic::ProductionLine::ProductionLine* LineOf(int lineId) {
    return GameLogic::ProductionLine::ProductionLineManager::inst().GetLine(lineId);
}
inline GameLogic::ProductionLine::Workbench* Bench(int lineId, int index) {
    auto* line = LineOf(lineId);
    return line != nullptr && index < static_cast<int>(line->Workbenches().size())
               ? line->Workbenches()[static_cast<std::size_t>(index)].get()
               : nullptr;
}
// The scene keeps each line's collector under the line.
inline GameLogic::EggCollector* CollectorOf(int lineId) {
    auto* line = LineOf(lineId);
    return line != nullptr ? line->GetComponentInChildren<GameLogic::EggCollector>(true) : nullptr;
}
inline GameLogic::ProductionLine::EggSaleOffice* Office() {
    return Object::FindObjectOfType<GameLogic::ProductionLine::EggSaleOffice>(true);
}
inline GuideWindow* Guide() {
    return WindowManager::GetWindow<GuideWindow>(WindowId::GUIDE);
}
// What the guide's mask shows through; none without a mask.
inline UIKit::GObject* GuideTarget() { return Guide() != nullptr ? Guide()->target() : nullptr; }

// The guide line the guides point with.
inline Tutorial::GuideLine* Line() {
    auto* controller = Object::FindObjectOfType<Tutorial::GuideController>(true);
    return controller != nullptr ? controller->guideLine() : nullptr;
}
inline bool LineShown() {
    Tutorial::GuideLine* line = Line();
    return line != nullptr && line->gameObject()->activeSelf() && line->isFollowing();
}
// The line is shown and its far end sits over the object.
inline bool LinePointsAt(const Component* c) {
    if (c == nullptr || !LineShown()) return false;
    const Vector3 end = Line()->lineRenderer()->GetPosition(1);
    return glm::length(end - (At(c) + Vector3(0.f, 0.2f, 0.f))) < 1e-3f;
}
// No line, no mask, and the game at its normal speed: what a guide leaves when it ends.
inline bool NoGuideShows() { return !LineShown() && Guide() == nullptr && Time::timeScale() == 1.f; }

// --- sessions in a child process: a quit, a kill and a relaunch each start the game anew

// Starts `body` in a child process, which exits with its result.
template <class Body> pid_t StartChild(Body body) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int code = body();
        std::fflush(nullptr);
        _exit(code);
    }
    return pid;
}

// Waits for the child: its exit code, 128 + the signal when a signal ended it, -1 when there is none.
inline int ExitCodeOf(pid_t pid) {
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

// Runs `body` in a child process and gives its exit code.
template <class Body> int InChild(Body body) { return ExitCodeOf(StartChild(body)); }

// A session the test killed outright: whether it had got to its point, and its exit code.
struct Killed {
    bool reached = false;
    int exitCode = -1;
};

// Starts `play(readyFd)` in a child that plays to a point, says so on `readyFd` (WaitToBeKilled)
// and waits there; then kills it.
template <class Play> Killed KillWhenReady(Play play) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = StartChild([&] {
        ::close(fds[0]);
        return play(fds[1]);
    });
    ::close(fds[1]);
    Killed k;
    char ready = 0;
    k.reached = pid > 0 && ::read(fds[0], &ready, 1) == 1;
    ::close(fds[0]);
    if (pid > 0) ::kill(pid, SIGKILL);
    k.exitCode = ExitCodeOf(pid);
    return k;
}

// The child's side of KillWhenReady: says it is there and waits for the kill; `failed` when it
// cannot say so.
inline int WaitToBeKilled(int readyFd, int failed) {
    const char ready = 1;
    if (::write(readyFd, &ready, 1) != 1) return failed;
    for (;;) ::pause();
}

// A save pass run to its end, as a quit leaves the folder.
inline void SaveAll() {
    SaveManager::Save();
    SaveManager::WaitForSave();
}

// The child's side of a session: `play` once booted, then the save pass of a quit. The result is
// `play`'s (0 when every step went as planned, else the step it stopped at; 2: no boot).
template <class Play> int SavedSession(bool booted, Play play, const char* who) {
    const int result = booted ? play() : 2;
    SaveAll();
    if (result != 0) std::fprintf(stderr, "%s stopped at step %d\n", who, result);
    return result;
}

class GameTest : public BootTest {
public:
    // Boots from the first scene into the running game, the clock from `utcStart` and the shop's
    // draws pinned, so every run is the same.
    bool Boot(const DateTime& utcStart = kFirstDay, unsigned seed = 20260301u) {
        const double bootTime = Time::timeAsDouble();
        DateTime::SetUtcNowProvider(
            [utcStart, bootTime] { return utcStart.AddSeconds(Time::timeAsDouble() - bootTime); });
        auto rng = std::make_shared<std::mt19937>(seed);
        GameLogic::EggShop::SetRandomSource(
            [rng](float max) { return std::uniform_real_distribution<float>(0.f, max)(*rng); },
            [rng](int count) { return std::uniform_int_distribution<int>(0, std::max(0, count - 1))(*rng); });
        LoadFirstScene();
        if (!RunUntil([] { return Current<GameProcedure>() && GameLogic::Player::Player::inst() != nullptr; },
                      600, scripted::kFrame))
            return false;
        // The loaded benches, lines and collectors have started, and the first save pass is due.
        for (int i = 0; i < 30; ++i)
            FrameAfterConsent(scripted::kFrame);
        return true;
    }

    // Points the game's folders at another data folder (in a child, before it boots).
    static void UseFolder(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        Application::SetPersistentDataPath(folder.string());
        SaveManager::SetSavePath(folder / "Save");
    }
    // Boots in another data folder (in a child): a session of its own there.
    bool BootIn(const std::filesystem::path& folder, const DateTime& utcStart = kFirstDay) {
        UseFolder(folder);
        return Boot(utcStart);
    }

    // A new game played in a child on this test's folder, saved as a quit leaves it; the child's
    // exit code (SavedSession).
    template <class Play> int PlayInChild(Play play, const char* who) {
        return InChild([&] { return SavedSession(Boot(), play, who); });
    }

    void TearDown() override {
        DateTime::SetUtcNowProvider({});
        GameLogic::EggShop::SetRandomSource({}, {});
        BootTest::TearDown();
    }

    // Stands on a pay spot until it stops taking diamonds; false when the player cannot get there.
    static bool PayAt(scripted::ScriptedPlayer& p, GameLogic::DiamondTrigger* spot) {
        if (spot == nullptr || !p.WalkTo(At(spot))) return false;
        int last = -1;
        for (int i = 0; i < 200 && GameLogic::MoneyManager::inst().DiamondCount() != last; ++i) {
            last = GameLogic::MoneyManager::inst().DiamondCount();
            p.Stand(0.2f);
        }
        return true;
    }

    // The first egg of a new game: to the shop, refresh (the first guide fixed the egg), buy.
    static bool BuyFirstEgg(scripted::ScriptedPlayer& p) {
        GameLogic::EggShop* shop = GameLogic::EggShop::inst();
        return shop != nullptr && p.WalkTo(At(shop->_optionTrigger.get())) && p.Press(scripted::Refresh) &&
               p.Press(scripted::Buy) && GameLogic::Player::Player::inst()->IsPlayerCurPickUpEgg();
    }

    // On to the bench and put the egg in hand on it.
    static bool PutEggOn(scripted::ScriptedPlayer& p, GameLogic::ProductionLine::Workbench* bench) {
        return bench != nullptr && p.WalkTo(At(bench->OptionTrigger())) && p.Press(scripted::Put);
    }

    // On to the bench, put the egg in hand, then through the first guide's mask to incubate it.
    static bool IncubateOn(scripted::ScriptedPlayer& p, GameLogic::ProductionLine::Workbench* bench) {
        if (!PutEggOn(p, bench)) return false;
        // The first guide masks the row until the egg is ready: one tap closes the mask.
        if (!p.Until([] { return scripted::ScriptedPlayer::Shown(scripted::Incubate); }, 120.f)) return false;
        if (Guide() != nullptr && !p.TapGuide()) return false;
        return p.Press(scripted::Incubate) && bench->CurEggSpawner() != nullptr;
    }

    // Waits for a full box at the collector, then walks there and takes its boxes in hand.
    static bool TakeBoxes(scripted::ScriptedPlayer& p, GameLogic::EggCollector* collector) {
        return collector != nullptr &&
               p.Until([collector] { return collector->CurBoxGroup()->Count() >= 1; }, 300.f) &&
               p.WalkTo(At(collector)) &&
               p.Until([] { return GameLogic::Player::Player::inst()->IsPlayerCurPickUpBoxGroup(); }, 5.f);
    }

    // Carries the collector's boxes to the office, sells them and picks up the coins.
    static void SellOneLoad(scripted::ScriptedPlayer& p, GameLogic::EggCollector* collector,
                            GameLogic::ProductionLine::EggSaleOffice* office) {
        using GameLogic::Player::Player;
        ASSERT_TRUE(p.Until([collector] { return collector->CurBoxGroup()->Count() >= 1; }, 300.f))
            << "no full box";
        ASSERT_TRUE(p.WalkTo(At(collector)));
        ASSERT_TRUE(p.Until([] { return Player::inst()->IsPlayerCurPickUpBoxGroup(); }, 5.f))
            << "no group taken";
        ASSERT_TRUE(p.WalkTo(At(office->_sellEggTrigger.get())));
        ASSERT_TRUE(p.Until([] { return !Player::inst()->IsPlayerCurPickUpItem(); }, 5.f)) << "not sold";
        p.Stand(1.f); // the boxes pay into the pile one by one
        ASSERT_TRUE(p.WalkTo(At(office->GetMoneyMatrix())));
        ASSERT_TRUE(p.Until([office] { return office->TotalMoney() == BigInteger(0); }, 5.f))
            << "coins left on the pile";
    }
};

} // namespace boottest

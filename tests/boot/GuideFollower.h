#pragma once
// A new player who does what the guides show: he walks where the guide line points and taps what
// the mask shows, and what the place offers once he stands there. For the tests that play the
// guides and the main line from any saved state.
#include "GameFixture.h"
#include "ScriptedPlayer.h"

#include "core/startup/GameProcedure.h"
#include "economy/player/Player.h"
#include "economy/productionline/BoxGroup.h"
#include "economy/productionline/EggCollector.h"
#include "economy/productionline/EggSaleOffice.h"
#include "economy/productionline/ProductionLine.h"
#include "economy/productionline/Workbench.h"
#include "economy/shop/EggShop.h"
#include "tasks/TaskManager.h"
#include "tutorial/GuideManager.h"
#include "ui/framework/WindowManager.h"
#include "ui/hud/GameMainWindow.h"
#include "ui/windows/GuideWindow.h"

#include <string>

namespace guided {

using namespace GameLogic;
using GameLogic::ProductionLine::EggSaleOffice;
using GameLogic::ProductionLine::ProductionLineManager;
using GameLogic::ProductionLine::Workbench;
using scripted::ScriptedPlayer;

// The game fixture's readings of the scene and the guides, by the names the guided tests use.
using boottest::At;
using boottest::Line;
using boottest::LinePointsAt;
using boottest::LineShown;
inline GuideWindow* Mask() { return boottest::Guide(); }
inline UIKit::GObject* MaskTarget() { return boottest::GuideTarget(); }
inline bool Finished(const char* guideId) { return Tutorial::GuideManager::inst().IsGuideFinished(guideId); }

// The places of the first loop in the shipped scene.
struct Factory {
    EggShop* shop = nullptr;
    Workbench* bench = nullptr;
    EggCollector* collector = nullptr;
    EggSaleOffice* office = nullptr;

    static Factory Find() {
        Factory f;
        f.shop = EggShop::inst();
        f.bench = boottest::Bench(1, 0);
        f.collector = boottest::CollectorOf(1);
        f.office = boottest::Office();
        return f;
    }
    bool Whole() const { return shop != nullptr && bench != nullptr && collector != nullptr && office != nullptr; }
};

// Where the first loop stands, read from the game as the saves would hold it.
enum class FirstLoop { Fresh, Refreshed, Bought, Put, Hatched, BoxInHand, Done };

inline const char* Name(FirstLoop s) {
    switch (s) {
    case FirstLoop::Fresh: return "fresh";
    case FirstLoop::Refreshed: return "refreshed";
    case FirstLoop::Bought: return "bought";
    case FirstLoop::Put: return "put";
    case FirstLoop::Hatched: return "hatched";
    case FirstLoop::BoxInHand: return "box in hand";
    case FirstLoop::Done: return "done";
    }
    return "?";
}

inline FirstLoop StateOf(const Factory& f) {
    const Player::Player* player = Player::Player::inst();
    if (Finished("guide_first_loop")) return FirstLoop::Done;
    if (player != nullptr && player->IsPlayerCurPickUpBoxGroup()) return FirstLoop::BoxInHand;
    if (f.bench->CurEggSpawner() != nullptr) return FirstLoop::Hatched;
    if (f.bench->CurEgg() != nullptr) return FirstLoop::Put;
    if (player != nullptr && player->bag().Count() > 0) return FirstLoop::Bought;
    if (f.shop->CurSellingEgg() != nullptr) return FirstLoop::Refreshed;
    return FirstLoop::Fresh;
}

// One move of a player who follows the first guide: walks where the line points and taps what the
// place or the mask offers. False when the guide shows nothing to follow.
inline bool FollowFirstGuideOnce(ScriptedPlayer& p, const Factory& f) {
    if (UIKit::GObject* target = MaskTarget(); target != nullptr && target->name == "btnIncubate")
        return p.TapGuide() && p.Press(scripted::Incubate, 5.f);
    if (LinePointsAt(f.shop)) {
        if (!p.WalkTo(At(f.shop->_optionTrigger.get()))) return false;
        if (ScriptedPlayer::Shown(scripted::Refresh)) return p.Press(scripted::Refresh);
        if (p.Until([] { return ScriptedPlayer::Shown(scripted::Buy); }, 3.f)) return p.Press(scripted::Buy);
        return false;
    }
    if (LinePointsAt(f.bench)) {
        if (!p.WalkTo(At(f.bench->OptionTrigger()))) return false;
        if (ScriptedPlayer::Shown(scripted::Put)) return p.Press(scripted::Put);
        // The egg hatches while he waits at the bench; the mask then shows the Incubate button.
        return p.Until([] { return MaskTarget() != nullptr; }, 120.f);
    }
    if (LinePointsAt(f.collector)) return boottest::GameTest::TakeBoxes(p, f.collector);
    if (LinePointsAt(f.office)) {
        if (!p.WalkTo(At(f.office->_sellEggTrigger.get()))) return false;
        return p.Until([] { return !Player::Player::inst()->IsPlayerCurPickUpBoxGroup(); }, 10.f);
    }
    return false;
}

// Follows a guide a move at a time (`once`: false when the guide shows him nothing to follow)
// until `stop` holds (true) or the guide leaves him with nothing to do.
template <class Once, class Stop> bool FollowGuide(ScriptedPlayer& p, Once once, Stop stop, int maxMoves) {
    for (int i = 0; i < maxMoves; ++i) {
        p.Stand(0.2f);
        if (stop()) return true;
        if (!once()) {
            p.Stand(0.5f);
            return stop();
        }
    }
    return stop();
}

// Follows the first guide until `stop` holds (true) or the guide leaves him with nothing to do.
template <class Stop> bool FollowFirstGuide(ScriptedPlayer& p, const Factory& f, Stop stop, int maxMoves = 20) {
    return FollowGuide(p, [&] { return FollowFirstGuideOnce(p, f); }, stop, maxMoves);
}

// The game's own start-up and sessions (GameFixture.h), for the guided tests.
class GuidedBoot : public boottest::GameTest {};

} // namespace guided

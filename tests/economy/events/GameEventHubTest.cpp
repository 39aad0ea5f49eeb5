/*
 * Pins the delegate type of the hub's slots at compile time, then checks at run time what happens
 * when handlers are added, removed and raised. The type checks produce no code: a changed
 * parameter list stops the build here, before any subscriber is run. The run-time cases each
 * subscribe to one slot, raise it with SafeInvoke and compare what the handlers recorded with the
 * expected order. They cover duplicates, removal in the middle of a raise, and exceptions.
 */
#include "economy/events/MsgType.h"

#include "platform/lang/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

using GameLogic::MsgType;
using cfg::EnumAddition;
using cfg::EnumEggType;
using DD = VorLabs::DelegateDef;

namespace {

// The type is taken through __VA_ARGS__ because the preprocessor would split Action<int, int> at
// its comma into two arguments. The comparison is exact, so Action<BigInteger> would not pass for
// Action<const BigInteger&>. The macro brings its own semicolon, which is why the uses below have
// none, and #slot puts the slot's name into the error.
#define HUB_SLOT(slot, ...) static_assert(std::is_same_v<decltype(MsgType::slot), __VA_ARGS__>, #slot);
HUB_SLOT(PLAYER_PICK_UP_ITEM, DD::calleeGameObject2Void)
HUB_SLOT(PLAYER_DROP_ITEM, DD::calleeGameObject2Void)
HUB_SLOT(PLAYER_ENTER_WORKBENCH, DD::calleeInt2Void)
HUB_SLOT(PLAYER_EXIT_WORKBENCH, DD::calleeVoid)
HUB_SLOT(GAME_IDLE_COINS_POINT, DD::calleeTransform2Void)
HUB_SLOT(GAME_IDLE_PROP_POINT, Action<Transform*, int>)
HUB_SLOT(ON_FEATURE_UNLOCKED, Action<GameLogic::FeatureEnum>)
HUB_SLOT(ON_FEATURE_LOCKED, Action<GameLogic::FeatureEnum>)
HUB_SLOT(ON_GUIDE_FINISH, Action<const std::string&>)
HUB_SLOT(ON_PRODUCTION_LINE_STARTED, Action<int>)
HUB_SLOT(ON_EGG_PUT_TO_WORKBENCH, Action<int, int, EnumEggType, EnumAddition>)
HUB_SLOT(ON_SWAP_SPAWNER_ON_WORKBENCH, Action<int, int>)
HUB_SLOT(ON_EGG_SPAWNER_UPGRADE, Action<int, int, EnumEggType, EnumAddition, int>)
HUB_SLOT(ON_EGG_SPAWNER_PROPERTY_CHANGED, Action<>)
HUB_SLOT(ON_PLAYER_MONEY_PER_SECOND_CHANGED, Action<const BigInteger&>)
HUB_SLOT(ON_PLAYER_SELL_EGG_SPAWNER, Action<EnumEggType, EnumAddition, int>)
HUB_SLOT(ON_PLAYER_SELL_EGG, Action<EnumEggType, EnumAddition>)
HUB_SLOT(ON_PLAYER_BOUGHT_EGG, Action<EnumEggType, EnumAddition>)
HUB_SLOT(ON_PLAYER_REFRESH_EGG, Action<EnumEggType, EnumAddition>)
HUB_SLOT(ON_EGG_INCUBATE, Action<int, int, EnumEggType, EnumAddition>)
HUB_SLOT(ON_PLAYER_COLLECT_EGG_BOX, DD::calleeVoid)
HUB_SLOT(ON_PLAYER_SELL_EGG_BOX, DD::calleeVoid)
HUB_SLOT(ON_PLAYER_COLLECT_MONEY_FORM_MATRIX, Action<const BigInteger&>)
HUB_SLOT(ON_PLAYER_MONEY_CHANGED, Action<const BigInteger&>)
HUB_SLOT(ON_AD_TICKET_CHANGED, Action<int>)
HUB_SLOT(ON_DIAMOND_CHANGED, Action<int>)
HUB_SLOT(ON_PLAYER_COLLECT_DIAMOND_FORM_MATRIX, Action<int>)
HUB_SLOT(ON_TASK_PROGRESS_CHANGED, Action<int>)
HUB_SLOT(ON_TASK_COMPLETED, Action<int>)
HUB_SLOT(ON_TASK_STARTED, Action<int>)
HUB_SLOT(ON_ACHIEVEMENT_PROGRESS_CHANGED, Action<int>)
HUB_SLOT(ON_ACHIEVEMENT_COMPLETED, Action<int>)
HUB_SLOT(ON_ACHIEVEMENT_STARTED, Action<int>)
HUB_SLOT(ON_ACHIEVEMENT_GET_REWARD, Action<int>)
HUB_SLOT(ON_DAILY_TASK_PROGRESS_CHANGED, Action<int>)
HUB_SLOT(ON_DAILY_TASK_COMPLETED, Action<int>)
HUB_SLOT(ON_DAILY_TASK_STARTED, Action<int>)
HUB_SLOT(ON_DAILY_TASK_GET_REWARD, Action<int>)
HUB_SLOT(ON_EGG_SHOP_UPGRADE, Action<int>)
HUB_SLOT(ON_GLOBAL_BUFF_CHANGED, Action<>)
HUB_SLOT(ON_HOMELAND_ROAD_BUILT, Action<int>)
HUB_SLOT(ON_HOMELAND_FARMER_BUILT, Action<int>)
HUB_SLOT(ON_HOMELAND_BUILDING_BUILT, Action<int>)
HUB_SLOT(ON_HOMELAND_FARM_BUILT, Action<int>)
HUB_SLOT(ON_VEHICLE_CHANGED, Action<>)
#undef HUB_SLOT

// Every slot is a class-level field: the hub has no instance state.
static_assert(std::is_empty_v<MsgType>);

// The slots are process-wide: each case leaves the ones it used as it found them, empty.
class GameEventHub : public ::testing::Test {
protected:
    // Some handlers are lambdas that capture locals of the test body by reference, so they must
    // not stay subscribed once the body has returned. A new case that uses another slot has to
    // clear that slot here too.
    void TearDown() override {
        MsgType::ON_VEHICLE_CHANGED.Clear();
        MsgType::ON_PLAYER_SELL_EGG.Clear();
        MsgType::ON_TASK_COMPLETED.Clear();
        MsgType::ON_PLAYER_MONEY_CHANGED.Clear();
    }
};

// The list is borrowed and a bound handler points at this object, so both must outlive the
// subscription.
struct Listener {
    std::vector<std::string>* heard;
    std::string name;
    // Records the raw enum numbers: listener "a" hearing None and Gold writes "a:0/1".
    void OnSell(EnumEggType type, EnumAddition addition) {
        heard->push_back(name + ":" + std::to_string(static_cast<int>(type)) + "/" +
                         std::to_string(static_cast<int>(addition)));
    }
    // Builds a new Action on each call. Removal with a second a.Handler() still works, because two
    // bindings of the same object and method compare as equal.
    Action<EnumEggType, EnumAddition> Handler() { return Action<EnumEggType, EnumAddition>::Bind(this, &Listener::OnSell); }
};

// A slot whose last handler left is empty again, and raising it calls nobody.
TEST_F(GameEventHub, RaisingASlotWithoutHandlersCallsNobody) {
    std::vector<std::string> heard;
    Listener a{&heard, "a"};
    // This slot has had no handler in this case; the one raised further down had one and lost it.
    EXPECT_NO_THROW(MsgType::ON_VEHICLE_CHANGED.SafeInvoke());
    MsgType::ON_PLAYER_SELL_EGG += a.Handler();
    MsgType::ON_PLAYER_SELL_EGG -= a.Handler();
    EXPECT_TRUE(MsgType::ON_PLAYER_SELL_EGG.IsEmpty());
    EXPECT_NO_THROW(MsgType::ON_PLAYER_SELL_EGG.SafeInvoke(EnumEggType::None, EnumAddition::Gold));
    EXPECT_TRUE(heard.empty());
}

// Adding does not filter duplicates, and a removal takes out a single entry. Two adds make the
// first raise record "a:0/1" twice; after one removal the second raise records "a:0/0" once.
TEST_F(GameEventHub, AHandlerAddedTwiceRunsTwiceUntilRemovedOnce) {
    std::vector<std::string> heard;
    Listener a{&heard, "a"};
    MsgType::ON_PLAYER_SELL_EGG += a.Handler();
    MsgType::ON_PLAYER_SELL_EGG += a.Handler();
    MsgType::ON_PLAYER_SELL_EGG.SafeInvoke(EnumEggType::None, EnumAddition::Gold);
    MsgType::ON_PLAYER_SELL_EGG -= a.Handler();
    MsgType::ON_PLAYER_SELL_EGG.SafeInvoke(EnumEggType::None, EnumAddition::None);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:0/1", "a:0/1", "a:0/0"}));
}

TEST_F(GameEventHub, UnsubscribingInsideAHandlerLetsTheRestOfTheRaiseRun) {
    std::vector<std::string> heard;
    // Declared before it is assigned, so that the lambda can capture it by reference and later
    // remove the very action it belongs to.
    Action<int> self;
    self = Action<int>([&](int id) {
        heard.push_back("self " + std::to_string(id));
        // The list changes while it is being raised. The handler behind this one must still hear
        // 7, and the removal shows from the next raise on, where 8 reaches just the other handler.
        MsgType::ON_TASK_COMPLETED -= self;
    });
    MsgType::ON_TASK_COMPLETED += self;
    MsgType::ON_TASK_COMPLETED += Action<int>([&](int id) { heard.push_back("other " + std::to_string(id)); });
    MsgType::ON_TASK_COMPLETED.SafeInvoke(7);
    MsgType::ON_TASK_COMPLETED.SafeInvoke(8);
    EXPECT_EQ(heard, (std::vector<std::string>{"self 7", "other 7", "other 8"}));
}

TEST_F(GameEventHub, AThrowingHandlerEndsTheRaiseAndReachesTheRaiser) {
    int later = 0;
    // Handlers run in the order they were added, so the throwing one has to be added first for the
    // counter to prove that the raise stopped.
    MsgType::ON_PLAYER_MONEY_CHANGED += Action<const BigInteger&>([](const BigInteger&) { throw InvalidOperationException("x"); });
    MsgType::ON_PLAYER_MONEY_CHANGED += Action<const BigInteger&>([&](const BigInteger&) { ++later; });
    EXPECT_THROW(MsgType::ON_PLAYER_MONEY_CHANGED.SafeInvoke(BigInteger(5)), InvalidOperationException);
    EXPECT_EQ(later, 0);
}

} // namespace

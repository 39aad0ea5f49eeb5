#pragma once
// The game's event vocabulary: one multicast slot per kind of game event. No queue, no history:
// a raiser invokes a slot only when it holds callbacks (SafeInvoke), every listener runs at once
// on the raiser's thread in the order it subscribed, and what a listener throws reaches the raiser.
// Scene objects and windows unsubscribe in their teardown; managers stay for the process.
#include "config/Enums.h"
#include "library/DelegateDef.h"
#include "platform/lang/BigInteger.h"
#include "platform/lang/Delegate.h"

#include <string>

namespace GameLogic {

enum class FeatureEnum : int;

class MsgType {
public:
    MsgType() = default;

    using DelegateDef = VorLabs::DelegateDef;
    using EnumEggType = cfg::EnumEggType;
    using EnumAddition = cfg::EnumAddition;

    static inline DelegateDef::calleeGameObject2Void PLAYER_PICK_UP_ITEM;   // the object now held
    static inline DelegateDef::calleeGameObject2Void PLAYER_DROP_ITEM;      // the object let go (may be none)
    static inline DelegateDef::calleeInt2Void PLAYER_ENTER_WORKBENCH;
    static inline DelegateDef::calleeVoid PLAYER_EXIT_WORKBENCH;
    static inline DelegateDef::calleeTransform2Void GAME_IDLE_COINS_POINT;
    static inline Action<Transform*, int> GAME_IDLE_PROP_POINT;             // paying trigger, effect id
    static inline Action<FeatureEnum> ON_FEATURE_UNLOCKED;
    static inline Action<FeatureEnum> ON_FEATURE_LOCKED;
    static inline Action<const std::string&> ON_GUIDE_FINISH;                // guide id
    static inline Action<int> ON_PRODUCTION_LINE_STARTED;                   // line id
    static inline Action<int, int, EnumEggType, EnumAddition> ON_EGG_PUT_TO_WORKBENCH; // line, bench index
    static inline Action<int, int> ON_SWAP_SPAWNER_ON_WORKBENCH;            // line, bench index
    static inline Action<int, int, EnumEggType, EnumAddition, int> ON_EGG_SPAWNER_UPGRADE; // ..., new level
    static inline Action<> ON_EGG_SPAWNER_PROPERTY_CHANGED;
    static inline Action<const BigInteger&> ON_PLAYER_MONEY_PER_SECOND_CHANGED;
    static inline Action<EnumEggType, EnumAddition, int> ON_PLAYER_SELL_EGG_SPAWNER; // ..., level
    static inline Action<EnumEggType, EnumAddition> ON_PLAYER_SELL_EGG;
    static inline Action<EnumEggType, EnumAddition> ON_PLAYER_BOUGHT_EGG;
    static inline Action<EnumEggType, EnumAddition> ON_PLAYER_REFRESH_EGG;
    static inline Action<int, int, EnumEggType, EnumAddition> ON_EGG_INCUBATE; // line, bench index
    static inline DelegateDef::calleeVoid ON_PLAYER_COLLECT_EGG_BOX;
    static inline DelegateDef::calleeVoid ON_PLAYER_SELL_EGG_BOX;
    static inline Action<const BigInteger&> ON_PLAYER_COLLECT_MONEY_FORM_MATRIX; // sum collected
    static inline Action<const BigInteger&> ON_PLAYER_MONEY_CHANGED;             // signed change
    static inline Action<int> ON_AD_TICKET_CHANGED;                              // new total
    static inline Action<int> ON_DIAMOND_CHANGED;                                // new total
    static inline Action<int> ON_PLAYER_COLLECT_DIAMOND_FORM_MATRIX;             // count collected
    static inline Action<int> ON_TASK_PROGRESS_CHANGED;                          // task id
    static inline Action<int> ON_TASK_COMPLETED;
    static inline Action<int> ON_TASK_STARTED;
    static inline Action<int> ON_ACHIEVEMENT_PROGRESS_CHANGED;
    static inline Action<int> ON_ACHIEVEMENT_COMPLETED;
    static inline Action<int> ON_ACHIEVEMENT_STARTED;
    static inline Action<int> ON_ACHIEVEMENT_GET_REWARD;
    static inline Action<int> ON_DAILY_TASK_PROGRESS_CHANGED;
    static inline Action<int> ON_DAILY_TASK_COMPLETED;
    static inline Action<int> ON_DAILY_TASK_STARTED;
    static inline Action<int> ON_DAILY_TASK_GET_REWARD;
    static inline Action<int> ON_EGG_SHOP_UPGRADE;                               // new level
    static inline Action<> ON_GLOBAL_BUFF_CHANGED;
    static inline Action<int> ON_HOMELAND_ROAD_BUILT;                            // road id
    static inline Action<int> ON_HOMELAND_FARMER_BUILT;                          // farmer id
    static inline Action<int> ON_HOMELAND_BUILDING_BUILT;                        // building id
    static inline Action<int> ON_HOMELAND_FARM_BUILT;                            // farm id
    static inline Action<> ON_VEHICLE_CHANGED;

    // Empties every slot (tests).
    static void ResetForTests() {
        PLAYER_PICK_UP_ITEM = {};
        PLAYER_DROP_ITEM = {};
        PLAYER_ENTER_WORKBENCH = {};
        PLAYER_EXIT_WORKBENCH = {};
        GAME_IDLE_COINS_POINT = {};
        GAME_IDLE_PROP_POINT = {};
        ON_FEATURE_UNLOCKED = {};
        ON_FEATURE_LOCKED = {};
        ON_GUIDE_FINISH = {};
        ON_PRODUCTION_LINE_STARTED = {};
        ON_EGG_PUT_TO_WORKBENCH = {};
        ON_SWAP_SPAWNER_ON_WORKBENCH = {};
        ON_EGG_SPAWNER_UPGRADE = {};
        ON_EGG_SPAWNER_PROPERTY_CHANGED = {};
        ON_PLAYER_MONEY_PER_SECOND_CHANGED = {};
        ON_PLAYER_SELL_EGG_SPAWNER = {};
        ON_PLAYER_SELL_EGG = {};
        ON_PLAYER_BOUGHT_EGG = {};
        ON_PLAYER_REFRESH_EGG = {};
        ON_EGG_INCUBATE = {};
        ON_PLAYER_COLLECT_EGG_BOX = {};
        ON_PLAYER_SELL_EGG_BOX = {};
        ON_PLAYER_COLLECT_MONEY_FORM_MATRIX = {};
        ON_PLAYER_MONEY_CHANGED = {};
        ON_AD_TICKET_CHANGED = {};
        ON_DIAMOND_CHANGED = {};
        ON_PLAYER_COLLECT_DIAMOND_FORM_MATRIX = {};
        ON_TASK_PROGRESS_CHANGED = {};
        ON_TASK_COMPLETED = {};
        ON_TASK_STARTED = {};
        ON_ACHIEVEMENT_PROGRESS_CHANGED = {};
        ON_ACHIEVEMENT_COMPLETED = {};
        ON_ACHIEVEMENT_STARTED = {};
        ON_ACHIEVEMENT_GET_REWARD = {};
        ON_DAILY_TASK_PROGRESS_CHANGED = {};
        ON_DAILY_TASK_COMPLETED = {};
        ON_DAILY_TASK_STARTED = {};
        ON_DAILY_TASK_GET_REWARD = {};
        ON_EGG_SHOP_UPGRADE = {};
        ON_GLOBAL_BUFF_CHANGED = {};
        ON_HOMELAND_ROAD_BUILT = {};
        ON_HOMELAND_FARMER_BUILT = {};
        ON_HOMELAND_BUILDING_BUILT = {};
        ON_HOMELAND_FARM_BUILT = {};
        ON_VEHICLE_CHANGED = {};
    }
};

} // namespace GameLogic

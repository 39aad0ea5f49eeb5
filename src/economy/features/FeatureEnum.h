/*
 * Gives each feature a fixed number, grouped in blocks such as 2000 for benches and 9000 for the
 * homeland, and lists the same names a second time for text conversion. FeatureManager uses the
 * values as map keys and FeatureStateGameObjectSwitcher compares them with its own.
 */
#pragma once
// The features the game opens step by step. Values without a name (a bench number above 11) are
// valid features too; save files and task rows name the named ones.
#include "platform/lang/TypeName.h"

namespace GameLogic {

enum class FeatureEnum : int {
    // Means "no feature needed": FeatureManager reports it as unlocked without looking it up, and
    // the unlock command refuses it.
    None = 0,
    EggShop = 1000,
    EggShopUpgrade = 1001,
    EggShopRefresh = 1002,
    Workbench_0 = 2000,
    Workbench_1 = 2001,
    Workbench_2 = 2002,
    Workbench_3 = 2003,
    Workbench_4 = 2004,
    Workbench_5 = 2005,
    Workbench_6 = 2006,
    Workbench_7 = 2007,
    Workbench_8 = 2008,
    Workbench_9 = 2009,
    Workbench_10 = 2010,
    Workbench_11 = 2011,
    Workbench_99 = 2099,
    // Benches are 2000 plus their number, so bench 12 is 2012 although it has no name. Numbers 0
    // to 99 end at 2099, just below this value.
    PayForWorkbench = 2100,
    SaleOffice = 3000,
    Bag = 4000,
    Task = 5000,
    Ad_MoneyBox = 6000,
    Ad_RemoveIncubateTime = 6001,
    Ad_Banner = 6002,
    Ad_Insert = 6003,
    Ad_Vehicle = 6004,
    Achievement = 8000,
    Homeland = 9000,
    Homeland_Road_1 = 9001,
    Homeland_Road_2 = 9002,
    Homeland_Road_3 = 9003,
    Homeland_Road_4 = 9004,
    Homeland_Farm_1 = 9101,
    Homeland_Farm_2 = 9102,
    Homeland_Farm_3 = 9103,
    Homeland_Building_1 = 9201,
    Homeland_Building_2 = 9202,
    Homeland_Building_3 = 9203,
    Homeland_Farmer_1 = 9301,
    Homeland_Farmer_2 = 9302,
    Homeland_Farmer_3 = 9303,
    DailyTask = 10000,
};
// Must repeat each enumerator above, so a new feature is added in both places.
HATCH_ENUM_NAMES(FeatureEnum, None, EggShop, EggShopUpgrade, EggShopRefresh, Workbench_0, Workbench_1, Workbench_2,
                 Workbench_3, Workbench_4, Workbench_5, Workbench_6, Workbench_7, Workbench_8, Workbench_9,
                 Workbench_10, Workbench_11, Workbench_99, PayForWorkbench, SaleOffice, Bag, Task, Ad_MoneyBox,
                 Ad_RemoveIncubateTime, Ad_Banner, Ad_Insert, Ad_Vehicle, Achievement, Homeland, Homeland_Road_1,
                 Homeland_Road_2, Homeland_Road_3, Homeland_Road_4, Homeland_Farm_1, Homeland_Farm_2, Homeland_Farm_3,
                 Homeland_Building_1, Homeland_Building_2, Homeland_Building_3, Homeland_Farmer_1, Homeland_Farmer_2,
                 Homeland_Farmer_3, DailyTask)

} // namespace GameLogic

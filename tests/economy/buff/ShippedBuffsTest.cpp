// Every buff the shipped homeland buildings name must be one the game can make: a misspelt kind
// would silently leave a building without its effect.
#include "EconomyTestSupport.h"

#include "config/ConfigManager.h"
#include "platform/engine/Resources.h"
#include "economy/buff/BuffFactory.h"
#include "economy/buff/Buffs.h"

#include <gtest/gtest.h>

namespace {

class ShippedBuffs : public econtest::EconomyFixture {};

TEST_F(ShippedBuffs, EveryBuildingLevelBuffIsAKnownKindWithAValue) {
    Resources::SetRoot(HATCH_ASSETS_DIR);
    const auto buildings = cfg::ConfigManager::inst().GetBuildingData();
    ASSERT_FALSE(buildings.empty());
    int checked = 0;
    for (const auto* building : buildings) {
        for (const auto& level : building->LstLevelData) {
            if (level.Buff.empty()) continue;
            SCOPED_TRACE("building " + std::to_string(building->Id) + " level " + std::to_string(level.Level) +
                         ": " + level.Buff);
            EXPECT_NE(GameLogic::BuffFactory::inst().CreateBuffByConfig(level.Buff), nullptr);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace

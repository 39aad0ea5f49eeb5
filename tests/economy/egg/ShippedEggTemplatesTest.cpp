// The shipped templates and tables together: every egg kind can be bought, hatched and spawned.
#include "EconomyTestSupport.h"

#include "config/ConfigManager.h"
#include "economy/egg/Egg.h"
#include "economy/egg/EggFactory.h"
#include "economy/egg/EggSpawner.h"
#include "economy/egg/EggSpawnerManager.h"
#include "economy/egg/SpawnEgg.h"
#include "framework/EntityManager.h"
#include "platform/engine/Physics/Collider.h"

using namespace GameLogic::Egg;

namespace {

class ShippedEggs : public econtest::EconomyFixture {};

TEST_F(ShippedEggs, EveryKindHasWorkingTemplates) {
    const auto rows = cfg::ConfigManager::inst().Tables().TbEgg().DataList();
    // An empty table would let the loop below run zero times and check nothing, so the test stops
    // here first.
    ASSERT_FALSE(rows.empty());
    for (const cfg::EggData* row : rows) {
        SCOPED_TRACE(EggKindPath("", row->Type, row->Addition));
        Egg* egg = EggFactory::CreateEgg(row->Type, row->Addition, -1);
        // ASSERT leaves the whole test, because the next lines dereference the egg; the remaining
        // rows then go unchecked.
        ASSERT_NE(egg, nullptr);
        ASSERT_NE(egg->InfoPanel(), nullptr);
        EXPECT_NE(egg->InfoPanel()->Bar(), nullptr);
        EXPECT_NE(egg->InfoPanel()->IncubationTimeText(), nullptr);
        // Searching backwards from position 0 can match nowhere else, so 0 means the price text
        // starts with "$".
        EXPECT_EQ(egg->InfoPanel()->PriceText()->text.rfind("$", 0), 0u);

        EggSpawner* spawner = egg->FinishIncubate();
        ASSERT_NE(spawner, nullptr);
        Engine::Step(0.02f);
        EXPECT_NE(spawner->EggSpawnPoint(), nullptr);
        EXPECT_NE(spawner->MaxLevelEffect(), nullptr);
        ASSERT_NE(spawner->InfoPanel(), nullptr);
        EXPECT_NE(spawner->InfoPanel()->LevelText(), nullptr);
        EXPECT_GT(spawner->MaxLevel(), 1);
        EXPECT_EQ(spawner->transform()->localScale(), Vector3(1.f));

        // The price is read from the spawner, so the egg must have finished incubating before this
        // call.
        SpawnEgg* small = EggFactory::GetSpawnEgg(row->Type, row->Addition, spawner->EggPrice(), false);
        ASSERT_NE(small, nullptr);
        EXPECT_NE(small->GetComponent<Rigidbody>(), nullptr);
        EXPECT_NE(small->GetComponent<Collider>(), nullptr);
        EXPECT_EQ(small->gameObject()->layer(), 13);
    }
    // No spawner is removed in the loop, so one per table row must be registered by now.
    EXPECT_EQ(EggSpawnerManager::inst().SpawnerHasInstance().size(), rows.size());
    // The panels' text gradients ship with the game.
    EXPECT_FALSE(Logged(LogLevel::Warning, "color is null"));
    // Nothing in the loop clears the log, so one check here covers the rows together.
    EXPECT_FALSE(Logged(LogLevel::Error, "未找到"));
}

} // namespace

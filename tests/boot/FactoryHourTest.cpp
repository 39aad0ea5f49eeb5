// A stretch of the factory benchmark's scripted hour keeps its results: the whole factory bought
// and spawning, then the player's rounds for three game minutes. What the game holds afterwards
// (component counts, the wallet, every saved record) must equal the state recorded in
// data/factory_stretch.json; HATCH_RECORD_BASELINE=1 writes that file instead.
#include "BootFixture.h"
#include "FactoryHour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace boottest {
namespace {

// The assets folder sits beside the tests in the source tree.
const std::filesystem::path kBaseline =
    std::filesystem::path(HATCH_ASSETS_DIR).parent_path() / "tests/boot/data/factory_stretch.json";

TEST_F(BootTest, AStretchOfTheScriptedHourEndsInTheRecordedState) {
    factoryhour::StartDayClock();
    const auto step = [this] { FrameAfterConsent(factoryhour::kFrame); };
    ASSERT_TRUE(factoryhour::BuildFactory(step));
    factoryhour::PlayRounds(step, 3 * 60 * 60);
    const Json now = factoryhour::Snapshot();
    if (std::getenv("HATCH_RECORD_BASELINE") != nullptr) {
        std::ofstream(kBaseline) << now.dump(1) << '\n';
        GTEST_SKIP() << "recorded " << kBaseline;
    }
    std::ifstream in(kBaseline);
    ASSERT_TRUE(in) << kBaseline;
    const Json baseline = Json::parse(in, nullptr, false);
    ASSERT_FALSE(baseline.is_discarded()) << kBaseline;
    for (const auto& [key, value] : baseline.items()) EXPECT_EQ(value, now.value(key, Json())) << key;
    for (const auto& [key, value] : now.items()) EXPECT_TRUE(baseline.contains(key)) << "new: " << key;
}

} // namespace
} // namespace boottest

// The configuration the game ships with: a repeated code would stop the deployment, and a scene
// code the game passes but the file lacks would never serve an ad.
#include "AdTestKit.h"
#include "ads/game/AdSceneName.h"

#include <fstream>
#include <set>
#include <sstream>

using namespace Ad;
using adtest::AdCoreTest;

namespace {

std::string ShippedText() {
    std::ifstream in(std::string(HATCH_ASSETS_DIR) + "/cfg/AdCfg.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The codes game code passes.
const std::vector<std::string> kGameCodes{
    AdSceneName::SCN_INSERT_GAME_EXIT, AdSceneName::SCN_VIDEO_HATCH_SKIP_TIME, AdSceneName::SCN_VIDEO_GOLD_EGG,
    AdSceneName::SCN_VIDEO_DIAMOND_SIGN, AdSceneName::SCN_VIDEO_DIAMOND_BOX, AdSceneName::SCN_VIDEO_MONEY_BOX,
    AdSceneName::SCN_VIDEO_VEHICLE_CAR, AdSceneName::SCN_BANNER, AdSceneName::SCN_VIDEO_MONEY_BOX_DOUBLE,
    AdSceneName::SCN_VIDEO_LUCK_IMPROVE};

} // namespace

TEST(AdCfgAsset, NoCodeIsRepeatedInAnyList) {
    auto cfg = AdCfg::Parse(ShippedText());
    ASSERT_TRUE(cfg);
    auto check = [](const char* list, const auto& records) {
        std::set<std::string> seen;
        for (const auto& r : records) EXPECT_TRUE(seen.insert(r.code).second) << list << ": " << r.code;
    };
    check("scenes", cfg->scenes);
    check("groups", cfg->groups);
    check("units", cfg->units);
}

TEST_F(AdCoreTest, ShippedConfigurationServesEveryGameSceneCode) {
    ASSERT_TRUE(Deploy(ShippedText()));
    for (const auto& code : kGameCodes) {
        SCOPED_TRACE(code);
        ADSceneBase* scene = ADSceneBase::FetchScene(code);
        ASSERT_NE(scene, nullptr);
        // Each scene reaches at least one built unit of its kind.
        const bool wantsVideo = code.rfind("scn_video_", 0) == 0;
        bool reaches = false;
        for (const auto& brief : scene->info()->groups)
            if (ADGroup* g = ADGroup::FetchGroup(brief.group))
                for (ADUnitBase* u : g->units())
                    reaches |= wantsVideo ? u->_type == AD_TYPE::VIDEO : u->_type != AD_TYPE::VIDEO;
        EXPECT_TRUE(reaches);
        // Rewarded scenes stay served under the ads-disabled switch; interstitial and banner do not.
        EXPECT_EQ(scene->ignorePurchase(), wantsVideo);
    }
}

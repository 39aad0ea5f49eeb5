/*
 * Follows the ad configuration from text to built objects: names become enum values, JSON becomes
 * an AdCfg, a country's entry overrides a scene, and a deployment fills the registries of units,
 * groups and scenes. The first tests call the conversion functions alone; the last two deploy a
 * configuration and look up what was built. Deployment goes in the order units, groups, scenes,
 * and a repeated code ends it at that point without undoing what is already built.
 */
#include "AdTestKit.h"

using namespace Ad;
using adtest::AdCoreTest;

TEST(AdCfgNames, ChannelAndFormatNamesIgnoreLetterCase) {
    struct Case { const char* name; AD_CHANNEL ch; };
    // An empty or unknown channel name falls back to GOOGLE, so a misspelt platform is not
    // reported as an error.
    for (const Case& c : {Case{"admob", AD_CHANNEL::GOOGLE}, Case{"", AD_CHANNEL::GOOGLE},
                          Case{"unknownnet", AD_CHANNEL::GOOGLE}, Case{"HuaWei", AD_CHANNEL::HUAWEI},
                          Case{"MAXAPPLOVIN", AD_CHANNEL::MAXAPPLOVIN}, Case{"pelicor", AD_CHANNEL::PELICOR},
                          Case{"huaweirpk", AD_CHANNEL::HUAWEIRPK}})
        EXPECT_EQ(Name2AD_CHANNEL(c.name), c.ch) << c.name;

    struct FCase { const char* name; AD_TYPE type; };
    // Formats have no such fallback: an unknown name gives NONE. The dot is part of the name, so
    // "rewardvideo" does not match "reward.video".
    for (const FCase& c : {FCase{"banner", AD_TYPE::BANNER}, FCase{"Interstitial", AD_TYPE::INTERSTITIAL},
                           FCase{"Reward.Video", AD_TYPE::VIDEO}, FCase{"native", AD_TYPE::NATIVE},
                           FCase{"native.interstitial", AD_TYPE::NATIVE_INTERSTITIAL},
                           FCase{"NATIVE.BANNER", AD_TYPE::NATIVE_BANNER}, FCase{"rewardvideo", AD_TYPE::NONE},
                           FCase{"", AD_TYPE::NONE}})
        EXPECT_EQ(Name2AD_TYPE(c.name), c.type) << c.name;
}

TEST(AdCfgCountry, FirstExactMatchReplacesGroupsAndDropsTheList) {
    // For "US" the entry "us" is passed over because country codes are compared with their case.
    // The first "US" entry then wins, and the second is never used.
    auto cfg = AdCfg::Parse(R"({"scenes":[
        {"code":"scn_a","interval":1,"ignorePurchase":0,"groups":[{"group":"g_base"}],
         "countries":[{"code":"us","groups":[{"group":"g_lower"}]},
                      {"code":"US","interval":9,"ignorePurchase":1,"groups":[{"group":"g_us1"}]},
                      {"code":"US","groups":[{"group":"g_us2"}]}]},
        {"code":"scn_b","groups":[{"group":"g_b"}],"countries":[{"code":"DE","groups":[{"group":"g_de"}]}]}]})");
    ASSERT_TRUE(cfg);
    // Changes the configuration in place, so it has to run before anything is built from it.
    CountryDiffCvt(*cfg, "US");
    const AdSceneInfo& a = cfg->scenes[0];
    EXPECT_EQ(a.code, "scn_a");
    EXPECT_FALSE(a.countries.has_value());
    ASSERT_EQ(a.groups.size(), 1u);
    EXPECT_EQ(a.groups[0].group, "g_us1");
    // The entry's 9 and 1 replace the scene's own interval of 1 and ignorePurchase of 0.
    EXPECT_EQ(a.interval, 9);
    EXPECT_EQ(a.ignorePurchase, 1);
    // No entry for the country: the scene keeps everything, its list included.
    const AdSceneInfo& b = cfg->scenes[1];
    EXPECT_EQ(b.groups[0].group, "g_b");
    EXPECT_TRUE(b.countries.has_value());
}

TEST(AdCfgParse, AbsentKeysKeepDefaultsAndBadTextIsRefused) {
    auto cfg = AdCfg::Parse(R"({"units":[{"code":"u"}]})");
    ASSERT_TRUE(cfg);
    EXPECT_TRUE(cfg->scenes.empty());
    EXPECT_EQ(cfg->units[0].weight, 0);
    EXPECT_FALSE(AdCfg::Parse("not json {"));
    // Valid JSON is refused as well when a value has the wrong type, here a number where the code
    // must be a string.
    EXPECT_FALSE(AdCfg::Parse(R"({"units":[{"code":5}]})"));
}

TEST_F(AdCoreTest, DeployBuildsOnlyNetworkFormatsAndPicksBannerGroups) {
    ASSERT_TRUE(Deploy(R"({"unitStandLoadSec":45,
        "units":[{"code":"b","unit":"id1;id2","format":"banner"},{"code":"i","format":"interstitial"},
                 {"code":"hw","platform":"huawei","format":"interstitial"},{"code":"nat","format":"native"}],
        "groups":[{"code":"g_mix","units":[{"unit":"i"},{"unit":"b"}]},
                  {"code":"g_plain","units":[{"unit":"hw"},{"unit":"nat"},{"unit":"missing"},{"unit":"i"}]}],
        "scenes":[{"code":"scn","groups":[{"group":"g_plain"}]}]})"));
    // The row of a unit that is not built can still be looked up; only the unit object is absent.
    EXPECT_NE(ADCenter::FetchUnitInfo("hw"), nullptr);
    EXPECT_EQ(ADUnitBase::FetchUnit("hw"), nullptr);
    EXPECT_EQ(ADUnitBase::FetchUnit("nat"), nullptr);
    // One banner is enough to make a BannerGroup, even when it is not first in the list.
    EXPECT_NE(dynamic_cast<BannerGroup*>(&G("g_mix")), nullptr);
    EXPECT_EQ(dynamic_cast<BannerGroup*>(&G("g_plain")), nullptr);
    // Of the four units listed only i was built. The others are dropped without failing the
    // deployment.
    ASSERT_EQ(G("g_plain").units().size(), 1u);
    EXPECT_EQ(G("g_plain").units()[0]->_code, "i");
    // The key keeps both ids in one text; deployment does not split it. The row names no platform,
    // so the channel text is "admob".
    EXPECT_EQ(U("b")._key, "id1;id2");
    EXPECT_EQ(U("b")._strCh, "admob");

    // The configured time-out replaces 60 s.
    At(10);
    U("i").Request(false, -1);
    At(55);
    // Requested at 10 with a limit of 45, the load is still in time at exactly 55 and overtime
    // only after that.
    EXPECT_FALSE(U("i").isLoadOvertime());
    At(55.5f);
    EXPECT_TRUE(U("i").isLoadOvertime());
}

TEST_F(AdCoreTest, RepeatedCodeStopsDeploymentAndKeepsWhatCameBefore) {
    struct Case { const char* name; const char* json; bool groupBuilt; bool sceneBuilt; };
    // The repeat sits in a different list in each row. A repeated unit leaves no group or scene, a
    // repeated group leaves the first g but no scene, and a repeated scene leaves everything
    // before it.
    const Case cases[] = {
        {"unit", R"({"units":[{"code":"u","format":"interstitial"},{"code":"u","format":"interstitial"}],
                     "groups":[{"code":"g","units":[{"unit":"u"}]}],"scenes":[{"code":"s","groups":[{"group":"g"}]}]})",
         false, false},
        {"group", R"({"units":[{"code":"u","format":"interstitial"}],
                      "groups":[{"code":"g","units":[{"unit":"u"}]},{"code":"g"}],"scenes":[{"code":"s"}]})",
         true, false},
        {"scene", R"({"units":[{"code":"u","format":"interstitial"}],"groups":[{"code":"g"}],
                      "scenes":[{"code":"s"},{"code":"t"},{"code":"s"}]})",
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        SetUp();
        // A failed deployment returns false but leaves a partly filled layer, which is why each
        // row starts with a reset.
        EXPECT_FALSE(Deploy(c.json));
        EXPECT_EQ(ADGroup::FetchGroup("g") != nullptr, c.groupBuilt);
        EXPECT_EQ(ADSceneBase::FetchScene("s") != nullptr, c.sceneBuilt);
    }
    // The scene case kept the scenes before the repeat.
    EXPECT_NE(ADSceneBase::FetchScene("t"), nullptr);
}

// The service layer in the booted game: remote values a person put in the data folder are fetched
// and active once Firebase is up, and the first task's start lands in the analytics file.
#include "BootFixture.h"
#include "ads/core/RmtCfg.h"
#include "ads/game/AdAgent.h"
#include "core/startup/GameProcedure.h"
#include "economy/features/FeatureManager.h"
#include "platform/lang/Json.h"
#include "platform/services/AnalyticsSink.h"
#include "platform/services/FacebookService.h"
#include "platform/services/RemoteConfigService.h"

#include <fstream>

namespace {

using boottest::BootTest;

TEST_F(BootTest, RemoteValuesAreFetchedAndTheFirstTaskIsReported) {
    std::ofstream(dataDir / RemoteConfigService::FileName) << R"({"and_Ad_Cfg_V1": "from the data folder"})";
    LoadFirstScene();
    ASSERT_TRUE(RunUntil([] { return Current<GameProcedure>(); }));
    ASSERT_TRUE(RunUntil([] { return AdAgent::inst().isInit(); }, 120));
    ASSERT_TRUE(RunUntil([] { return RmtCfg::inst().FetchRmtValue<std::string>("Ad_Cfg_V1") == "from the data folder"; }, 120));
    EXPECT_EQ(RemoteConfigService::fetchCount(), 1);
    EXPECT_EQ(FacebookService::deferredLinkFetchCount(), 1);
    // The main line starts with the task feature.
    GameLogic::FeatureManager::inst().UnlockFeature(static_cast<GameLogic::FeatureEnum>(5000));
    for (int i = 0; i < 5; ++i) Frame();

    std::ifstream in(dataDir / AnalyticsSink::FileName);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        const Json json = JsonUtil::Parse(line);
        names.push_back(json.at("name").get<std::string>());
        if (names.back() == "game_start") {
            EXPECT_EQ(json.at("params").at(0).at("key"), "game_name");
            EXPECT_EQ(json.at("params").at(1).at("key"), "game_stage");
            EXPECT_EQ(json.at("params").at(2).at("key"), "heart_time");
        }
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "game_start"), names.end()) << names.size() << " events";
}

} // namespace

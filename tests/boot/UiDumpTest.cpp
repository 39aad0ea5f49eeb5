// The headless picture of the screens through a boot: the loading bar while the scene loads,
// then the HUD built from the Game package.
#include "BootFixture.h"

#include "core/startup/GameProcedure.h"
#include "core/startup/InitProcedure.h"
#include "platform/ui/Dump.h"

#include <regex>
#include <string>
#include <vector>

namespace boottest {
namespace {

// The loading bar's value in a picture, or -1 when the picture has no loading bar.
double LoadingValue(const std::string& picture) {
    static const std::regex bar(R"(comLoadProgress \[progress\][^\n]*value=([0-9.]+)/100)");
    std::smatch m;
    return std::regex_search(picture, m, bar) ? std::stod(m[1]) : -1.0;
}

TEST_F(BootTest, ThePictureShowsTheLoadingBarAdvanceAndThenTheHud) {
    LoadFirstScene();
    Frame();
    ASSERT_NE(UIKit::DumpVisibleTree().find("PRELOAD [window]"), std::string::npos);
    ASSERT_TRUE(RunUntil([] { return Current<InitProcedure>(); }));
    std::vector<double> values;
    while (!Current<GameProcedure>() && values.size() < 600) {
        values.push_back(LoadingValue(UIKit::DumpVisibleTree()));
        FrameAfterConsent();
    }
    ASSERT_TRUE(Current<GameProcedure>());
    ASSERT_GE(values.size(), 2u);
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]) << i;
    EXPECT_GT(values.back(), values.front()) << "the bar moves while the scene loads";

    const std::string picture = UIKit::DumpVisibleTree();
    EXPECT_EQ(LoadingValue(picture), -1.0) << picture;
    const std::regex hud(R"(GAME_MAIN \[window\][^\n]*\n +GameMainFrame \[component\][\s\S]* +lstButton \[list\])");
    EXPECT_TRUE(std::regex_search(picture, hud)) << picture;
    EXPECT_NE(picture.find("comBagList [component]"), std::string::npos) << picture;
}

} // namespace
} // namespace boottest

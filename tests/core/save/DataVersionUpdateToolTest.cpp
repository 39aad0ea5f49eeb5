#include "SaveTestSupport.h"

#include "core/save/DataVersionUpdateTool.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

using namespace savetest;

namespace {

class DataVersion : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Application::SetPersistentDataPath(root_.string());
        PlayerPrefs::DeleteAll();
        DataVersionUpdateTool::_lstUpdateStructs.clear();
    }
    void Step(int number, std::function<void()> body) {
        DataVersionUpdateTool::_lstUpdateStructs.emplace_back(number, VorLabs::DelegateDef::calleeVoid(std::move(body)));
    }
    std::vector<int> ran;
};

TEST_F(DataVersion, OnlyStepsAboveTheStoredNumberRun) {
    Step(1, [&] { ran.push_back(1); });
    Step(2, [&] { ran.push_back(2); });
    PlayerPrefs::SetInt("DataUpdateVersion", 1);
    DataVersionUpdateTool::inst().DoDataUpdate();
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_EQ(PlayerPrefs::GetInt("DataUpdateVersion"), 2);
    DataVersionUpdateTool::inst().DoDataUpdate();
    EXPECT_EQ(ran, std::vector<int>{2});
}

TEST_F(DataVersion, AFailedStepIsRetriedAndTheOnesBeforeItAreNot) {
    bool fail = true;
    Step(1, [&] { ran.push_back(1); });
    Step(2, [&] {
        ran.push_back(2);
        if (fail) throw InvalidOperationException("not yet");
    });
    Step(3, [&] { ran.push_back(3); });
    EXPECT_THROW(DataVersionUpdateTool::inst().DoDataUpdate(), InvalidOperationException);
    EXPECT_EQ(PlayerPrefs::GetInt("DataUpdateVersion"), 1);
    fail = false;
    DataVersionUpdateTool::inst().DoDataUpdate();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(PlayerPrefs::GetInt("DataUpdateVersion"), 3);
}

TEST_F(DataVersion, ANewPlayerStartsAtTheLastStep) {
    DataVersionUpdateTool::inst().OnFirstLogin();
    EXPECT_TRUE(PlayerPrefs::HasKey("DataUpdateVersion"));
    EXPECT_EQ(PlayerPrefs::GetInt("DataUpdateVersion", -1), 0);
    Step(4, [&] { ran.push_back(4); });
    Step(6, [&] { ran.push_back(6); });
    DataVersionUpdateTool::inst().OnFirstLogin();
    DataVersionUpdateTool::inst().DoDataUpdate();
    EXPECT_EQ(PlayerPrefs::GetInt("DataUpdateVersion"), 6);
    EXPECT_TRUE(ran.empty());
    DataVersionUpdate1::Update();
}

} // namespace

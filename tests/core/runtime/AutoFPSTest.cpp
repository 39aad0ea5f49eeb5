#include "core/runtime/AutoFPS.h"

#include "library/Core.h"
#include "library/TimeManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

namespace {

// AutoFPS next to the library's Core (which ticks the timers), at a target of 60.
class AutoFPSTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        VorLabs::TimeManager::ClearInvoke();
        Application::SetTargetFrameRate(60);
        GameObject::Create("Core")->AddComponent<VorLabs::Core>();
        fps_ = GameObject::Create("AutoFPS")->AddComponent<AutoFPS>();
    }
    void TearDown() override {
        Engine::Reset();
        Application::ResetForTests();
    }

    // Frames of `dt` unscaled seconds for `seconds` of real time.
    static void Run(float dt, float seconds) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i)
            Engine::Step(dt);
    }

    AutoFPS* fps_ = nullptr;
};

TEST_F(AutoFPSTest, FramesAtTheTargetRateCountNoMisses) {
    Run(1.f / 60.f, 120.f);
    EXPECT_EQ(fps_->failCnt(), 0);
    EXPECT_FALSE(fps_->beCmpt());
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(AutoFPS::inst(), fps_);
}

TEST_F(AutoFPSTest, SlowFramesStepDownTo45AndTheRateComesBackAfterAMinute) {
    for (int i = 0; i < 49; ++i)
        Engine::Step(1.f / 30.f);
    EXPECT_EQ(fps_->failCnt(), 49);
    EXPECT_EQ(Application::targetFrameRate(), 60);

    Engine::Step(1.f / 30.f); // the 50th miss switches at once
    EXPECT_EQ(Application::targetFrameRate(), AutoFPS::CMPT_FPS);
    EXPECT_TRUE(fps_->beCmpt());
    EXPECT_EQ(fps_->failCnt(), 0);

    // In the compatibility state nothing is counted; after 60 s of game time MaxFPS is tried again.
    Run(1.f / 30.f, 59.f);
    EXPECT_EQ(Application::targetFrameRate(), 45);
    EXPECT_EQ(fps_->failCnt(), 0);
    Run(1.f / 30.f, 1.5f);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_FALSE(fps_->beCmpt());

    // Good frames from then on keep it there.
    Run(1.f / 60.f, 120.f);
    EXPECT_EQ(Application::targetFrameRate(), 60);
}

TEST_F(AutoFPSTest, MissesAddUpAcrossChecksAndOnlyASwitchResetsThem) {
    // One slow frame in every 30: 49 misses over about 49 seconds, with several 15 s checks.
    for (int miss = 0; miss < 49; ++miss) {
        Engine::Step(1.f / 20.f);
        Run(1.f / 60.f, 29.f / 60.f);
        Run(1.f / 60.f, 0.5f);
    }
    EXPECT_EQ(fps_->failCnt(), 49);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    Engine::Step(1.f / 20.f);
    EXPECT_EQ(Application::targetFrameRate(), 45);
}

TEST_F(AutoFPSTest, TheRestoreWaitsWhileGameTimeStandsStill) {
    Run(1.f / 30.f, 50.f / 30.f);
    ASSERT_EQ(Application::targetFrameRate(), 45);
    Time::SetTimeScale(0.f);
    Run(0.1f, 300.f);
    EXPECT_EQ(Application::targetFrameRate(), 45);
    Time::SetTimeScale(1.f);
    Run(0.1f, 60.5f);
    EXPECT_EQ(Application::targetFrameRate(), 60);
}

TEST_F(AutoFPSTest, AfterTenAutomaticSwitchesTheCompatibilityRateStays) {
    for (int cycle = 0; cycle < 10; ++cycle) {
        Run(1.f / 30.f, 50.f / 30.f);
        ASSERT_EQ(Application::targetFrameRate(), 45) << cycle;
        Run(0.5f, 61.f);
        ASSERT_EQ(Application::targetFrameRate(), 60) << cycle;
    }
    EXPECT_EQ(fps_->autoCmptCnt(), 10);
    Run(1.f / 30.f, 50.f / 30.f);
    EXPECT_EQ(Application::targetFrameRate(), 45);
    Run(0.5f, 600.f);
    EXPECT_EQ(Application::targetFrameRate(), 45);
}

TEST_F(AutoFPSTest, ADestroyedGovernorLeavesNoPendingReturn) {
    Run(1.f / 30.f, 50.f / 30.f);
    ASSERT_EQ(Application::targetFrameRate(), 45);
    Object::Destroy(fps_->gameObject());
    Engine::Step(0.1f);
    EXPECT_EQ(AutoFPS::inst(), nullptr);
    Run(0.5f, 61.f);
    EXPECT_EQ(Application::targetFrameRate(), 45);
}

} // namespace

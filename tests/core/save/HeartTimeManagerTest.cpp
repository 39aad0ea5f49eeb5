/*
 * Drives HeartTimeManager by hand-fed frame times, by whole engine steps and by files planted
 * before Init, and checks the count it keeps and saves. The manager is one object per process, so
 * a test that needs a fresh run forks a child, and the cases in the first test build on each
 * other's count. Saving goes through SaveManager, so the expected files are its envelopes.
 */
#include "SaveTestSupport.h"

#include "core/save/HeartTimeManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace savetest;

namespace {

class HeartTime : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Engine::Reset();
    }
};

TEST_F(HeartTime, CountsAtMostOneSecondPerFrame) {
    struct Case {
        const char* name;
        std::vector<float> frames;
        std::vector<int> counts; // after each frame
        float timerLeft;
    };
    // A frame adds its whole length to the timer but takes out at most one second. So 5.5 s counts
    // 1 and leaves 4.5, the next four small frames each take one more, and the sixth finds 5.5 +
    // 0.05 - 5 = 0.55, too little to count.
    const Case cases[] = {
        {"frames of 0.3 s", {0.3f, 0.3f, 0.3f, 0.3f}, {0, 0, 0, 1}, 0.2f},
        {"one frame of 5.5 s", {5.5f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f}, {1, 2, 3, 4, 5, 5}, 0.55f},
    };
    // One manager per process: each case continues from the last one's count.
    auto& m = HeartTimeManager::inst();
    int base = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float timer0 = m.Timer();
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            m.Advance(c.frames[i]);
            EXPECT_EQ(m.HeartTime(), base + c.counts[i]) << "frame " << i;
        }
        EXPECT_NEAR(m.Timer(), timer0 + c.timerLeft, 1e-4);
        // The base is read before the timer is emptied, and the negative advance only cancels the
        // remainder.
        base = m.HeartTime();
        m.Advance(-m.Timer()); // start the next case with an empty timer
    }
}

TEST_F(HeartTime, RunsOnUnscaledFramesAndSavesWithinThePass) {
    auto& m = HeartTimeManager::inst();
    m.Init();
    EXPECT_EQ(m.HeartTime(), 0);
    EXPECT_TRUE(Logged(LogLevel::Warning, "not found"));
    Time::SetTimeScale(0.f);
    // Five steps of 0.5 s make 2.5 s, so two whole seconds count although the time scale is 0.
    for (int i = 0; i < 5; ++i) Engine::Step(0.5f);
    EXPECT_EQ(m.HeartTime(), 2);
    EXPECT_NEAR(m.CurGameTime(), 2.5f, 1e-5);
    EXPECT_TRUE(m.IsDirty());

    SaveManager::Save();
    SaveManager::WaitForSave();
    EXPECT_FALSE(m.IsDirty());
    SaveEnvelope e;
    ASSERT_TRUE(SaveManager::TryParseEnvelope(ReadFile(File("HeartTimeData")), e));
    EXPECT_EQ(e.SaveDataJson, R"({"heartTime":2,"FileName":"HeartTimeData"})");
}

TEST_F(HeartTime, TheCountCarriesAcrossRuns) {
    // The first run is a child process that plays 3.5 s and quits in order.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        HeartTimeManager::inst().Init();
        for (int i = 0; i < 7; ++i) Engine::Step(0.5f);
        Application::RunQuitting();
        // _exit keeps the child from running the parent's test teardown. The exit status carries
        // the count, which works only for small values such as 3.
        _exit(HeartTimeManager::inst().HeartTime());
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);

    auto& m = HeartTimeManager::inst();
    m.Init();
    EXPECT_EQ(m.HeartTime(), 3);
    // A full second gives 4 whether or not the child's half second was kept.
    Engine::Step(1.f);
    EXPECT_EQ(m.HeartTime(), 4);
}

TEST_F(HeartTime, AnOlderBareFileIsReadAndRewritten) {
    Put("HeartTimeData", R"({"heartTime":41})");
    HeartTimeManager::inst().Init();
    EXPECT_EQ(HeartTimeManager::inst().HeartTime(), 41);
    // The old text is wrapped as it stood, so no FileName appears in it.
    EXPECT_EQ(ReadFile(File("HeartTimeData")), Envelope(1, R"({"heartTime":41})"));
}

TEST_F(HeartTime, ACountAtTheTopOfItsRangeStaysThere) {
    Put("HeartTimeData", Envelope(1, R"({"heartTime":2147483647})"));
    HeartTimeManager& m = HeartTimeManager::inst();
    m.Init();
    // 2147483647 is the largest int, so one more count would overflow.
    m.Advance(1.f);
    m.Advance(1.f);
    EXPECT_EQ(m.HeartTime(), 2147483647);
}

} // namespace

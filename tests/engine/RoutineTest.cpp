/*
 * Runs coroutines on a component and checks in which frame, and where in that frame, they go on.
 * The coroutines of Host write events with the current frame number to the shared event log, and
 * its LateUpdate adds a marker to place them against. The fixture makes a Host for each test; a
 * test starts a coroutine, steps the engine frame by frame and compares what the log gained. The
 * later tests cover how routines end: by being stopped, by losing their host or by throwing.
 */
#include "EngineTestSupport.h"

namespace {

using Strings = std::vector<std::string>;

class Host : public MonoBehaviour {
public:
    // The body runs inside StartCoroutine up to its first wait, so "begin" is logged before any
    // frame is stepped. The tag is taken by value because the coroutine outlives the call; a
    // reference to the caller's temporary would dangle after the wait.
    Coroutine Seconds(float s, std::string tag) {
        Events().push_back(tag + " begin");
        co_await WaitForSeconds{s};
        Events().push_back(tag + " end " + std::to_string(Time::frameCount()));
    }
    Coroutine Realtime(float s) {
        co_await WaitForSecondsRealtime{s};
        Events().push_back("real end " + std::to_string(Time::frameCount()));
    }
    Coroutine Frames() {
        // Awaiting nullptr waits one frame, just as NextFrame does.
        co_await nullptr;
        Events().push_back("frame " + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        Events().push_back("frame " + std::to_string(Time::frameCount()));
        co_await WaitForEndOfFrame{};
        Events().push_back("end of frame " + std::to_string(Time::frameCount()));
    }
    // The flag is read through the pointer at each check, so the caller's bool has to live as long
    // as the routine waits.
    Coroutine Until(bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        Events().push_back("until " + std::to_string(Time::frameCount()));
        co_await WaitWhile{[flag] { return *flag; }};
        Events().push_back("while " + std::to_string(Time::frameCount()));
    }
    Coroutine Child() {
        co_await NextFrame{};
        Events().push_back("child " + std::to_string(Time::frameCount()));
    }
    Coroutine Parent() {
        co_await Child();
        Events().push_back("parent " + std::to_string(Time::frameCount()));
        co_await Instant();
        Events().push_back("after instant " + std::to_string(Time::frameCount()));
    }
    Coroutine Instant() {
        Events().push_back("instant");
        // Without a co_ keyword this would be a plain function with no return value; co_return
        // makes it a coroutine that ends without waiting.
        co_return;
    }
    Coroutine Forever() {
        // The guard lives in the coroutine's frame, so its destructor logs when that frame is
        // destroyed. This tells a routine that was really freed from one that is merely no longer
        // resumed.
        struct Guard { ~Guard() { Events().push_back("frame freed"); } } guard;
        while (true) co_await NextFrame{};
    }
    Coroutine DestroysItsHost() {
        GameObject* self = gameObject();
        Events().push_back("before");
        // This ends the life of the component the coroutine belongs to. The lines after it use no
        // member of Host, and the object was fetched beforehand for the same reason.
        Object::DestroyImmediate(self);
        co_await NextFrame{};
        Events().push_back("never");
    }
    Coroutine Throws() {
        // The wait puts the throw into a later frame, so the exception meets the engine's frame
        // loop and not the caller of StartCoroutine.
        co_await NextFrame{};
        throw InvalidOperationException("routine failed");
    }
    void LateUpdate() override { Events().push_back("late " + std::to_string(Time::frameCount())); }
};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    // The events other than the late-update markers.
    Strings Routine() {
        Strings out;
        // Take() empties the log as it returns it, so a call sees just the events since the last
        // one. rfind with position 0 tests whether the text starts with "late".
        for (const std::string& e : Take())
            if (e.rfind("late", 0) != 0) out.push_back(e);
        return out;
    }
    Host* host = nullptr;
};

TEST_F(RoutineTest, WaitForSecondsFollowsGameTimeAndStopsAtScaleZero) {
    host->StartCoroutine(host->Seconds(0.5f, "a"));
    EXPECT_EQ(Routine(), (Strings{"a begin"}));
    for (int i = 0; i < 4; ++i) Engine::Step(0.1f);
    Time::SetTimeScale(0.f);
    for (int i = 0; i < 10; ++i) Engine::Step(0.1f);
    EXPECT_EQ(Routine(), Strings{});
    Time::SetTimeScale(1.f);
    Engine::Step(0.1f);
    // Four frames bring 0.4 s of game time, ten more at scale 0 add nothing, and the next one
    // reaches 0.5 s: 4 + 10 + 1 = frame 15.
    EXPECT_EQ(Routine(), (Strings{"a end 15"}));
}

TEST_F(RoutineTest, RealtimeWaitsIgnoreTheTimeScale) {
    Time::SetTimeScale(0.f);
    host->StartCoroutine(host->Realtime(0.25f));
    for (int i = 0; i < 3; ++i) Engine::Step(0.1f);
    // The real time passed is 0.1, 0.2 and 0.3 s, so 0.25 s is first reached in frame 3.
    EXPECT_EQ(Routine(), (Strings{"real end 3"}));
}

TEST_F(RoutineTest, FrameWaitsResumeAfterUpdatesOrAtTheEndOfTheFrame) {
    host->StartCoroutine(host->Frames());
    for (int i = 0; i < 3; ++i) Engine::Step(0.f);
    // The late markers are kept here because they show the place in the frame: frame waits resume
    // before LateUpdate, the end-of-frame wait after it and still within frame 2.
    EXPECT_EQ(Take(), (Strings{"frame 1", "late 1", "frame 2", "late 2", "end of frame 2", "late 3"}));
}

TEST_F(RoutineTest, ConditionsAreCheckedEachFrame) {
    bool flag = false;
    host->StartCoroutine(host->Until(&flag));
    Engine::Step(0.f);
    flag = true;
    Engine::Step(0.f);
    Engine::Step(0.f);
    flag = false;
    Engine::Step(0.f);
    // The flag is false in frame 1 and true in frame 2, which ends WaitUntil. WaitWhile then holds
    // through frame 3 and lets go in frame 4, the first with the flag false again.
    EXPECT_EQ(Routine(), (Strings{"until 2", "while 4"}));
}

TEST_F(RoutineTest, AwaitingAnotherRoutine) {
    host->StartCoroutine(host->Parent());
    Engine::Step(0.f);
    // A finished child hands over to its parent in the same frame, and a child without waits costs
    // no frame at all, so everything here happens in frame 1.
    EXPECT_EQ(Routine(), (Strings{"child 1", "parent 1", "instant", "after instant 1"}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirHost) {
    struct Case {
        const char* what;
        std::function<void(Host*, CoroutineHandle)> act;
        bool stops;
    };
    const std::vector<Case> cases = {
        {"stopped by handle", [](Host* h, CoroutineHandle c) { h->StopCoroutine(c); }, true},
        {"all stopped", [](Host* h, CoroutineHandle) { h->StopAllCoroutines(); }, true},
        {"object deactivated", [](Host* h, CoroutineHandle) { h->gameObject()->SetActive(false); }, true},
        {"host destroyed", [](Host* h, CoroutineHandle) { Object::Destroy(h); }, true},
        {"component disabled", [](Host* h, CoroutineHandle) { h->SetEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Reset();
        // The disabled-component case leaves its routine running, and its guard can still write
        // when the engine is reset. Clearing after the reset keeps that out of the next case.
        Events().clear();
        Host* h = GameObject::Create("Host")->AddComponent<Host>();
        CoroutineHandle handle = h->StartCoroutine(h->Forever());
        Engine::Step(0.f);
        EXPECT_TRUE(handle.IsRunning());
        c.act(h, handle);
        // A routine that is still alive is resumed by this frame, and a Destroy asked for above
        // has had a frame to take effect.
        Engine::Step(0.f);
        EXPECT_EQ(handle.IsRunning(), !c.stops);
        EXPECT_EQ(Routine(), c.stops ? Strings{"frame freed"} : Strings{});
    }
    Engine::Reset();
    Events().clear();
    Host* h = GameObject::Create("Host")->AddComponent<Host>();
    h->StartCoroutine("named", h->Forever());
    h->StopCoroutine("named");
    // No frame is stepped in between: StopCoroutine itself frees the coroutine's frame.
    EXPECT_EQ(Routine(), Strings{"frame freed"});
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnHostEndsAtItsNextWait) {
    Ref<Host> h = host;
    CoroutineHandle c = host->StartCoroutine(host->DestroysItsHost());
    // The host is already gone when StartCoroutine returns. The Ref notices this, while the
    // fixture's raw pointer must not be used any more.
    EXPECT_FALSE(h);
    EXPECT_FALSE(c.IsRunning());
    Engine::Step(0.f);
    EXPECT_EQ(Routine(), Strings{"before"});
}

TEST_F(RoutineTest, InactiveHostsRefuseAndFailuresAreLogged) {
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->StartCoroutine(host->Forever()));
    EXPECT_EQ(logged.size(), 1u);
    host->gameObject()->SetActive(true);
    host->StartCoroutine(host->Throws());
    Engine::Step(0.f);
    ASSERT_EQ(logged.size(), 2u);
    // Entry 0 is the refused start, so the failure is entry 1. It has to name both the exception
    // text and the object the routine ran on.
    EXPECT_NE(logged[1].find("routine failed"), std::string::npos);
    EXPECT_NE(logged[1].find("'Host'"), std::string::npos);
}

} // namespace

/*
 * Checks how AsyncABLoader shares, queues, retries and reports bundle loads. The fixture writes
 * encoded bundles below StreamingAssets and counts reads in a hook, so a test can tell one shared
 * read from several. Heard notes which waiter was called, with what path and bundle, in call
 * order. An asynchronous test makes its requests, steps frames until the expected number of
 * answers is in, and then compares order, read count and the loader's static state through Idle.
 */
#include "AssetTestSupport.h"

#include "library/AssetFileUtil.h"
#include "library/AsyncABLoader.h"

using VorLabs::AssetFileUtil;
using VorLabs::AsyncABLoader;
using VorLabs::DelegateDef;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Collects the answers of several waiters in one place. The two vectors grow together, so
// bundles[i] belongs to who[i]. Waiters hold a pointer to this object, which therefore has to stay
// in place until the last of them has been called.
struct Heard {
    std::vector<std::string> who;
    std::vector<std::shared_ptr<AssetBundle>> bundles;

    AsyncABLoader::calleeStrAB2Void Waiter(const std::string& name) {
        return AsyncABLoader::calleeStrAB2Void([this, name](const std::string& path, const std::shared_ptr<AssetBundle>& ab) {
            who.push_back(name + "@" + path);
            bundles.push_back(ab);
        });
    }
};

} // namespace

class AsyncABLoaderTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        SpawnCore();
        // Counts every read of a bundle's bytes (reads ask for decryption, so they pass the hook).
        AssetFileUtil::b2bSer = DelegateDef::calleeBytes2Bytes([this](const Bytes& b) {
            ++reads;
            // The bytes go back unchanged, so Bundle can write its files without encrypting them.
            return b;
        });
    }
    void Bundle(const std::string& path, const std::string& name) {
        Write(streaming() / path, AssetBundle::Encode(name, {{"main", B("content of " + name)}}));
    }
    // Looks at the running count, the loaders by path and the queue together. A slot that was not
    // given back shows as a count above 0 even when the waiters have all been answered.
    static bool Idle() {
        return AsyncABLoader::_cntLoading == 0 && AsyncABLoader::_dictLoaders.empty() && AsyncABLoader::_lstWait4Loading.empty();
    }
    int reads = 0;
};

TEST_F(AsyncABLoaderTest, RequestsForOnePathShareOneReadAndHearInOrder) {
    Bundle("ui/main", "main");
    Heard heard;
    AsyncABLoader::Load("ui/main", heard.Waiter("a"), false);
    AsyncABLoader::Load("ui/main", heard.Waiter("b"), false);
    AsyncABLoader::Load("ui/main", heard.Waiter("c"), false);
    EXPECT_TRUE(heard.who.empty()); // the decode finishes on a later frame
    ASSERT_TRUE(StepUntil([&] { return heard.who.size() == 3; }));
    EXPECT_EQ(heard.who, (std::vector<std::string>{"a@ui/main", "b@ui/main", "c@ui/main"}));
    ASSERT_NE(heard.bundles[0], nullptr);
    EXPECT_EQ(heard.bundles[0]->name(), "main");
    EXPECT_EQ(*heard.bundles[0]->LoadAsset("main"), B("content of main"));
    // Compares pointers: the waiters share one bundle object, not equal copies.
    EXPECT_EQ(heard.bundles[1], heard.bundles[0]);
    EXPECT_EQ(heard.bundles[2], heard.bundles[0]);
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(Idle());
}

TEST_F(AsyncABLoaderTest, OnAndroidTheBytesComeThroughThePoolAndStillOneRead) {
    Application::SetPlatform(RuntimePlatform::Android);
    // On Android the bytes come through LoaderCluster, which needs a host to run its requests.
    SpawnPoolHost();
    Bundle("ui/main", "main");
    Heard heard;
    for (const char* who : {"a", "b", "c"}) AsyncABLoader::Load("ui/main", heard.Waiter(who), false);
    EXPECT_EQ(reads, 0); // the bytes have not arrived yet
    ASSERT_TRUE(StepUntil([&] { return heard.who.size() == 3; }));
    EXPECT_EQ(heard.who, (std::vector<std::string>{"a@ui/main", "b@ui/main", "c@ui/main"}));
    EXPECT_NE(heard.bundles[0], nullptr);
    EXPECT_EQ(reads, 1);
}

TEST_F(AsyncABLoaderTest, AtMostTwoBundlesLoadAtOnce) {
    Bundle("p1", "p1");
    Bundle("p2", "p2");
    Bundle("p3", "p3");
    Heard heard;
    AsyncABLoader::Load("p1", heard.Waiter("x"), false);
    AsyncABLoader::Load("p2", heard.Waiter("x"), false);
    AsyncABLoader::Load("p3", heard.Waiter("x"), false);
    // p1 and p2 take the two slots and are read inside Load, before any frame; p3 has only its
    // place in the queue.
    EXPECT_EQ(AsyncABLoader::_cntLoading, 2);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(AsyncABLoader::_lstWait4Loading, (std::vector<std::string>{"p3"}));
    // One frame completes both decodes, and the slots they free let p3 start within that same
    // frame.
    Engine::Step(0.016f);
    EXPECT_EQ(heard.who, (std::vector<std::string>{"x@p1", "x@p2"}));
    EXPECT_EQ(reads, 3); // the third began when the first finished
    EXPECT_LE(AsyncABLoader::_cntLoading, 2);
    ASSERT_TRUE(StepUntil([&] { return heard.who.size() == 3; }));
    EXPECT_TRUE(Idle());
}

// Both waiters hang on one load: 1 first attempt plus 3 retries make 4 reads, with one report for
// the path and a null bundle for each waiter.
TEST_F(AsyncABLoaderTest, AFailedDecodeIsRetriedThreeTimesThenReported) {
    Write(streaming() / "broken", B("not a bundle"));
    std::vector<std::string> reported;
    AsyncABLoader::AnalysticError = Action<const std::string&>([&](const std::string& p) { reported.push_back(p); });
    Heard heard;
    AsyncABLoader::Load("broken", heard.Waiter("a"), false);
    AsyncABLoader::Load("broken", heard.Waiter("b"), false);
    ASSERT_TRUE(StepUntil([&] { return heard.who.size() == 2; }));
    EXPECT_EQ(reads, 4); // every attempt reads the file anew
    EXPECT_EQ(reported, (std::vector<std::string>{"broken"}));
    EXPECT_EQ(heard.bundles, (std::vector<std::shared_ptr<AssetBundle>>{nullptr, nullptr}));
    EXPECT_TRUE(Idle());
}

// No frame is stepped here, so each answer must come before its Load returns. The reads are 1 for
// "good", 1 for "broken" since it is not retried, and 0 for "missing".
TEST_F(AsyncABLoaderTest, ASynchronousDecodeAnswersAtOnceWithoutRetry) {
    Bundle("good", "good");
    Write(streaming() / "broken", B("not a bundle"));
    Heard heard;
    AsyncABLoader::Load("good", heard.Waiter("g"), true);
    AsyncABLoader::Load("broken", heard.Waiter("b"), true);
    AsyncABLoader::Load("missing", heard.Waiter("m"), true);
    EXPECT_EQ(heard.who, (std::vector<std::string>{"g@good", "b@broken", "m@missing"}));
    EXPECT_NE(heard.bundles[0], nullptr);
    EXPECT_EQ(heard.bundles[1], nullptr);
    EXPECT_EQ(heard.bundles[2], nullptr);
    EXPECT_EQ(reads, 2); // the missing file was never read
    EXPECT_TRUE(Idle());
}

// The second request asks for a synchronous decode, but the path is already loading, so it joins
// that load and hears after the first waiter, one frame later.
TEST_F(AsyncABLoaderTest, ASyncRequestJoiningAnAsyncDecodeDoesNotChangeIt) {
    Bundle("ui", "ui");
    Heard heard;
    AsyncABLoader::Load("ui", heard.Waiter("async"), false);
    AsyncABLoader::Load("ui", heard.Waiter("sync"), true);
    EXPECT_TRUE(heard.who.empty());
    Engine::Step(0.016f);
    EXPECT_EQ(heard.who, (std::vector<std::string>{"async@ui", "sync@ui"}));
    EXPECT_EQ(reads, 1);
}

TEST_F(AsyncABLoaderTest, AMissingBundleGivesNothingAfterItsAttempts) {
    std::vector<std::string> reported;
    AsyncABLoader::AnalysticError = Action<const std::string&>([&](const std::string& p) { reported.push_back(p); });
    Heard heard;
    AsyncABLoader::Load("none", heard.Waiter("a"), false);
    // The missing file goes through the failure path too: one null answer and one report, however
    // many attempts came before.
    ASSERT_TRUE(StepUntil([&] { return heard.who.size() == 1; }));
    EXPECT_EQ(heard.bundles[0], nullptr);
    EXPECT_EQ(reported, (std::vector<std::string>{"none"}));
    EXPECT_TRUE(Idle());
}

// A waiter that throws is logged; the others hear, and the slot is freed for the next bundle.
TEST_F(AsyncABLoaderTest, AThrowingWaiterNeitherSilencesOthersNorHoldsTheSlot) {
    for (const char* p : {"p1", "p2", "p3"}) Bundle(p, p);
    Heard heard;
    const auto thrower = AsyncABLoader::calleeStrAB2Void([](const std::string&, const std::shared_ptr<AssetBundle>&) {
        throw InvalidOperationException("boom");
    });
    AsyncABLoader::Load("p1", thrower, false);
    AsyncABLoader::Load("p1", heard.Waiter("after"), false);
    AsyncABLoader::Load("p2", thrower, false);
    AsyncABLoader::Load("p3", heard.Waiter("third"), false);
    // Four requests were made, but the two throwing waiters record nothing, so two entries are the
    // full count. "third" can only be heard if p1 or p2 gave its slot back in spite of the throw.
    ASSERT_TRUE(StepUntil([&] { return heard.who.size() == 2; }));
    EXPECT_EQ(heard.who, (std::vector<std::string>{"after@p1", "third@p3"}));
    EXPECT_TRUE(Idle());
    // One line at least for each throw, on p1 and on p2.
    EXPECT_GE(CountLoggedAtLeast(LogLevel::Error), 2);
}

// A waiter that asks for the same bundle again is served by a fresh load.
TEST_F(AsyncABLoaderTest, ARequestFromInsideACompletionIsServed) {
    Bundle("ui", "ui");
    Heard heard;
    AsyncABLoader::Load("ui", AsyncABLoader::calleeStrAB2Void([&](const std::string& p, const std::shared_ptr<AssetBundle>&) {
                            AsyncABLoader::Load(p, heard.Waiter("inner"), false);
                        }),
                        false);
    // The outer waiter records nothing, so the single entry is the inner one.
    ASSERT_TRUE(StepUntil([&] { return heard.who.size() == 1; }));
    EXPECT_EQ(heard.who[0], "inner@ui");
    EXPECT_NE(heard.bundles[0], nullptr);
    // Two reads show that the inner request did not attach itself to the load that was just
    // finishing.
    EXPECT_EQ(reads, 2);
    EXPECT_TRUE(Idle());
}

// A read that fails (here the hook throws) counts as no bytes: retried, then nothing, slot freed.
TEST_F(AsyncABLoaderTest, AFailedReadDoesNotHoldTheLoader) {
    Bundle("ui", "ui");
    // Replaces the counting hook from SetUp. The return type is spelled out because a lambda that
    // only throws would be deduced as returning void.
    AssetFileUtil::b2bSer = DelegateDef::calleeBytes2Bytes([this](const Bytes&) -> Bytes {
        ++reads;
        throw FormatException("bad padding");
    });
    Heard heard;
    AsyncABLoader::Load("ui", heard.Waiter("async"), false);
    // No file is written for ui2, so it fails as missing while ui fails in the hook. Together they
    // cover both ways to end up without bytes.
    AsyncABLoader::Load("ui2", heard.Waiter("never"), false);
    Bundle("ui3", "ui3");
    AsyncABLoader::Load("ui3", heard.Waiter("sync"), true);
    // Waits for all three answers without checking their order, as the synchronous request is
    // mixed with two that are retried.
    ASSERT_TRUE(StepUntil([&] { return heard.who.size() == 3; }));
    for (const auto& b : heard.bundles) EXPECT_EQ(b, nullptr);
    EXPECT_TRUE(Idle());
}

// Reads (through the pool on Android) and decodes both run on hosts kept across scene loads.
TEST_F(AsyncABLoaderTest, ALoadGoesOnAcrossASceneChange) {
    Application::SetPlatform(RuntimePlatform::Android);
    SpawnPoolHost();
    Write(dir / "assets" / "Scenes" / "Game.json", B(R"({"objects": []})"));
    Bundle("ui", "ui");
    Heard heard;
    AsyncABLoader::Load("ui", heard.Waiter("a"), false);
    // Asked for before any frame has passed, so the load is still under way when the scene
    // changes.
    SceneManager::LoadScene("Game");
    ASSERT_TRUE(StepUntil([&] { return heard.who.size() == 1; }));
    EXPECT_NE(heard.bundles[0], nullptr);
}

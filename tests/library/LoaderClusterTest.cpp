/*
 * Runs LoaderCluster against a local HTTP server and checks sharing, the limit of two running
 * requests, cancelling, restarts, file access, headers, progress and failures. The server answers
 * on its own threads, while the waiters are called as StepUntil steps frames. Its /gate/ and
 * /half/ routes hold an answer back until Open is called, which gives a test time to inspect the
 * pool in the middle of a request. Hit counts tell how often a URL was really fetched, and Calls
 * tells who heard what. The pool needs a host from Init before it can run requests.
 */
#include "AssetTestSupport.h"
#include "HttpTestServer.h"

#include "library/LoaderCluster.h"

using VorLabs::DelegateDef;
using VorLabs::LoaderCluster;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Remembers what each named waiter got, in call order.
struct Calls {
    std::vector<std::string> who;
    std::vector<std::optional<std::string>> got;

    DelegateDef::calleeBytes2Void Waiter(const std::string& name) {
        // The delegate points at this Calls object, which has to outlive the requests it waits on.
        return DelegateDef::calleeBytes2Void([this, name](const Bytes* b) {
            who.push_back(name);
            // A null pointer means failure and becomes nullopt; an empty body becomes an empty
            // string, so the two stay apart.
            got.push_back(b ? std::optional<std::string>(std::string(b->begin(), b->end())) : std::nullopt);
        });
    }
};

} // namespace

class LoaderClusterTest : public AssetTest {
protected:
    LoaderCluster& pool() { return LoaderCluster::inst(); }
    // As a member it is running before SetUp and is stopped only after TearDown has reset the
    // engine. Each test gets a new server, so hit counts start at 0.
    HttpTestServer server;
};

TEST_F(LoaderClusterTest, TwoWaitersOnOneUrlShareOneGetInRequestOrder) {
    SpawnPoolHost();
    Calls calls;
    // Kept in a variable because the pool recognises a repeated waiter by its delegate; a second
    // calls.Waiter("first") would make a new one.
    const auto first = calls.Waiter("first");
    pool().Load(server.Url("/ok/a"), first);
    pool().Load(server.Url("/ok/a"), calls.Waiter("second"));
    pool().Load(server.Url("/ok/a"), first); // the same waiter again: called once
    EXPECT_TRUE(calls.who.empty());
    ASSERT_TRUE(StepUntil([&] { return calls.who.size() == 2; }));
    EXPECT_EQ(calls.who, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(calls.got[0], std::optional<std::string>("body:/ok/a"));
    EXPECT_EQ(calls.got[1], calls.got[0]);
    EXPECT_EQ(server.Hits("/ok/a"), 1);
    // One more frame would bring a late second call to light.
    Engine::Step(0.016f);
    EXPECT_EQ(calls.who.size(), 2u);
    EXPECT_EQ(pool().busyCount(), 0);
}

TEST_F(LoaderClusterTest, AUrlWaiterHearsItsUrl) {
    SpawnPoolHost();
    std::string heard;
    std::optional<std::string> got;
    pool().Load(server.Url("/ok/u"), DelegateDef::calleeStrBytes2Void([&](const std::string& url, const Bytes* b) {
                    heard = url;
                    got = b ? std::optional<std::string>(std::string(b->begin(), b->end())) : std::nullopt;
                }));
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, server.Url("/ok/u"));
    EXPECT_EQ(got, std::optional<std::string>("body:/ok/u"));
}

// Asked again while its request runs, a URL is not fetched a second time: the new waiter joins.
TEST_F(LoaderClusterTest, ASecondRequestForAUrlInFlightJoinsIt) {
    SpawnPoolHost();
    Calls calls;
    pool().Load(server.Url("/gate/a"), calls.Waiter("first"));
    // Waits until the server has seen the request, so the second Load certainly meets one in
    // flight.
    ASSERT_TRUE(StepUntil([&] { return server.Hits("/gate/a") == 1; }));
    pool().Load(server.Url("/gate/a"), calls.Waiter("second"));
    // The second request has joined the running one and is not queued as a URL of its own.
    EXPECT_TRUE(pool().pendingUrls().empty());
    server.Open("/gate/a");
    ASSERT_TRUE(StepUntil([&] { return calls.who.size() == 2; }));
    // Gives a mistaken second fetch or a repeated call 20 frames in which to appear.
    for (int i = 0; i < 20; ++i) Engine::Step(0.016f);
    EXPECT_EQ(calls.who, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(server.Hits("/gate/a"), 1);
    EXPECT_EQ(pool().busyCount(), 0);
}

TEST_F(LoaderClusterTest, AtMostTwoRequestsRunAndTheThirdReusesAFreedLoader) {
    SpawnPoolHost();
    Calls calls;
    pool().Load(server.Url("/gate/1"), calls.Waiter("1"));
    pool().Load(server.Url("/gate/2"), calls.Waiter("2"));
    pool().Load(server.Url("/gate/3"), calls.Waiter("3"));
    // Both slots are taken inside Load, before any frame has passed.
    EXPECT_EQ(pool().busyCount(), 2);
    EXPECT_EQ(pool().pendingUrls(), (std::vector<std::string>{server.Url("/gate/3")}));
    ASSERT_TRUE(StepUntil([&] { return server.TotalHits() == 2; }));
    // The third URL has not reached the server; it waits in the queue until a loader is free.
    EXPECT_EQ(server.Hits("/gate/3"), 0);

    server.Open("/gate/1");
    ASSERT_TRUE(StepUntil([&] { return calls.who.size() == 1; }));
    EXPECT_EQ(calls.who[0], "1");
    EXPECT_EQ(pool().busyCount(), 2); // the third started at once
    EXPECT_EQ(pool().idleCount(), 0); // on the loader that finished: no third loader was made
    server.Open("/gate/2");
    server.Open("/gate/3");
    ASSERT_TRUE(StepUntil([&] { return calls.who.size() == 3; }));
    // Busy and idle loaders together are all the pool has made: still 2 after three requests.
    EXPECT_EQ(pool().busyCount() + pool().idleCount(), 2);
}

TEST_F(LoaderClusterTest, CancelledWaitersAreNotCalled) {
    SpawnPoolHost();
    Calls calls;
    const auto pendingWaiter = calls.Waiter("pending");
    const auto runningWaiter = calls.Waiter("running");
    // The first two requests fill both slots, which keeps the third one pending so that it can be
    // cancelled before it is sent.
    pool().Load(server.Url("/gate/1"), calls.Waiter("busy1"));
    pool().Load(server.Url("/gate/2"), runningWaiter);
    pool().Load(server.Url("/ok/3"), pendingWaiter);
    pool().Cancel(server.Url("/ok/3"), pendingWaiter);
    EXPECT_TRUE(pool().pendingUrls().empty());
    // Cancelling a running request takes away the waiter, not the request.
    pool().Cancel(server.Url("/gate/2"), runningWaiter);
    server.Open("/gate/1");
    server.Open("/gate/2");
    // Waits on the pool instead of on calls, since a cancelled waiter gives no sign of the end.
    ASSERT_TRUE(StepUntil([&] { return pool().busyCount() == 0; }));
    EXPECT_EQ(calls.who, (std::vector<std::string>{"busy1"}));
    EXPECT_EQ(server.Hits("/ok/3"), 0);
    EXPECT_EQ(server.Hits("/gate/2"), 1); // the running request went on
}

TEST_F(LoaderClusterTest, UnfinishedRequestsAreRestartedThreeTimes) {
    SpawnPoolHost();
    // The hits include the first attempt: 1 plus 3 restarts make 4. For /drop/3/x the server
    // closes connections 1 to 3 and answers the fourth; for /drop/9/y it would have to be asked
    // ten times. A 404 is a finished answer, so one hit is enough.
    const struct {
        std::string path;
        int hits;
        std::optional<std::string> got;
    } cases[] = {
        {"/drop/3/x", 4, "body:/drop/3/x"},        // fourth attempt succeeds
        {"/drop/9/y", 4, std::nullopt},            // four attempts, then nothing
        {"/missing/z", 1, std::nullopt},           // an answered error is not retried
    };
    for (const auto& c : cases) {
        Calls calls;
        pool().Load(server.Url(c.path), calls.Waiter("w"));
        ASSERT_TRUE(StepUntil([&] { return calls.who.size() == 1; })) << c.path;
        EXPECT_EQ(calls.got[0], c.got) << c.path;
        EXPECT_EQ(server.Hits(c.path), c.hits) << c.path;
        EXPECT_EQ(pool().busyCount(), 0) << c.path;
    }
}

TEST_F(LoaderClusterTest, FileUrlsAndPlainPathsAreRead) {
    SpawnPoolHost();
    Write(dir / "with space" / "f.txt", B("local"));
    Calls calls;
    // In a file URL "%20" stands for the space in the directory name; the plain path below is used
    // as it is written.
    pool().Load("file://" + (dir / "with%20space" / "f.txt").string(), calls.Waiter("url"));
    pool().Load((dir / "with space" / "f.txt").string(), calls.Waiter("path"));
    pool().Load((dir / "none.txt").string(), calls.Waiter("missing"));
    ASSERT_TRUE(StepUntil([&] { return calls.who.size() == 3; }));
    // Sorted by waiter name because the order in which the three finish is not part of the check.
    std::map<std::string, std::optional<std::string>> got;
    for (std::size_t i = 0; i < calls.who.size(); ++i) got[calls.who[i]] = calls.got[i];
    EXPECT_EQ(got["url"], std::optional<std::string>("local"));
    EXPECT_EQ(got["path"], std::optional<std::string>("local"));
    EXPECT_EQ(got["missing"], std::nullopt);
}

TEST_F(LoaderClusterTest, HeadersAreSentWhenTheUrlNeedsThem) {
    PoolHost* host = GameObject::Create("host")->AddComponent<PoolHost>();
    // The first callback supplies the headers and the second decides, by URL, whether they are
    // wanted. SpawnPoolHost passes both empty, so this test calls Init itself.
    pool().Init(host, LoaderCluster::calleeUrl2Headers([](const std::string&) { return LoaderCluster::Headers{{"X-Game", "hatch"}}; }),
                LoaderCluster::calleeRequireHeaders([](const std::string& url) { return url.find("/headers") != std::string::npos; }));
    Calls calls;
    pool().Load(server.Url("/headers"), calls.Waiter("h"));
    ASSERT_TRUE(StepUntil([&] { return calls.who.size() == 1; }));
    ASSERT_TRUE(calls.got[0].has_value());
    // This route sends the request's header lines back as the body, so the header is looked for in
    // the answer.
    EXPECT_NE(calls.got[0]->find("X-Game: hatch"), std::string::npos);
}

// The progress is the first running request's share of its announced size, 0 without one.
TEST_F(LoaderClusterTest, ProgressIsTheFirstRequestsShare) {
    SpawnPoolHost();
    EXPECT_EQ(pool().CurProgress(), 0.f);
    Calls calls;
    pool().Load(server.Url("/half/p"), calls.Waiter("p"));
    // The server has announced 8 bytes and sent 4, and it holds the rest until Open: 4 / 8 = 0.5.
    ASSERT_TRUE(StepUntil([&] { return pool().CurProgress() > 0.f; }));
    EXPECT_FLOAT_EQ(pool().CurProgress(), 0.5f);
    EXPECT_TRUE(calls.who.empty());
    server.Open("/half/p");
    ASSERT_TRUE(StepUntil([&] { return calls.who.size() == 1; }));
    EXPECT_EQ(calls.got[0], std::optional<std::string>("halfdone"));
    // With no request running, the progress falls back to 0 and does not stay at 1.
    EXPECT_EQ(pool().CurProgress(), 0.f);
}

// A download that is too large or redirected where it must not go fails at once: the same
// request again would end the same way.
TEST_F(LoaderClusterTest, RefusedDownloadsAreNotRetried) {
    SpawnPoolHost();
    // Both sized cases send 65 bytes, one over the limit. /size/ announces its length up front;
    // /stream/ does not, so there the excess shows only in the bytes that arrive.
    WebRequest::SetMaxDownloadBytes(64);
    // The target of the redirect exists and can be read, so getting nothing means that the
    // redirect was refused and not that the file was missing.
    Write(dir / "secret.txt", B("local"));
    const std::string cases[] = {"/size/65", "/stream/65", "/to/file://" + (dir / "secret.txt").string()};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        // The fixture keeps one log for the whole test; without this the second case would count
        // the first one's error too.
        logged.clear();
        Calls calls;
        pool().Load(server.Url(path), calls.Waiter("w"));
        ASSERT_TRUE(StepUntil([&] { return calls.who.size() == 1; }));
        EXPECT_EQ(calls.got[0], std::nullopt);
        // A single hit shows that a refusal is final, unlike the dropped connections, which are
        // tried four times.
        EXPECT_EQ(server.Hits(path), 1);
        ASSERT_EQ(CountLoggedAtLeast(LogLevel::Error), 1);
        const auto error = std::find_if(logged.begin(), logged.end(), [](const auto& l) { return l.first == LogLevel::Error; });
        EXPECT_NE(error->second.find("refused"), std::string::npos) << error->second;
        EXPECT_EQ(pool().busyCount(), 0);
    }
    WebRequest::SetMaxDownloadBytes(0);
}

// A waiter that throws is logged; the others still hear, and the loader is freed for the next URL.
TEST_F(LoaderClusterTest, AThrowingWaiterDoesNotWedgeThePool) {
    SpawnPoolHost();
    Calls calls;
    // Three rounds against two slots: if a throw kept its loader busy, the third URL would never
    // be fetched.
    for (int round = 0; round < 3; ++round) {
        const std::string url = server.Url("/ok/" + std::to_string(round));
        pool().Load(url, DelegateDef::calleeBytes2Void([](const Bytes*) { throw InvalidOperationException("boom"); }));
        // Waits on the same URL behind the thrower, so it is heard only if the exception does not
        // cut the round of calls short.
        pool().Load(url, calls.Waiter("after" + std::to_string(round)));
    }
    ASSERT_TRUE(StepUntil([&] { return calls.who.size() == 3; }));
    EXPECT_EQ(pool().busyCount(), 0);
    EXPECT_GE(CountLoggedAtLeast(LogLevel::Error), 3);
    Calls later;
    pool().Load(server.Url("/ok/0"), later.Waiter("again")); // a fresh request, not the old waiters
    ASSERT_TRUE(StepUntil([&] { return later.who.size() == 1; }));
    // The waiters of the finished requests have not been called again.
    EXPECT_EQ(calls.who.size(), 3u);
}

// A waiter that asks for its URL again is served by a new request.
TEST_F(LoaderClusterTest, ARequestFromInsideACompletionIsServed) {
    SpawnPoolHost();
    Calls calls;
    const std::string url = server.Url("/ok/again");
    pool().Load(url, DelegateDef::calleeBytes2Void([&](const Bytes*) { pool().Load(url, calls.Waiter("inner")); }));
    // The outer waiter records nothing, so this one entry is the inner waiter's.
    ASSERT_TRUE(StepUntil([&] { return calls.who.size() == 1; }));
    EXPECT_EQ(calls.got[0], std::optional<std::string>("body:/ok/again"));
    // The first request was already over for the pool when its waiter ran, so asking again fetched
    // the URL a second time instead of joining.
    EXPECT_EQ(server.Hits("/ok/again"), 2);
}

// The host is kept across a single-mode scene load, so a request in flight still finishes.
TEST_F(LoaderClusterTest, TheHostSurvivesASceneChange) {
    Write(dir / "assets" / "Scenes" / "Game.json", B(R"({"objects": []})"));
    PoolHost* host = SpawnPoolHost();
    Calls calls;
    pool().Load(server.Url("/gate/s"), calls.Waiter("s"));
    // The gate is still closed, so the request cannot finish before the scene has changed.
    SceneManager::LoadScene("Game");
    // Lets the scene change take place before the host is checked.
    Engine::Step(0.016f);
    EXPECT_TRUE(Object::IsAlive(host));
    server.Open("/gate/s");
    ASSERT_TRUE(StepUntil([&] { return calls.who.size() == 1; }));
    EXPECT_EQ(calls.got[0], std::optional<std::string>("body:/gate/s"));
}

// Without a host a request can never run; its waiters hear "nothing" instead of waiting for ever.
TEST_F(LoaderClusterTest, WithoutAHostWaitersGetNothing) {
    Calls calls;
    pool().Load(server.Url("/ok/n"), calls.Waiter("n"));
    // No frame has been stepped: the waiter is answered inside Load itself.
    EXPECT_EQ(calls.who, (std::vector<std::string>{"n"}));
    EXPECT_EQ(calls.got[0], std::nullopt);
    // The refused request does not take up a slot.
    EXPECT_EQ(pool().busyCount(), 0);
    EXPECT_GE(CountLoggedAtLeast(LogLevel::Error), 1);
}

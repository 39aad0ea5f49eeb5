// The rules a single request keeps: the size cap and which redirects it follows.
#include "HttpTestServer.h"

#include "library/WebRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Sends the request and pumps it until it ends; false when it did not within a few seconds.
bool RunToEnd(WebRequest& request) {
    request.Send();
    // Ten seconds on the steady clock, which a change of the system time cannot shorten or
    // stretch. A request that never ends fails its test here instead of hanging the whole run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Nothing but isDone() is called while waiting, so whatever progress the request makes on this
    // thread has to happen inside that call.
    while (!request.isDone())
        if (std::chrono::steady_clock::now() > deadline) return false;
    return true;
}

class WebRequestTest : public ::testing::Test {
protected:
    // The cap is static and so shared by all requests in the process. A cap of 100 left behind by
    // one test would limit the next ones, and the rule test that compares the cap with
    // kMaxDownloadBytes would fail after it.
    void TearDown() override { WebRequest::SetMaxDownloadBytes(0); }
    HttpTestServer server;
};

} // namespace

TEST(WebRequestRules, RedirectsStayOnHttpAndNeverLeaveHttps) {
    // A target passes when it is absolute and its scheme is http or https; coming from https
    // narrows that to https. Going up from http to https is allowed, going back down is not.
    const struct {
        const char* from;
        const char* to;
        bool allowed;
    } cases[] = {
        {"http://a.example/x", "http://b.example/y", true},
        {"http://a.example/x", "https://a.example/x", true},
        {"https://a.example/x", "https://b.example/y", true},
        {"https://a.example/x", "http://a.example/x", false},
        {"HTTPS://a.example/x", "http://a.example/x", false}, // schemes are case-blind
        {"https://a.example/x", "HTTP://a.example/x", false},
        {"https://a.example/x", "HTTPS://a.example/x", true},
        {"http://a.example/x", "file:///etc/passwd", false},
        {"http://a.example/x", "ftp://a.example/x", false},
        {"http://a.example/x", "gopher://a.example/x", false},
        {"http://a.example/x", "/relative/only", false}, // never handed over unresolved
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebRequest::RedirectAllowed(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

TEST(WebRequestRules, TheCapIsFarAboveAnyShippedAsset) {
    EXPECT_EQ(WebRequest::maxDownloadBytes(), WebRequest::kMaxDownloadBytes);
    std::uintmax_t largest = 0;
    // A missing asset directory makes the iterator throw and so fails the test, while an empty one
    // leaves largest at 0.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HATCH_ASSETS_DIR))
        if (entry.is_regular_file()) largest = std::max(largest, entry.file_size());
    // The factor keeps a wide margin: a largest asset of 1,000,000 bytes needs a cap above
    // 16,000,000.
    EXPECT_LT(largest * 16, WebRequest::kMaxDownloadBytes);
}

// A body over the cap is refused whether its size is announced (and refused before it arrives)
// or only found out while it streams in; a body of exactly the cap is fine.
TEST_F(WebRequestTest, BodiesOverTheCapAreRefused) {
    const auto dir = std::filesystem::path(HATCH_TEST_BINARY_DIR) / "scratch" / "WebRequestCap";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before a request reads it.
    std::ofstream(dir / "100.bin") << std::string(100, 'f');
    std::ofstream(dir / "101.bin") << std::string(101, 'f');
    WebRequest::SetMaxDownloadBytes(100);
    // The sizes sit on both sides of the limit, 100 and 101. The last two entries are plain file
    // paths, which keep the same cap as the server's answers.
    const struct {
        std::string url;
        bool refused;
    } cases[] = {
        {server.Url("/size/100"), false},
        {server.Url("/size/101"), true},
        {server.Url("/stream/100"), false},
        {server.Url("/stream/101"), true},
        {server.Url("/stream/100000"), true},
        {(dir / "100.bin").string(), false},
        {(dir / "101.bin").string(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url);
        ASSERT_TRUE(RunToEnd(*request));
        EXPECT_EQ(request->refused(), c.refused);
        if (c.refused) {
            // Part of a streamed body may have arrived before the cap was passed, yet a refused
            // request must not hand out that part.
            EXPECT_FALSE(request->downloadDone());
            EXPECT_TRUE(request->data().empty());
            EXPECT_NE(request->error().find("larger than 100 bytes"), std::string::npos) << request->error();
        } else {
            EXPECT_TRUE(request->downloadDone());
            EXPECT_TRUE(request->error().empty()) << request->error();
            EXPECT_EQ(request->data().size(), 100u);
        }
    }
    std::filesystem::remove_all(dir);
}

TEST_F(WebRequestTest, RedirectsAreFollowedOnlyWhereAllowed) {
    const auto dir = std::filesystem::path(HATCH_TEST_BINARY_DIR) / "scratch" / "WebRequestRedirect";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "secret.txt") << "local secret";
    std::string eight = "/ok/end", nine;
    // Each pass puts one more hop in front, so two passes give /redirect/redirect/ok/end. Building
    // the chain from kMaxRedirects keeps it exactly at the limit if the constant changes; nine is
    // one hop beyond.
    for (int i = 0; i < WebRequest::kMaxRedirects; ++i) eight = "/redirect" + eight;
    nine = "/redirect" + eight;
    // The secret file really exists, so an empty body in the last case comes from the refusal and
    // not from a missing file.
    const struct {
        std::string path;
        bool refused;
        std::string body;
    } cases[] = {
        {"/redirect/ok/a", false, "body:/ok/a"},
        {"/to/" + server.Url("/ok/b"), false, "body:/ok/b"},
        {eight, false, "body:/ok/end"},
        {nine, true, ""},
        {"/to/file://" + (dir / "secret.txt").string(), true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = WebRequest::Get(server.Url(c.path));
        ASSERT_TRUE(RunToEnd(*request));
        EXPECT_EQ(request->refused(), c.refused) << request->error();
        EXPECT_EQ(request->text(), c.body);
        EXPECT_EQ(request->url(), server.Url(c.path)) << "the request keeps the URL it was asked for";
        if (!c.refused) {
            EXPECT_EQ(request->responseCode(), 200);
        }
    }
    std::filesystem::remove_all(dir);
}

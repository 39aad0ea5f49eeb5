#pragma once
// An HTTP(S) GET, or a read of a file:// URL, through libcurl. A plain path (no scheme) is read as
// a local file. Transfers advance without blocking whenever any request is asked about its state
// (isDone, downloadProgress), so routines that poll their request each frame drive them on the
// main thread; nothing calls back from another thread.
//
// Two rules keep a download from doing harm: a body larger than kMaxDownloadBytes is refused
// (announced or not), and redirects are followed only to http(s), never from https to http.
// A refused request ends with refused() true and an error text that says why.
//
//   auto req = WebRequest::Get(url);
//   req->SetRequestHeader("Accept", "*/*");
//   req->Send();
//   co_await WaitUntil{[&] { return req->isDone(); }};
//   if (req->downloadDone() && req->error().empty()) use(req->data());
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class WebRequest {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Far above any asset or table the game ships or fetches (they are kilobytes to a few
    // megabytes); a larger body is an error or an attack, not content.
    static constexpr std::uint64_t kMaxDownloadBytes = 64ull * 1024 * 1024;
    static constexpr int kMaxRedirects = 8;
    // The cap of requests sent from now on; 0 restores kMaxDownloadBytes. Tests lower it.
    static void SetMaxDownloadBytes(std::uint64_t bytes);
    static std::uint64_t maxDownloadBytes();
    // A redirect from one URL to the next may be followed: the next is http or https, and a
    // request that is on https stays on https.
    static bool RedirectAllowed(const std::string& from, const std::string& to);

    static std::unique_ptr<WebRequest> Get(const std::string& url);
    ~WebRequest(); // aborts a transfer in progress
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    // Only before Send.
    void SetRequestHeader(const std::string& name, const std::string& value);
    void Send();

    // The transfer has ended, well or not.
    bool isDone();
    // The whole body arrived (the transfer ended without a transport error).
    bool downloadDone() const { return downloadDone_; }
    // Empty when none: a transport error, or an HTTP status of 400 and above.
    const std::string& error() const { return error_; }
    // Stopped by one of the rules above (too large, a redirect not allowed, too many redirects):
    // asking again gives the same answer.
    bool refused() const { return refused_; }
    long responseCode() const { return responseCode_; }
    const Bytes& data() const { return data_; }
    std::string text() const { return std::string(data_.begin(), data_.end()); }
    // 0 to 1; 0 while the size is unknown.
    float downloadProgress();

    // Advances every transfer in progress without waiting.
    static void Pump();

private:
    explicit WebRequest(std::string url);
    void Finish(int curlCode);
    // False when the redirect is refused (the request then ends).
    bool Follow(const std::string& next);
    void Refuse(const std::string& why);
    static std::size_t OnData(char* ptr, std::size_t size, std::size_t count, void* self);

    std::string url_;
    std::string current_; // where the request is now, after redirects
    int redirects_ = 0;
    std::uint64_t cap_ = 0;
    bool tooLarge_ = false;
    bool refused_ = false;
    std::vector<std::string> headers_;
    void* easy_ = nullptr;   // CURL*
    void* headerList_ = nullptr; // curl_slist*
    bool sent_ = false;
    bool done_ = false;
    bool downloadDone_ = false;
    std::string error_;
    long responseCode_ = 0;
    Bytes data_;
};

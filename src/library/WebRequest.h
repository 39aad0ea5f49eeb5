#pragma once
// An HTTP(S) GET, or a read of a file:// URL, through libcurl. A plain path (no scheme) is read as
// a local file. Transfers advance without blocking whenever any request is asked about its state
// (isDone, downloadProgress), so routines that poll their request each frame drive them on the
// main thread; nothing calls back from another thread.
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
    static std::size_t OnData(char* ptr, std::size_t size, std::size_t count, void* self);

    std::string url_;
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

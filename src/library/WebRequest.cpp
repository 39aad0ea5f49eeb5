/*
 * Runs GET requests on one shared curl multi handle, with curl itself loaded at run time. Send
 * sets up an easy handle, enters it in the owners map and adds it to the multi handle. Pump moves
 * the transfers on and hands an ended one to its request's Finish, which records the result or
 * lets Follow queue the next hop on the same handle. The body gathers in data_ through OnData,
 * which also applies the size cap. Nothing here takes a lock, so sending, polling and destroying
 * requests belong on one thread.
 */
#include "library/WebRequest.h"

#include "platform/lang/Log.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <type_traits>

namespace {

// The transfer library is opened on the first request: a run that makes none never loads it (nor
// the score of libraries it pulls in).
struct Curl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;

    // Fills the table, or logs and returns false. The library is left open because the pointers
    // lead into it.
    bool Open() {
        // RTLD_NOW resolves the library's symbols here, so a broken dependency shows up now and
        // not in the middle of a transfer.
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (lib == nullptr) {
            const char* why = dlerror();
            Debug::LogError(std::string("Web requests are off: libcurl.so.4 could not be loaded: ") +
                            (why != nullptr ? why : "unknown error"));
            return false;
        }
        bool all = true;
        // The cast takes its type from the table entry, so a name bound to the wrong entry would
        // still compile and then be called with the wrong signature.
        auto bind = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            all = all && fn != nullptr;
        };
        bind(global_init, "curl_global_init");
        bind(easy_init, "curl_easy_init");
        bind(easy_cleanup, "curl_easy_cleanup");
        bind(easy_setopt, "curl_easy_setopt");
        bind(easy_getinfo, "curl_easy_getinfo");
        bind(easy_strerror, "curl_easy_strerror");
        bind(multi_init, "curl_multi_init");
        bind(multi_add_handle, "curl_multi_add_handle");
        bind(multi_remove_handle, "curl_multi_remove_handle");
        bind(multi_perform, "curl_multi_perform");
        bind(multi_info_read, "curl_multi_info_read");
        bind(slist_append, "curl_slist_append");
        bind(slist_free_all, "curl_slist_free_all");
        if (!all) Debug::LogError("Web requests are off: libcurl.so.4 lacks a function this game uses");
        return all;
    }
};

// The table holds plain pointers and has no destructor to run, so a request freed late in shutdown
// can still call through it.
Curl& Api() {
    static Curl curl;
    return curl;
}

// One multi handle for the process; transfers belong to the thread that pumps them (the main thread).
struct Multi {
    CURLM* handle = nullptr;
    // Transfers in flight. The pointers are not owned: an entry goes when Pump sees the transfer
    // end or when the request is destroyed.
    std::map<CURL*, WebRequest*> owners;

    Multi() {
        // A failed load leaves handle null, which Send reports as an error. This runs once per
        // process, so the load is not tried again.
        if (!Api().Open()) return;
        Api().global_init(CURL_GLOBAL_DEFAULT);
        handle = Api().multi_init();
    }
};

// Never destroyed: requests held by process-wide pools may outlive every static.
Multi& TheMulti() {
    static Multi& multi = *new Multi();
    return multi;
}

std::uint64_t& Cap() {
    static std::uint64_t cap = WebRequest::kMaxDownloadBytes;
    return cap;
}

// The URL's scheme in lower case, or empty when it has none.
std::string SchemeOf(const std::string& url) {
    const auto colon = url.find("://");
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        // One character that is not a letter makes the whole scheme count as none, and
        // RedirectAllowed refuses such a target.
        if (!std::isalpha(c)) return {};
        scheme.push_back(static_cast<char>(std::tolower(c)));
    }
    return scheme;
}

// The host part of an absolute URL ("" when there is none), for telling hosts apart.
std::string HostOf(const std::string& url) {
    const auto start = url.find("://");
    if (start == std::string::npos) return {};
    const auto end = url.find_first_of("/?#", start + 3);
    std::string host = url.substr(start + 3, end == std::string::npos ? std::string::npos : end - start - 3);
    // Cuts off a user name and password. The port stays, so one name on ports 81 and 82 counts as
    // two hosts.
    if (const auto at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return host;
}

// Lets Send tell a URL from a plain path: "dir/a.txt" has no "://" and goes through FileUrl.
bool HasScheme(const std::string& url) {
    const auto colon = url.find("://");
    if (colon == std::string::npos || colon == 0) return false;
    for (std::size_t i = 0; i < colon; ++i)
        if (!std::isalpha(static_cast<unsigned char>(url[i]))) return false;
    return true;
}

// A local path as a file:// URL, its bytes percent-encoded where URLs need it.
std::string FileUrl(const std::string& path) {
    // A file URL needs a full path, so a relative one is resolved against the current directory.
    const std::string absolute = std::filesystem::absolute(path).generic_string();
    std::string out = "file://";
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : absolute) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            // A space (0x20) becomes "%20": the high four bits pick '2', the low four '0'. The
            // unsigned loop variable keeps bytes above 127 from giving a negative index.
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

} // namespace

void WebRequest::SetMaxDownloadBytes(std::uint64_t bytes) { Cap() = bytes == 0 ? kMaxDownloadBytes : bytes; }

std::uint64_t WebRequest::maxDownloadBytes() { return Cap(); }

bool WebRequest::RedirectAllowed(const std::string& from, const std::string& to) {
    const std::string next = SchemeOf(to);
    if (next != "http" && next != "https") return false;
    return SchemeOf(from) != "https" || next == "https";
}

std::unique_ptr<WebRequest> WebRequest::Get(const std::string& url) { return std::unique_ptr<WebRequest>(new WebRequest(url)); }

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}

// An easy handle has to leave the multi handle before its cleanup. The owners entry tells whether
// it is still in there, since Pump has already taken out a finished one.
WebRequest::~WebRequest() {
    if (easy_ != nullptr) {
        CURL* easy = static_cast<CURL*>(easy_);
        Multi& m = TheMulti();
        if (m.owners.erase(easy) > 0) Api().multi_remove_handle(m.handle, easy);
        Api().easy_cleanup(easy);
    }
    // curl keeps only a pointer to this list, so it is freed after the handle that uses it.
    if (headerList_ != nullptr) Api().slist_free_all(static_cast<curl_slist*>(headerList_));
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (sent_) return;
    headers_.push_back(name + ": " + value);
}

// curl calls this from multi_perform with the next piece of the body. Taking fewer bytes than
// offered makes curl fail the transfer, and tooLarge_ tells Finish the cause. With a cap of 10 and
// 8 bytes held, 2 more fit and 3 do not.
std::size_t WebRequest::OnData(char* ptr, std::size_t size, std::size_t count, void* self) {
    auto* req = static_cast<WebRequest*>(self);
    const std::size_t n = size * count;
    if (req->data_.size() + n > req->cap_) {
        req->tooLarge_ = true;
        return 0; // ends the transfer
    }
    req->data_.insert(req->data_.end(), reinterpret_cast<std::uint8_t*>(ptr), reinterpret_cast<std::uint8_t*>(ptr) + n);
    return n;
}

void WebRequest::Send() {
    if (sent_) return;
    sent_ = true;
    Multi& m = TheMulti();
    // easy_init may be a null pointer when the library did not load, so the handle is tested
    // before the call.
    CURL* easy = m.handle != nullptr ? Api().easy_init() : nullptr;
    if (easy == nullptr || m.handle == nullptr) {
        if (easy != nullptr) Api().easy_cleanup(easy);
        // The request ends at once, so a caller waiting on isDone is let go; refused_ stays false.
        done_ = true;
        error_ = "can't start a transfer";
        return;
    }
    easy_ = easy;
    current_ = HasScheme(url_) ? url_ : FileUrl(url_);
    cap_ = Cap();
    // curl copies the URL string, so current_ may change later without harm to the handle.
    Api().easy_setopt(easy, CURLOPT_URL, current_.c_str());
    Api().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Redirects are followed here, one hop at a time, so each hop can be checked (Follow).
    Api().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // An announced size over the cap is refused before any of the body arrives.
    Api().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap_));
    // Keeps curl from using signals for its timeouts, which does not suit a program with several
    // threads.
    Api().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    Api().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
    // A transfer that stalls ends with an error instead of holding its caller for ever.
    Api().easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Works with the limit above: under 1 byte a second for 60 seconds ends the transfer.
    Api().easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 60L);
    Api().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    Api().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnData);
    Api().easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_slist* list = nullptr;
    for (const auto& h : headers_) list = Api().slist_append(list, h.c_str());
    headerList_ = list;
    if (list != nullptr) Api().easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    // Entered before the first Pump, because a local file may finish inside it and Pump drops a
    // result that has no owner.
    m.owners[easy] = this;
    Api().multi_add_handle(m.handle, easy);
    Pump();
}

// Leaves downloadDone_ false and does not touch data_; Finish clears the body.
void WebRequest::Refuse(const std::string& why) {
    done_ = true;
    refused_ = true;
    error_ = "refused: " + why;
}

// Queues the next hop on the same easy handle. Headers dropped on a change of host are not put
// back, even if a later hop returns to the first host.
bool WebRequest::Follow(const std::string& next) {
    if (!RedirectAllowed(current_, next)) {
        Refuse("a redirect from " + current_ + " to " + next + " (https stays on https, and only http(s) is followed)");
        return false;
    }
    // With a limit of 8, the eighth redirect still finds redirects_ at 7 and passes; the ninth
    // finds 8 and is refused.
    if (redirects_ >= kMaxRedirects) {
        Refuse("more than " + std::to_string(kMaxRedirects) + " redirects from " + url_);
        return false;
    }
    ++redirects_;
    CURL* easy = static_cast<CURL*>(easy_);
    // Headers asked for one host are not handed to another.
    if (HostOf(next) != HostOf(current_)) Api().easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
    current_ = next;
    // The redirect answer may have had a body of its own, which must not end up in front of the
    // next one.
    data_.clear();
    Api().easy_setopt(easy, CURLOPT_URL, current_.c_str());
    Multi& m = TheMulti();
    // Pump took the handle out of both the map and the multi handle before calling Finish, so both
    // entries are made anew. The hop starts moving at the next Pump.
    m.owners[easy] = this;
    Api().multi_add_handle(m.handle, easy);
    return true;
}

void WebRequest::Finish(int curlCode) {
    CURL* easy = static_cast<CURL*>(easy_);
    long code = 0;
    Api().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    // Stays 0 when there was no server response, as with a file URL.
    responseCode_ = code;
    // Tested before the other errors, because a stop in OnData reaches this point as a write error
    // and would pass for a transport failure.
    if (tooLarge_ || curlCode == CURLE_FILESIZE_EXCEEDED) {
        data_.clear();
        Refuse("a download larger than " + std::to_string(cap_) + " bytes from " + current_);
        return;
    }
    if (curlCode == CURLE_OK && code >= 300 && code < 400) {
        const char* location = nullptr;
        // curl gives the target as an absolute URL, which RedirectAllowed needs to read its
        // scheme. Without a target, as in a 304 answer, the pointer is null and the response
        // counts as the final one.
        Api().easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
        if (location != nullptr) {
            // The text belongs to the easy handle, which Follow is about to change, so it is
            // copied first.
            const std::string next = location;
            // On true the request is still running and done_ must stay false. On false Refuse has
            // already ended it.
            if (Follow(next)) return;
            data_.clear();
            return;
        }
    }
    done_ = true;
    if (curlCode != CURLE_OK) {
        error_ = Api().easy_strerror(static_cast<CURLcode>(curlCode));
        return;
    }
    // An HTTP error status counts as a full download too: a 404 gives downloadDone() true, a
    // non-empty error() and the body the server sent.
    downloadDone_ = true;
    const char* scheme = nullptr;
    Api().easy_getinfo(easy, CURLINFO_SCHEME, &scheme);
    const bool http = scheme != nullptr && (std::string(scheme) == "HTTP" || std::string(scheme) == "HTTPS" ||
                                            std::string(scheme) == "http" || std::string(scheme) == "https");
    if (http && code >= 400) error_ = "HTTP/1.1 " + std::to_string(code);
}

void WebRequest::Pump() {
    Multi& m = TheMulti();
    // Also keeps the null function pointers from being called after a failed load, since no
    // request enters the map then.
    if (m.owners.empty()) return;
    int running = 0;
    Api().multi_perform(m.handle, &running);
    int left = 0;
    while (CURLMsg* msg = Api().multi_info_read(m.handle, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // The message is not valid after multi_remove_handle, so the handle and the result are
        // copied out first.
        CURL* easy = msg->easy_handle;
        const CURLcode result = msg->data.result;
        auto it = m.owners.find(easy);
        Api().multi_remove_handle(m.handle, easy);
        if (it == m.owners.end()) continue;
        WebRequest* req = it->second;
        // Erased before Finish, because Follow may enter the same handle again and a later erase
        // would lose that hop.
        m.owners.erase(it);
        req->Finish(result);
    }
}

bool WebRequest::isDone() {
    // An unsent request is not pumped and stays not done, so waiting for it without Send does not
    // end.
    if (!done_ && sent_) Pump();
    return done_;
}

float WebRequest::downloadProgress() {
    if (!sent_ || easy_ == nullptr) return 0.f;
    if (!done_) Pump();
    // Tested before the size, so a finished body of unknown length still reports 1.
    if (downloadDone_) return 1.f;
    curl_off_t total = -1;
    Api().easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    if (total <= 0) return 0.f;
    // 30 bytes held of 120 announced gives 0.25.
    const float p = static_cast<float>(static_cast<double>(data_.size()) / static_cast<double>(total));
    return p < 0.f ? 0.f : (p > 1.f ? 1.f : p);
}

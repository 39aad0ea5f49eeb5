/*
 * Serves configuration values in three layers: defaults, fetched and active. FetchAsync marks the
 * state as pending, and when the answer is delivered Resolve picks the outcome from the cache, the
 * throttle window, the scripted answer or the file in the data folder. Fetched values stay
 * invisible until ActivateAsync copies them to the active map, which GetValue consults before the
 * defaults. One mutex guards the layers and is let go while the file is read and before callbacks
 * run. The Value converters accept a JSON value only if it fits the asked type, and throw
 * otherwise.
 */
#include "platform/services/RemoteConfigService.h"

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/lang/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

struct State {
    std::mutex lock;
    RemoteConfigService::Answer answer = RemoteConfigService::Answer::Fetch;
    double throttleSeconds = 60.0;
    std::function<double()> clock;
    RemoteConfigService::Info info;
    std::map<std::string, Json> defaults;
    std::map<std::string, Json> fetched;
    std::map<std::string, Json> active;
    bool fetchedPending = false; // fetched values not yet activated
    // Needed beside lastSuccess because 0.0 is also a valid time: at second 5 with an expiration
    // of 3600, the cache would seem fresh before anything had been fetched.
    bool hasSuccess = false;
    double lastSuccess = 0.0;
    int fetches = 0;
    int fileReads = 0;
    ScriptedAnswer path{RemoteConfigService::kDefaultAnswerDelay};
};

State& S() {
    static State s;
    return s;
}

// Call it with the lock held, since it reads the clock member. A clock set by a test therefore
// must not call back into this service, or it would block on the same mutex.
double Now(State& s) { return s.clock ? s.clock() : Time::realtimeSinceStartupAsDouble(); }

// The remote values in the data folder: none when the file is absent, nothing (logged) when it is
// not one JSON object.
std::optional<std::map<std::string, Json>> ReadRemoteFile() {
    const std::filesystem::path path = std::filesystem::path(Application::persistentDataPath()) / RemoteConfigService::FileName;
    std::map<std::string, Json> values;
    std::error_code ec;
    // The error-code form does not throw; a path that cannot be examined counts as absent. An
    // absent file gives an empty map, which the fetch treats as a success without values.
    if (!std::filesystem::exists(path, ec)) return values;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const std::optional<Json> json = JsonUtil::TryParse(text.str(), &error);
    // Text that parses but is, say, an array is refused as well; the error text is then empty and
    // the log names the reason itself.
    if (!json || !json->is_object()) {
        Log::Write(LogLevel::Error, "RemoteConfigService: unreadable remote values in \"" + path.string() + "\"" +
                                        (error.empty() ? std::string(" (not a JSON object)") : " (" + error + ")"));
        return std::nullopt;
    }
    for (const auto& [key, value] : json->items()) values[key] = value;
    return values;
}

// Runs when the fetch answers; decides its outcome and records it. Any thread.
bool Resolve(double cacheExpiration, RemoteConfigService::Answer answer) {
    using A = RemoteConfigService::Answer;
    using St = RemoteConfigService::LastFetchStatus;
    using R = RemoteConfigService::FetchFailureReason;
    State& s = S();
    std::unique_lock guard(s.lock);
    const double now = Now(s);
    // An incomplete fetch leaves the info untouched, and the false result reaches the caller's
    // continuation.
    if (answer == A::Incomplete) return false;
    // A fresh cache wins over any scripted failure. With a success at 100 and an expiration of 60,
    // a fetch at 130 is served from it, but one at 160 is not, as 60 < 60 fails.
    if (s.hasSuccess && now - s.lastSuccess < cacheExpiration) {
        // Served from the cache: the values fetched last time stay as they are.
        s.info = {St::Success, R::None, 0.0};
        return true;
    }
    // A throttle window stays in force until it ends, even if the script has since been changed to
    // a normal fetch.
    if (s.info.lastFetchFailureReason == R::Throttled && now < s.info.throttledEndTime) answer = A::Throttled;
    switch (answer) {
    case A::Throttled:
        // Fetching again inside the window keeps its end instead of extending it. With 60 seconds,
        // a throttled fetch at 10 sets the end to 70, one at 40 leaves it at 70, and one at 70 is
        // outside and, if still scripted as throttled, moves it to 130.
        s.info = {St::Failure, R::Throttled,
                  s.info.lastFetchFailureReason == R::Throttled && now < s.info.throttledEndTime ? s.info.throttledEndTime
                                                                                                  : now + s.throttleSeconds};
        return true;
    case A::Error: s.info = {St::Failure, R::Error, 0.0}; return true;
    case A::Other: s.info = {St::Failure, R::Other, 0.0}; return true;
    case A::Pending: s.info = {St::Pending, R::None, 0.0}; return true;
    default: break;
    }
    ++s.fileReads;
    // Disk access and logging happen without the lock, so other calls do not wait for them. The
    // state may change in the meantime.
    guard.unlock();
    auto values = ReadRemoteFile();
    guard.lock();
    // An unreadable file leaves the earlier fetched values, their pending flag and the time of the
    // last success alone.
    if (!values) {
        s.info = {St::Failure, R::Error, 0.0};
        return true;
    }
    // The new set replaces the old one whole. A key removed from the file falls back to its
    // default after the next activation.
    s.fetched = std::move(*values);
    s.fetchedPending = true;
    s.hasSuccess = true;
    // This is the time taken before the file was read, so the cache age includes the reading.
    s.lastSuccess = now;
    s.info = {St::Success, R::None, 0.0};
    return true;
}

std::string Lower(std::string text) {
    // The parameter is an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Being marked as not returning lets the converters end with this call and no return statement.
[[noreturn]] void Refuse(const Json& json, const char* kind) {
    throw std::invalid_argument("remote value " + JsonUtil::Write(json) + " is not " + kind);
}

} // namespace

std::string RemoteConfigService::Value::StringValue() const {
    if (_json.is_null()) return {};
    if (_json.is_string()) return _json.get<std::string>();
    return JsonUtil::Write(_json);
}

std::int64_t RemoteConfigService::Value::LongValue() const {
    if (_json.is_null()) return 0;
    // Unsigned numbers are tested first because they also count as integers, and reading a large
    // one as signed would wrap. 9223372036854775807 passes, one more is refused.
    if (_json.is_number_unsigned()) {
        const auto v = _json.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) Refuse(_json, "a 64-bit integer");
        return static_cast<std::int64_t>(v);
    }
    if (_json.is_number_integer()) return _json.get<std::int64_t>();
    if (_json.is_string()) {
        const std::string text = _json.get<std::string>();
        std::int64_t v = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, v);
        // The whole text must be the number: "42" gives 42, while "42x", " 42" and values beyond
        // 64 bits are refused.
        if (!text.empty() && ec == std::errc{} && ptr == end) return v;
    }
    Refuse(_json, "a 64-bit integer");
}

double RemoteConfigService::Value::DoubleValue() const {
    if (_json.is_null()) return 0.0;
    if (_json.is_number()) return _json.get<double>();
    if (_json.is_string()) {
        const std::string text = _json.get<std::string>();
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        // The empty text needs its own test, since strtod stops at its start, which is also its
        // end, and would yield 0. The finite test turns away "inf", "nan" and overflows such as
        // "1e999".
        if (!text.empty() && end == text.c_str() + text.size() && std::isfinite(v)) return v;
    }
    Refuse(_json, "a number");
}

bool RemoteConfigService::Value::BooleanValue() const {
    if (_json.is_null()) return false;
    if (_json.is_boolean()) return _json.get<bool>();
    if (_json.is_number_integer() || _json.is_number_unsigned()) {
        const auto v = _json.get<std::int64_t>();
        // Other integers fall through to the refusal, so 2 is an error and not true.
        if (v == 0 || v == 1) return v == 1;
    }
    if (_json.is_string()) {
        static const std::set<std::string> yes{"1", "true", "t", "yes", "y", "on"};
        static const std::set<std::string> no{"0", "false", "f", "no", "n", "off", ""};
        // Case is ignored, so "YES" is true. The empty text counts as false, and an unlisted word
        // such as "maybe" is refused.
        const std::string text = Lower(_json.get<std::string>());
        if (yes.contains(text)) return true;
        if (no.contains(text)) return false;
    }
    Refuse(_json, "a bool");
}

std::vector<std::uint8_t> RemoteConfigService::Value::ByteArrayValue() const {
    const std::string text = StringValue();
    // These are the bytes of the text form: the string "AB" gives 65 and 66, and null gives an
    // empty list.
    return {text.begin(), text.end()};
}

void RemoteConfigService::SetDefaultsAsync(const std::map<std::string, Json>& defaults) {
    std::lock_guard guard(S().lock);
    // Replaces the earlier defaults whole and takes effect at once, without the delivery path.
    S().defaults = defaults;
}

void RemoteConfigService::FetchAsync(double cacheExpirationSeconds, FetchContinuation continuation) {
    Answer answer{};
    {
        std::lock_guard guard(S().lock);
        ++S().fetches;
        answer = S().answer;
        // Only the status changes here. The failure reason and throttle end must survive, because
        // Resolve reads them to see whether a window is still open.
        S().info.lastFetchStatus = LastFetchStatus::Pending;
    }
    if (answer == Answer::Never) return;
    S().path.Send([cacheExpirationSeconds, answer, continuation = std::move(continuation)] {
        // Cache age and throttling are judged when the answer arrives, not at the request. The
        // outcome is recorded before the continuation, so that can read it through info().
        const bool completed = Resolve(cacheExpirationSeconds, answer);
        if (continuation) continuation(completed);
    });
}

RemoteConfigService::Info RemoteConfigService::info() {
    std::lock_guard guard(S().lock);
    return S().info;
}

void RemoteConfigService::ActivateAsync(std::function<void(bool)> onDone) {
    S().path.Send([onDone = std::move(onDone)] {
        bool activated = false;
        {
            std::lock_guard guard(S().lock);
            // Checked at delivery, so a fetch that finishes after this request was made still
            // counts. A second activation without new values reports false and leaves the active
            // map alone.
            if (S().fetchedPending) {
                S().active = S().fetched;
                S().fetchedPending = false;
                activated = true;
            }
        }
        if (onDone) onDone(activated);
    });
}

std::vector<std::string> RemoteConfigService::Keys() {
    std::lock_guard guard(S().lock);
    // The set merges both layers into sorted keys, listing a key that has a default and an active
    // value once.
    std::set<std::string> keys;
    for (const auto& [key, value] : S().active) keys.insert(key);
    for (const auto& [key, value] : S().defaults) keys.insert(key);
    return {keys.begin(), keys.end()};
}

RemoteConfigService::Value RemoteConfigService::GetValue(const std::string& key) {
    std::lock_guard guard(S().lock);
    // The presence of the key decides, not its content: an active JSON null hides the default.
    if (const auto it = S().active.find(key); it != S().active.end()) return Value(it->second);
    if (const auto it = S().defaults.find(key); it != S().defaults.end()) return Value(it->second);
    return {};
}

void RemoteConfigService::SetAnswer(Answer answer) {
    std::lock_guard guard(S().lock);
    S().answer = answer;
}
void RemoteConfigService::SetDelivery(Delivery delivery) { S().path.SetDelivery(delivery); }
void RemoteConfigService::SetAnswerDelay(float seconds) { S().path.SetDelay(seconds); }
void RemoteConfigService::SetThrottleSeconds(double seconds) {
    std::lock_guard guard(S().lock);
    // Negative, infinite or NaN input becomes 0. The window then ends at the moment it starts and
    // holds back no later fetch.
    S().throttleSeconds = (std::isfinite(seconds) && seconds > 0.0) ? seconds : 0.0;
}
void RemoteConfigService::SetClock(std::function<double()> clock) {
    std::lock_guard guard(S().lock);
    S().clock = std::move(clock);
}
int RemoteConfigService::fetchCount() {
    std::lock_guard guard(S().lock);
    return S().fetches;
}
int RemoteConfigService::fileReadCount() {
    std::lock_guard guard(S().lock);
    return S().fileReads;
}

void RemoteConfigService::WaitIdle() { S().path.WaitIdle(); }

void RemoteConfigService::ResetForTests() {
    // Pending answers are dropped before the fields are cleared, as a late one could fill the
    // layers again.
    S().path.Reset();
    std::lock_guard guard(S().lock);
    S().answer = Answer::Fetch;
    S().throttleSeconds = 60.0;
    S().clock = nullptr;
    S().info = {};
    S().defaults.clear();
    S().fetched.clear();
    S().active.clear();
    S().fetchedPending = false;
    S().hasSuccess = false;
    S().lastSuccess = 0.0;
    S().fetches = 0;
    S().fileReads = 0;
}

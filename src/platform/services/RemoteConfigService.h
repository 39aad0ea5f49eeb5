#pragma once
// The stand-in of the remote-configuration service. Remote values live in "remote_config.json" in
// the data folder, one JSON object of key to value, so a person can set them by hand; a fetch
// reads the file, activation makes the fetched values the ones lookups see.
// A fetch within the cache expiration of the last successful one is answered from the cache
// (the file is not read again). By default the fetch answers on the engine's frame clock, a set
// delay of unscaled time after the request, on the main thread; it can instead answer on a worker
// thread of its own, fail, be throttled, stay pending or never answer.
#include "platform/lang/Json.h"
#include "platform/services/ScriptedAnswer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class RemoteConfigService {
public:
    static constexpr const char* FileName = "remote_config.json";
    static constexpr float kDefaultAnswerDelay = 0.4f;

    enum class LastFetchStatus { Success, Failure, Pending };
    enum class FetchFailureReason { None, Throttled, Error, Other };
    // How the next fetches answer: read the file; fail as throttled, with an error, for another
    // reason; answer while the service still reports pending; report the task as unfinished;
    // never answer.
    enum class Answer { Fetch, Throttled, Error, Other, Pending, Incomplete, Never };
    using Delivery = ScriptedAnswer::Delivery;

    struct Info {
        LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
        FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
        // On the service's clock, in seconds; meaningful while throttled.
        double throttledEndTime = 0.0;
    };

    // One value as the service hands it out. The conversions throw std::invalid_argument when the
    // value cannot be read as the kind asked for (text always works).
    class Value {
    public:
        Value() = default;
        explicit Value(Json json) : _json(std::move(json)) {}
        std::string StringValue() const;
        std::int64_t LongValue() const;
        double DoubleValue() const;
        bool BooleanValue() const;
        std::vector<std::uint8_t> ByteArrayValue() const;
        const Json& json() const { return _json; }

    private:
        Json _json;
    };

    RemoteConfigService() = delete;

    // Asynchronous in the real service; here the defaults are in place at once.
    static void SetDefaultsAsync(const std::map<std::string, Json>& defaults);
    // `completed` is false when the task did not run to its end. The continuation runs on the
    // main thread at the end of a frame, or on a worker thread.
    using FetchContinuation = std::function<void(bool completed)>;
    static void FetchAsync(double cacheExpirationSeconds, FetchContinuation continuation);
    static Info info();
    // Makes the last fetched values active; onDone (may be empty) runs on the same path as a fetch.
    static void ActivateAsync(std::function<void(bool activated)> onDone = {});
    // The keys of the active values and of the defaults.
    static std::vector<std::string> Keys();
    // An active value, else a default, else the empty value.
    static Value GetValue(const std::string& key);

    // Scripting for tests.
    static void SetAnswer(Answer answer);
    static void SetDelivery(Delivery delivery);
    static void SetAnswerDelay(float seconds);
    // How long a throttled fetch keeps the service throttled.
    static void SetThrottleSeconds(double seconds);
    // The service's clock in seconds; by default the engine's real time since start-up.
    static void SetClock(std::function<double()> clock);
    static int fetchCount();
    // How often the file was read (a fetch served from the cache reads nothing).
    static int fileReadCount();
    static void WaitIdle();
    // Back to the defaults, with no values fetched, active or default.
    static void ResetForTests();
};

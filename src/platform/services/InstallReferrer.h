#pragma once
// The stand-in of the platform's install-referrer service. It answers only when a test or a
// front end has set the referrer of this install; by default there is none and no answer comes.
// Answers come on the engine's frame clock after a set delay of unscaled frame time, at the end
// of a frame on the main thread, so a run is the same every time.
#include <functional>
#include <map>
#include <optional>
#include <string>

class InstallReferrer {
public:
    using Fields = std::map<std::string, std::string>;
    using Callback = std::function<void(const Fields&)>;

    static constexpr float kDefaultAnswerDelay = 0.2f;

    InstallReferrer() = delete;

    // Main thread.
    static void Request(Callback onAnswer);

    static void SetReferrer(std::optional<Fields> fields);
    static void SetAnswerDelay(float seconds);
    static int requestCount();
    static void ResetForTests();
};

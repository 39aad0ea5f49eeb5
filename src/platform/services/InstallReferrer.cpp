/*
 * Answers a referrer request with the fields set for this install, copied when the request is made
 * and delivered later through the scripted path. Without fields the request is only counted, and
 * setting them afterwards does not answer it.
 */
#include "platform/services/InstallReferrer.h"

#include "platform/services/ScriptedAnswer.h"

#include <mutex>

namespace {
struct State {
    std::mutex lock;
    std::optional<InstallReferrer::Fields> fields;
    int requests = 0;
    ScriptedAnswer path{InstallReferrer::kDefaultAnswerDelay};
};
State& S() {
    static State s;
    return s;
}
} // namespace

void InstallReferrer::Request(Callback onAnswer) {
    std::optional<Fields> fields;
    {
        std::lock_guard guard(S().lock);
        ++S().requests;
        fields = S().fields;
    }
    // An empty map still counts as a referrer and is answered; only an unset one stays silent.
    if (!fields || !onAnswer) return;
    S().path.Send([onAnswer = std::move(onAnswer), fields = std::move(*fields)] { onAnswer(fields); });
}

void InstallReferrer::SetReferrer(std::optional<Fields> fields) {
    std::lock_guard guard(S().lock);
    S().fields = std::move(fields);
}

void InstallReferrer::SetAnswerDelay(float seconds) { S().path.SetDelay(seconds); }

int InstallReferrer::requestCount() {
    std::lock_guard guard(S().lock);
    return S().requests;
}

void InstallReferrer::ResetForTests() {
    S().path.Reset();
    std::lock_guard guard(S().lock);
    S().fields.reset();
    S().requests = 0;
}

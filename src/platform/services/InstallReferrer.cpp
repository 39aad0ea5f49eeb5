#include "platform/services/InstallReferrer.h"

#include "platform/engine/Engine.h"

#include <cmath>
#include <cstdint>
#include <mutex>

namespace {
struct State {
    std::mutex lock;
    std::optional<InstallReferrer::Fields> fields;
    float delay = InstallReferrer::kDefaultAnswerDelay;
    int requests = 0;
    std::uint64_t generation = 0;
};
State& S() {
    static State s;
    return s;
}
} // namespace

void InstallReferrer::Request(Callback onAnswer) {
    std::optional<Fields> fields;
    float delay = 0.f;
    std::uint64_t generation = 0;
    {
        std::lock_guard guard(S().lock);
        ++S().requests;
        fields = S().fields;
        delay = S().delay;
        generation = S().generation;
    }
    if (!fields || !onAnswer) return;
    Engine::CallAfter(delay, [onAnswer = std::move(onAnswer), fields = std::move(*fields), generation] {
        {
            std::lock_guard guard(S().lock);
            if (S().generation != generation) return;
        }
        onAnswer(fields);
    });
}

void InstallReferrer::SetReferrer(std::optional<Fields> fields) {
    std::lock_guard guard(S().lock);
    S().fields = std::move(fields);
}

void InstallReferrer::SetAnswerDelay(float seconds) {
    std::lock_guard guard(S().lock);
    S().delay = (std::isfinite(seconds) && seconds > 0.f) ? seconds : 0.f;
}

int InstallReferrer::requestCount() {
    std::lock_guard guard(S().lock);
    return S().requests;
}

void InstallReferrer::ResetForTests() {
    std::lock_guard guard(S().lock);
    S().fields.reset();
    S().delay = kDefaultAnswerDelay;
    S().requests = 0;
    ++S().generation;
}

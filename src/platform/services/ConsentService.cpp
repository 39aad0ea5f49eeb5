#include "platform/services/ConsentService.h"

#include "platform/engine/Engine.h"

#include <cmath>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct State {
    std::mutex lock;
    ConsentService::Mode mode = ConsentService::Mode::Immediate;
    ConsentService::Delivery delivery = ConsentService::Delivery::EngineClock;
    float delay = ConsentService::kDefaultAnswerDelay;
    bool updateFails = false;
    bool formRequired = false;
    bool formFails = false;
    int formShows = 0;
    ConsentService::Status status = ConsentService::Status::Unknown;
    int requests = 0;
    // Answers scheduled before a reset must not reach the next test.
    std::uint64_t generation = 0;
    std::vector<ConsentService::Callback> held;
    std::vector<std::thread> workers;

    ~State() {
        for (auto& t : workers)
            if (t.joinable()) t.join();
    }
};

State& S() {
    static State s;
    return s;
}

void AnswerOnWorker(ConsentService::Callback cb, bool failed) {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.workers.emplace_back([cb = std::move(cb), failed] {
        if (cb) cb(failed);
    });
}

void AnswerOnEngineClock(ConsentService::Callback cb, bool failed, float delay, std::uint64_t generation) {
    Engine::CallAfter(delay, [cb = std::move(cb), failed, generation] {
        {
            std::lock_guard guard(S().lock);
            if (S().generation != generation) return;
        }
        if (cb) cb(failed);
    });
}

} // namespace

void ConsentService::Request(bool, Callback onDone) {
    State& s = S();
    bool failed = false;
    Delivery delivery{};
    float delay = 0.f;
    std::uint64_t generation = 0;
    {
        std::lock_guard guard(s.lock);
        ++s.requests;
        if (s.mode == Mode::Held) {
            s.held.push_back(std::move(onDone));
            return;
        }
        failed = s.updateFails;
        delivery = s.delivery;
        delay = s.delay;
        generation = s.generation;
        if (!failed && s.status != ConsentService::Status::Obtained)
            s.status = s.formRequired ? ConsentService::Status::Required : ConsentService::Status::NotRequired;
    }
    if (delivery == Delivery::WorkerThread) AnswerOnWorker(std::move(onDone), failed);
    else AnswerOnEngineClock(std::move(onDone), failed, delay, generation);
}

void ConsentService::LoadAndShowConsentFormIfRequired(FormCallback onDismissed) {
    State& s = S();
    std::string error;
    Delivery delivery{};
    float delay = 0.f;
    std::uint64_t generation = 0;
    bool shown = false;
    {
        std::lock_guard guard(s.lock);
        delivery = s.delivery;
        generation = s.generation;
        delay = s.delay; // the player reads the form, then dismisses it
        if (s.status == Status::Required) {
            shown = true;
            ++s.formShows;
            if (s.formFails) error = "consent form could not be loaded";
            else s.status = Status::Obtained;
        }
    }
    if (!shown) {
        // No form needed: the step ends at once, where the update answered.
        if (onDismissed) onDismissed(error);
        return;
    }
    auto answer = [onDismissed = std::move(onDismissed), error](bool) {
        if (onDismissed) onDismissed(error);
    };
    if (delivery == Delivery::WorkerThread) AnswerOnWorker(std::move(answer), false);
    else AnswerOnEngineClock(std::move(answer), false, delay, generation);
}

ConsentService::Status ConsentService::consentStatus() {
    std::lock_guard guard(S().lock);
    return S().status;
}
void ConsentService::SetFormRequired(bool required) {
    std::lock_guard guard(S().lock);
    S().formRequired = required;
}
void ConsentService::SetFormFails(bool fails) {
    std::lock_guard guard(S().lock);
    S().formFails = fails;
}
int ConsentService::formShowCount() {
    std::lock_guard guard(S().lock);
    return S().formShows;
}

void ConsentService::SetMode(Mode mode) {
    std::lock_guard guard(S().lock);
    S().mode = mode;
}

void ConsentService::SetDelivery(Delivery delivery) {
    std::lock_guard guard(S().lock);
    S().delivery = delivery;
}

void ConsentService::SetAnswerDelay(float seconds) {
    std::lock_guard guard(S().lock);
    S().delay = (std::isfinite(seconds) && seconds > 0.f) ? seconds : 0.f;
}

void ConsentService::SetUpdateFails(bool fails) {
    std::lock_guard guard(S().lock);
    S().updateFails = fails;
}

int ConsentService::heldCount() {
    std::lock_guard guard(S().lock);
    return static_cast<int>(S().held.size());
}

int ConsentService::requestCount() {
    std::lock_guard guard(S().lock);
    return S().requests;
}

void ConsentService::ReleaseHeld() {
    std::vector<Callback> held;
    bool failed = false;
    Delivery delivery{};
    {
        std::lock_guard guard(S().lock);
        held.swap(S().held);
        failed = S().updateFails;
        delivery = S().delivery;
    }
    for (auto& cb : held) {
        if (delivery == Delivery::WorkerThread) AnswerOnWorker(std::move(cb), failed);
        else if (cb) cb(failed);
    }
}

void ConsentService::WaitIdle() {
    std::vector<std::thread> workers;
    {
        std::lock_guard guard(S().lock);
        workers.swap(S().workers);
    }
    for (auto& t : workers)
        if (t.joinable()) t.join();
}

void ConsentService::ResetForTests() {
    WaitIdle();
    std::lock_guard guard(S().lock);
    S().mode = Mode::Immediate;
    S().delivery = Delivery::EngineClock;
    S().delay = kDefaultAnswerDelay;
    S().updateFails = false;
    S().formRequired = false;
    S().formFails = false;
    S().formShows = 0;
    S().status = Status::Unknown;
    S().requests = 0;
    ++S().generation;
    S().held.clear();
}

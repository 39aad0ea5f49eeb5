#include "platform/services/ConsentService.h"

#include <mutex>
#include <thread>
#include <vector>

namespace {

struct State {
    std::mutex lock;
    ConsentService::Mode mode = ConsentService::Mode::Immediate;
    bool updateFails = false;
    int requests = 0;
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

void Answer(ConsentService::Callback cb, bool failed) {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.workers.emplace_back([cb = std::move(cb), failed] {
        if (cb) cb(failed);
    });
}

} // namespace

void ConsentService::Request(bool, Callback onDone) {
    State& s = S();
    bool hold = false;
    bool failed = false;
    {
        std::lock_guard guard(s.lock);
        ++s.requests;
        failed = s.updateFails;
        if (s.mode == Mode::Held) {
            s.held.push_back(std::move(onDone));
            hold = true;
        }
    }
    if (!hold) Answer(std::move(onDone), failed);
}

void ConsentService::SetMode(Mode mode) {
    std::lock_guard guard(S().lock);
    S().mode = mode;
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
    {
        std::lock_guard guard(S().lock);
        held.swap(S().held);
        failed = S().updateFails;
    }
    for (auto& cb : held) Answer(std::move(cb), failed);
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
    S().updateFails = false;
    S().requests = 0;
    S().held.clear();
}

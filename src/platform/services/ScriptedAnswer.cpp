/*
 * Runs a callback either after a delay on the engine clock or on a thread of its own. The mutex
 * guards the chosen path, the delay, the generation count and the thread list, and it is released
 * before a callback is run here, so a callback can send again without deadlock.
 */
#include "platform/services/ScriptedAnswer.h"

#include "platform/engine/Engine.h"

#include <cmath>

ScriptedAnswer::ScriptedAnswer(float defaultDelay) : _defaultDelay(defaultDelay), _delay(defaultDelay) {}

ScriptedAnswer::~ScriptedAnswer() { WaitIdle(); }

void ScriptedAnswer::SetDelivery(Delivery delivery) {
    std::lock_guard guard(_lock);
    _delivery = delivery;
}

void ScriptedAnswer::SetDelay(float seconds) {
    std::lock_guard guard(_lock);
    // Infinity also becomes 0.
    _delay = (std::isfinite(seconds) && seconds > 0.f) ? seconds : 0.f;
}

void ScriptedAnswer::Send(std::function<void()> call) {
    if (!call) return;
    float delay = 0.f;
    std::uint64_t generation = 0;
    {
        std::lock_guard guard(_lock);
        if (_delivery == Delivery::WorkerThread) {
            _workers.emplace_back(std::move(call));
            return;
        }
        delay = _delay;
        generation = _generation;
    }
    Engine::CallAfter(delay, [this, call = std::move(call), generation] {
        {
            std::lock_guard guard(_lock);
            // Reset raises the count: an answer sent at generation 0 then finds 1 and is dropped.
            if (_generation != generation) return;
        }
        call();
    });
}

void ScriptedAnswer::SendNow(std::function<void()> call) {
    if (!call) return;
    Delivery delivery{};
    {
        std::lock_guard guard(_lock);
        delivery = _delivery;
    }
    if (delivery == Delivery::WorkerThread) StartWorker(std::move(call));
    else call();
}

void ScriptedAnswer::StartWorker(std::function<void()> call) {
    std::lock_guard guard(_lock);
    _workers.emplace_back(std::move(call));
}

void ScriptedAnswer::WaitIdle() {
    std::vector<std::thread> workers;
    {
        std::lock_guard guard(_lock);
        // Joining under the lock would deadlock with a worker that needs it to finish.
        workers.swap(_workers);
    }
    for (auto& t : workers)
        if (t.joinable()) t.join();
}

void ScriptedAnswer::Reset() {
    // Must precede the guard, since WaitIdle takes the same non-recursive mutex.
    WaitIdle();
    std::lock_guard guard(_lock);
    _delivery = Delivery::EngineClock;
    _delay = _defaultDelay;
    ++_generation;
}

#pragma once
// How a stand-in of an outside service answers. By default on the engine's frame clock: a set
// delay of unscaled frame time after the request, at the end of a frame on the main thread, so a
// run is the same every time. It can instead answer on a worker thread of its own, as the real
// services do (for the tests of the threading). What the answer says (a failure, no answer at
// all) is the stand-in's own script; this is the path it takes.
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class ScriptedAnswer {
public:
    enum class Delivery { EngineClock, WorkerThread };

    explicit ScriptedAnswer(float defaultDelay);
    // Waits for the worker-thread answers still running.
    ~ScriptedAnswer();
    ScriptedAnswer(const ScriptedAnswer&) = delete;
    ScriptedAnswer& operator=(const ScriptedAnswer&) = delete;

    void SetDelivery(Delivery delivery);
    // Seconds below 0 (or not a number) count as 0.
    void SetDelay(float seconds);

    // Main thread. Runs `call` on the path set now: after the delay on the engine clock, or on a
    // worker thread of its own.
    void Send(std::function<void()> call);
    // Main thread. Runs `call` at once on the calling thread on the engine clock, on a worker
    // thread of its own otherwise (an answer held back and released).
    void SendNow(std::function<void()> call);

    // Waits until every worker-thread answer started so far has returned.
    void WaitIdle();
    // Back to the default delay and the engine clock once the workers are done; answers still
    // scheduled on the engine clock never arrive.
    void Reset();

private:
    void StartWorker(std::function<void()> call);

    const float _defaultDelay;
    std::mutex _lock;
    Delivery _delivery = Delivery::EngineClock;
    float _delay;
    // Answers scheduled before a reset must not reach the next test.
    std::uint64_t _generation = 0;
    std::vector<std::thread> _workers;
};

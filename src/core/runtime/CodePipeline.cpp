/*
 * Passes callbacks through one shared MainThreadQueue: Push4Invoke adds them and
 * OnMainThreadUpdate runs them within the time budget. Init gives the queue the main thread's id,
 * which isMainThread relies on.
 */
#include "core/runtime/CodePipeline.h"

namespace {

// Main thread only, like the pump that reads it.
std::function<double()> g_clock;

double Now() {
    return g_clock ? g_clock() : VorLabs::MainThreadQueue::RealSeconds();
}

} // namespace

VorLabs::MainThreadQueue& CodePipeline::Queue() {
    // Built on first use, which C++ makes thread-safe even when two threads arrive together.
    static VorLabs::MainThreadQueue queue("CodePipeline", PROCESS_DUR_SEC);
    return queue;
}

void CodePipeline::Init(int mainThreadId) {
    Queue().SetMainThreadId(mainThreadId);
}

bool CodePipeline::isMainThread() {
    return Queue().IsMainThread();
}

void CodePipeline::Push4Invoke(Callback callback) {
    Queue().Push(std::move(callback));
}

void CodePipeline::OnMainThreadUpdate() {
    Queue().Pump([] { return Now(); });
}

float CodePipeline::_startSecOnCurTicker() {
    return static_cast<float>(Queue().StartSecOnCurTicker());
}

void CodePipeline::SetRealtimeClock(std::function<double()> clock) {
    g_clock = std::move(clock);
}

void CodePipeline::ResetForTests() {
    Queue().Clear();
    // An empty function makes Now fall back to the queue's own RealSeconds.
    SetRealtimeClock({});
}

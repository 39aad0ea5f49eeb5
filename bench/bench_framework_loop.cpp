// links: hatch_framework hatch_library hatch_engine hatch_lang
// One frame of the framework loop: ManagerMgr.Update over 50 managers, and the timer tick over
// 1,000 live timers.
#include "framework/IManager.h"
#include "framework/ManagerMgr.h"
#include "library/TimeManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct BusyManager : Framework::IManager {
    explicit BusyManager(int priority) : priority(priority) {}
    int Priority() const override { return priority; }
    void Update(float elapse, float real) override { accumulated += elapse + real; }
    void Shutdown() override {}
    int priority;
    float accumulated = 0.f;
};

void BM_ManagerMgrUpdate50(benchmark::State& state) {
    static std::vector<std::unique_ptr<BusyManager>> managers;
    if (managers.empty()) {
        for (int i = 0; i < 50; ++i) {
            managers.push_back(std::make_unique<BusyManager>((i * 37) % 11));
            Framework::ManagerMgr::AddManager(managers.back().get());
        }
    }
    for (auto _ : state) {
        Framework::ManagerMgr::Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ManagerMgrUpdate50);

void BM_TimeManagerUpdate1000(benchmark::State& state) {
    VorLabs::TimeManager::ClearInvoke();
    static int fired = 0;
    const Action<> tick([] { ++fired; });
    // Intervals from one frame to a few seconds, so a few fire in every frame.
    for (int i = 0; i < 1000; ++i)
        VorLabs::TimeManager::Add(0.016f * static_cast<float>(1 + i % 200), tick, true);
    for (auto _ : state) {
        VorLabs::TimeManager::Update(0.016f);
        benchmark::DoNotOptimize(fired);
    }
    VorLabs::TimeManager::ClearInvoke();
}
BENCHMARK(BM_TimeManagerUpdate1000);

} // namespace

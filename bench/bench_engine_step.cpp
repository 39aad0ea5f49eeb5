// links: hatch_engine hatch_lang
// One frame of Engine::Step over 10,000 active components (100 objects of 100), each with a
// FixedUpdate/Update/LateUpdate that touches its own state. The "per_component" counter is the
// time of one frame divided by the number of components; "goal_ratio" that over 20 ns.
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

class Ticker : public MonoBehaviour {
public:
    float value = 0.f;
    void FixedUpdate() override { value += Time::deltaTime(); }
    void Update() override { value += Time::deltaTime(); }
    void LateUpdate() override { value *= 0.5f; }
};

void BM_EngineStep(benchmark::State& state) {
    Engine::Reset();
    constexpr int kObjects = 100, kPerObject = 100;
    for (int i = 0; i < kObjects; ++i) {
        GameObject* g = GameObject::Create("Obj");
        for (int j = 0; j < kPerObject; ++j) g->AddComponent<Ticker>();
    }
    Engine::Step(0.f); // starts them
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) Engine::Step(0.02f); // one physics step per frame
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double components = kObjects * kPerObject;
    state.counters["per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * components,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    const double perComponentNs = state.iterations() > 0 ? seconds * 1e9 / (static_cast<double>(state.iterations()) * components) : 0;
    state.counters["goal_ratio"] = perComponentNs / 20.0;
    Engine::Reset();
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond);

// A frame with nothing in the scene and no input: the engine's own fixed cost per frame, which a
// fast run pays thousands of times.
void BM_EmptyEngineStep(benchmark::State& state) {
    Engine::Reset();
    Engine::Step(0.f);
    for (auto _ : state) Engine::Step(0.02f);
    Engine::Reset();
}
BENCHMARK(BM_EmptyEngineStep)->Unit(benchmark::kNanosecond);

} // namespace

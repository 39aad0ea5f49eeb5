// links: hatch_engine hatch_lang
// One frame of Engine::Step over 10,000 active components (100 objects of 100), each with a
// FixedUpdate/Update/LateUpdate that touches its own state. The "per_component" counter is the
// time of one frame divided by the number of components.
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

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
    for (auto _ : state) Engine::Step(0.02f); // one physics step per frame
    const double components = kObjects * kPerObject;
    state.counters["per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * components,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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

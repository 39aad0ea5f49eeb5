// links: hatch_lang
// The texts the HUD rebuilds every frame: a percentage, a countdown, a money amount with group
// separators, and a float in its shortest form.
#include "platform/lang/BigInteger.h"
#include "platform/lang/Format.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_FormatPercent(benchmark::State& state) {
    float progress = 0.f;
    for (auto _ : state) {
        progress = progress > 100.f ? 0.f : progress + 0.37f;
        std::string s = Format("{0:F0}%", progress);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FormatPercent);

void BM_FormatCountdown(benchmark::State& state) {
    int left = 0;
    for (auto _ : state) {
        left = (left + 1) % 86400;
        std::string s = Format("{0:D2}:{1:D2}:{2:D2}", left / 3600, left % 3600 / 60, left % 60);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FormatCountdown);

void BM_FormatMoneyGrouped(benchmark::State& state) {
    const BigInteger money = BigInteger::Parse("1234567890123456789012345678901234567890");
    for (auto _ : state) {
        std::string s = Format("${0:N0}", money);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FormatMoneyGrouped);

void BM_FormatShortestFloat(benchmark::State& state) {
    float v = 0.1f;
    for (auto _ : state) {
        v += 0.01f;
        std::string s = Format("{0}", v);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FormatShortestFloat);

} // namespace

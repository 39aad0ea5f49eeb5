// links: hatch_library hatch_lang
#include "library/VorBigIntExtend.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// FormatToKMB on an amount of state.range(0) digits.
void BM_FormatToKMB(benchmark::State& state) {
    const auto digits = static_cast<std::size_t>(state.range(0));
    std::string text(digits, '7');
    text[0] = '1';
    const BigInteger amount = BigInteger::Parse(text);
    for (auto _ : state) {
        std::string s = VorLabs::VorBigIntExtend::FormatToKMB(amount);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FormatToKMB)->DenseRange(1, 40, 1);

} // namespace

#include "Enemy/StageCalculator.h"

#include <benchmark/benchmark.h>

namespace Qavo {
namespace {

void BuildBothRewardTables(benchmark::State& state) {
    while (state.KeepRunning())
        benchmark::DoNotOptimize(StageCalculator::BuildRewardTables());
}
BENCHMARK(BuildBothRewardTables)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Qavo

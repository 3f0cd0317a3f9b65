/*
 * Times a build of the reward tables; DoNotOptimize keeps the compiler from dropping the unused
 * result.
 */
#include "Enemy/StageCalculator.h"

#include <benchmark/benchmark.h>

namespace Qavo {
namespace {

void BuildBothRewardTables(benchmark::State& state) {
    for ([[maybe_unused]] auto pass : state)
        benchmark::DoNotOptimize(StageCalculator::BuildRewardTables());
}
BENCHMARK(BuildBothRewardTables)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Qavo

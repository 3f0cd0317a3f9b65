/*
 * Measures three things: a boss fight played to its end, one stretched to the turn limit, and the
 * mere start of a fight. World, party and stage are made before the timed loop, so their cost
 * stays out of the result. All three use the same stage and party realm, which makes their times
 * comparable.
 */
#include "Combat/CombatManager.h"
#include "Enemy/StageCalculator.h"
#include "Support/Fights.h"
#include "Support/Party.h"

#include <benchmark/benchmark.h>

namespace Qavo {
namespace {

/// Six bosses with all four skills, and a party of their realm.
constexpr int StageIndex = 3500;
constexpr RealmPosition PartyRealm{10, 5};

void BossFightSixAgainstSix(benchmark::State& state) {
    TestWorld world;
    BuildParty(TypicalParty(PartyRealm));
    const auto stage = StageCalculator::GetStage(StageIndex);
    int turns = 0;
    for ([[maybe_unused]] auto pass : state)
        turns += RunFight(world, stage, FightKind::Boss).Turns;
    // The sum is divided by the number of iterations, giving turns per fight. It tells a slower
    // turn from a longer fight.
    state.counters["turns"] = benchmark::Counter(turns, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BossFightSixAgainstSix)->Unit(benchmark::kMicrosecond);

/// The worst case: nobody falls, and all twelve act in each of the fifty turns.
void BossFightToTheTurnLimit(benchmark::State& state) {
    TestWorld world;
    BuildParty(TypicalParty(PartyRealm));
    const auto stage = StageCalculator::GetStage(StageIndex);
    for ([[maybe_unused]] auto pass : state) {
        BeginFight(stage, FightKind::Boss);
        // Health can be raised only after BeginFight has made the units. The lists hold pointers,
        // so the change reaches the fighters themselves.
        for (const UnitList& side : {CombatManager::Get().GetPlayerUnits(), CombatManager::Get().GetEnemyUnits()})
            for (const auto& unit : side)
                unit->CurrentHP = unit->MaxHP = 1e12f;
        FinishFight(world);
    }
}
BENCHMARK(BossFightToTheTurnLimit)->Unit(benchmark::kMicrosecond);

void BuildingBothSides(benchmark::State& state) {
    TestWorld world;
    BuildParty(TypicalParty(PartyRealm));
    const auto stage = StageCalculator::GetStage(StageIndex);
    for ([[maybe_unused]] auto pass : state) {
        BeginFight(stage, FightKind::Normal);
        // One frame and no more, so that playing turns does not hide the cost of the setup.
        world.RunFrame();
    }
}
BENCHMARK(BuildingBothSides)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Qavo

#include "Combat/CombatManager.h"
#include "Enemy/StageCalculator.h"
#include "Engine/Ui/DrawList.h"
#include "Engine/Ui/LayoutRect.h"
#include "Support/Fights.h"
#include "Support/GameDriver.h"
#include "Support/Party.h"

#include <benchmark/benchmark.h>

namespace Qavo {
namespace {

/// The whole main screen with the character panel open: update, layout and draw list, but no rendering.
void FrameOfSixAgainstSix(benchmark::State& state) {
    GameDriver game;
    game.LaunchNewCharacter("太上无极玄天道尊");
    BuildParty(TypicalParty({19, 9}));

    const auto stage = StageCalculator::GetStage(18'999);
    const CombatManager& combat = CombatManager::Get();
    DrawList drawList;
    for ([[maybe_unused]] auto pass : state) {
        if (!combat.IsBossFight()) {
            BeginFight(stage, FightKind::Boss);
            // Nobody falls, so all twelve act until the turn limit.
            for (const UnitList& side : {combat.GetPlayerUnits(), combat.GetEnemyUnits()})
                for (const auto& unit : side)
                    unit->CurrentHP = unit->MaxHP = 1e11f;
        }
        game.RunFrame();
        benchmark::DoNotOptimize(drawList.Update(ReferenceSize));
    }
}
BENCHMARK(FrameOfSixAgainstSix)->Unit(benchmark::kMicrosecond)->MinTime(2);

} // namespace
} // namespace Qavo

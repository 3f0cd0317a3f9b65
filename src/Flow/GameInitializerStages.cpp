#include "Combat/CombatManager.h"
#include "Combat/FormationSystem.h"
#include "Enemy/StageCalculator.h"
#include "Flow/GameInitializer.h"
#include "Save/SaveBridge.h"
#include "Save/SaveManager.h"

#include <algorithm>

namespace Qavo {
namespace {

constexpr float NextStageSeconds = 3;

} // namespace

Routine GameInitializer::DelayStartBattle() {
    co_await NextFrame();
    co_await NextFrame();
    // Made a frame ahead, so that it has started when the fight begins.
    std::ignore = FormationSystem::Get();
    co_await NextFrame();
    StartCurrentStage();
}

Routine GameInitializer::NextStageDelay() {
    co_await Seconds(NextStageSeconds);
    StartCurrentStage();
}

// The combat manager musters the party anew for every fight. Past the last stage there is nothing to start.
void GameInitializer::StartCurrentStage() {
    if (auto stage = StageCalculator::GetStage(SaveBridge::Get().CurrentStageIndex))
        CombatManager::Get().StartBattle(std::move(stage));
}

void GameInitializer::OnBattleWon(const StageData& stage) {
    int& stageIndex = SaveBridge::Get().CurrentStageIndex;
    const auto current = StageCalculator::GetStage(stageIndex);
    if (!CombatManager::Get().IsBossFight() || !current || current->StageId != stage.StageId)
        return;
    ++stageIndex;
    SaveManager::Get().SaveAsync();
    _stageStart = StartRoutine(NextStageDelay());
}

void GameInitializer::JumpToStageForDebug(int zeroBasedStageIndex) {
    if (!IsGameSessionActive())
        return;
    SaveBridge::Get().CurrentStageIndex = std::clamp(zeroBasedStageIndex, 0, StageCalculator::TotalStages - 1);
    _stageStart.Stop();
    CombatManager::Get().ForceStopCombatAndIntermission();
    StartCurrentStage();
    SaveManager::Get().SaveAsync();
}

} // namespace Qavo

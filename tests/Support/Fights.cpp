/*
 * Plays fights on the shared CombatManager by running the world's frames until the state leaves
 * InProgress. RunFight begins, finishes and then stops a fight; the other two let a test act in
 * between.
 */
#include "Support/Fights.h"

#include "Combat/CombatManager.h"
#include "Engine/Time.h"

#include <stdexcept>

namespace Qavo {

void BeginFight(std::shared_ptr<const StageData> stage, FightKind kind) {
    CombatManager& combat = CombatManager::Get();
    combat.ForceStopCombatAndIntermission();
    combat.StartBattle(std::move(stage));
    if (kind == FightKind::Boss)
        combat.ChallengeBoss();
}

FightResult FinishFight(TestWorld& world) {
    // Allows a hundred frames for each turn a fight may have, so a stuck fight fails instead of
    // hanging.
    constexpr int MaxFrames = 100 * CombatManager::MaxTurns;
    const CombatManager& combat = CombatManager::Get();
    for (int frames = 0; combat.CurrentState() == BattleState::InProgress; ++frames) {
        if (frames == MaxFrames)
            throw std::runtime_error("The fight does not end");
        world.RunFrame(Time::MaxDelta);
    }
    return {.IsWon = combat.CurrentState() == BattleState::Victory, .Turns = combat.TurnCount()};
}

FightResult RunFight(TestWorld& world, std::shared_ptr<const StageData> stage, FightKind kind) {
    BeginFight(std::move(stage), kind);
    // Taken before the stop, as it is read from the manager's current state.
    const FightResult result = FinishFight(world);
    CombatManager::Get().ForceStopCombatAndIntermission();
    return result;
}

} // namespace Qavo

#pragma once

#include "Enemy/StageData.h"
#include "Support/TestWorld.h"

namespace Qavo {

enum class FightKind { Normal, Boss };

struct FightResult {
    bool IsWon = false;
    int Turns = 0;
};

/// Stops whatever fight or intermission is running and starts this fight, with the party as it is now.
void BeginFight(std::shared_ptr<const StageData> stage, FightKind kind);
/// Runs the longest frames that the engine counts until the fight has ended. Throws if it never does.
FightResult FinishFight(TestWorld& world);
/// One whole fight, with its rewards. No other follows it.
FightResult RunFight(TestWorld& world, std::shared_ptr<const StageData> stage, FightKind kind);

} // namespace Qavo

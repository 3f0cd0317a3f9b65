#pragma once

#include "Enemy/EnemyData.h"

#include <cstdint>
#include <memory>

namespace Qavo {

/// Spirit coins, base cultivation and immortal fate.
struct StageReward {
    std::int64_t LingShi = 0;
    std::int64_t XiuWei = 0;
    std::int64_t XianYuan = 0;

    bool operator==(const StageReward&) const = default;
};

/// `Count` copies of one enemy.
struct EnemySpawnEntry {
    std::shared_ptr<EnemyData> Enemy;
    FormationRow Row = FormationRow::Front;
    int Count = 0;
};

struct StageData {
    std::string StageId;
    std::string StageName;
    int RequiredRealmIndex = 0;
    int RequiredSubLevel = 0;
    std::vector<EnemySpawnEntry> BossSpawns;
    /// Every enemy of the boss fight carries all of these (see BossSkillPool).
    std::vector<std::string> BossSkillIds;
    std::vector<EnemySpawnEntry> NormalSpawns;
    int NormalWaveCount = 5;
    StageReward BossReward;
    float NormalRewardRatio = 0.03f;

    /// A share of the boss reward, rounded down, but at least one coin and one cultivation.
    [[nodiscard]] StageReward GetNormalReward() const;
};

} // namespace Qavo

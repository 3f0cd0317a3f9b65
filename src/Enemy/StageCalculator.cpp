/*
 * Computes a stage from its index by finding the config row that covers it and reading the row's
 * ramps at that position. One element is drawn per stage, and the boss and normal spawns are both
 * derived from the same row through an EnemyProfile. Rewards cannot be computed alone, because
 * each amount depends on those before it; the first stage asked for therefore builds the tables
 * for all stages, and later ones look them up.
 */
#include "Enemy/StageCalculator.h"

#include "Enemy/RealmCfg.h"
#include "Enemy/RewardCurve.h"
#include "Engine/Random.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Qavo::StageCalculator {
namespace {

// The draw in DrawElement is an index into this list, so reordering it changes the elements of
// existing stages. A name that ParseElement does not know would yield None.
constexpr std::array Elements{"Metal", "Wood", "Water", "Fire", "Earth"};
constexpr int ElementSeedStride = 7919;
constexpr int ElementSeedOffset = 42;
constexpr std::int64_t BossXianYuan = 10;
constexpr float NormalRewardRatio = 0.05f;

/// How one type of enemy derives from its row's boss stats.
struct EnemyProfile {
    EnemyType Type;
    float StatDivisor;
    /// Shares of the boss's physical attack.
    float ArmorBreakShare;
    float IgnoreShare;
};

constexpr EnemyProfile Boss{.Type = EnemyType::Boss, .StatDivisor = 1, .ArmorBreakShare = 0.15f, .IgnoreShare = 0.1f};
constexpr EnemyProfile Normal{
    .Type = EnemyType::Normal, .StatDivisor = 3, .ArmorBreakShare = 0.05f, .IgnoreShare = 0.03f};

struct StagePlace {
    const RealmCfg& Row;
    float Progress;
};

// Subtracts whole rows until the index is a position within one: after a row of 10 stages, index
// 15 is position 5 of the next. The loop has no end check, so the index must lie within the rows;
// GetStage rejects others first.
StagePlace FindPlace(int index) {
    auto row = Configs().begin();
    for (; index >= row->StageCount; ++row)
        index -= row->StageCount;
    return {*row, row->Progress(index)};
}

/// Halves go to the even neighbour. Unlike RoundToInt64 this adds in single precision, which lifts an odd value between
/// 2^23 and 2^24 to the next even one; the health of some late bosses depends on that.
float RoundStat(float value) {
    // 2.5 becomes 2 + 0 = 2 and 3.5 becomes 3 + 1 = 4; for negatives fmod keeps the sign, so -3.5
    // becomes -4.
    float whole = 0;
    if (std::abs(std::modf(value, &whole)) == 0.5f)
        return whole + std::fmod(whole, 2.0f);
    return std::trunc(value + std::copysign(0.5f, value));
}

FiveElement DrawElement(int index) {
    // Seeding replaces the state of the shared generator, so it is saved before and restored after
    // the draw. The seed depends on the index alone: 42 for index 0, 7961 for index 1.
    const Random::State state = Random::GetState();
    Random::Seed(index * ElementSeedStride + ElementSeedOffset);
    const int drawn = Random::Range(0, static_cast<int>(Elements.size()));
    Random::SetState(state);
    return ParseElement(Elements[static_cast<std::size_t>(drawn)]);
}

EnemyBaseStats MakeStats(const StagePlace& place, const EnemyProfile& profile) {
    // Rounds before dividing, so a normal enemy gets an exact share that may be fractional: a boss
    // value of 100 gives 100 / 3.
    const auto stat = [&](StageRamp ramp) { return RoundStat(ramp.At(place.Progress)) / profile.StatDivisor; };
    const RealmCfg& row = place.Row;
    // Left undivided for normal enemies too. With a boss attack of 100, armour break is 15 for the
    // boss and 5 for a normal enemy.
    const float bossAttack = RoundStat(row.Atk.At(place.Progress));
    return {.MaxHP = stat(row.Hp),
            .PhysicalAttack = stat(row.Atk),
            .MagicalAttack = stat(row.MAtk),
            .PhysicalDefense = stat(row.Def),
            .MagicalDefense = stat(row.MDef),
            .Speed = stat(row.Spd),
            .CritRate = 0.3f,
            .CritDamage = 1.5f,
            .DodgeRate = 0.1f,
            .Accuracy = stat(row.Def),
            .Block = stat(row.Def),
            .ArmorBreak = RoundStat(bossAttack * profile.ArmorBreakShare),
            .Ignore = RoundStat(bossAttack * profile.IgnoreShare)};
}

EnemySpawnEntry MakeSpawn(const StagePlace& place, const EnemyProfile& profile, std::string_view name,
                          FiveElement element) {
    auto enemy = std::make_shared<EnemyData>();
    enemy->EnemyName = name;
    enemy->Element = element;
    enemy->Type = profile.Type;
    enemy->BaseStats = MakeStats(place, profile);
    return {.Enemy = std::move(enemy), .Row = FormationRow::Front, .Count = place.Row.BossCount};
}

std::vector<std::int64_t> BuildRewardTable(StageRamp RealmCfg::*reward) {
    std::vector<std::int64_t> table;
    table.reserve(TotalStages);
    std::vector<double> raw;
    for (const RealmCfg& row : Configs()) {
        // The table's size is the index of the row's first stage. Cutting the last row short makes
        // the table end at TotalStages, while Progress still measures against the whole row.
        const int count = std::min(row.StageCount, TotalStages - static_cast<int>(table.size()));
        raw.clear();
        for (int position = 0; position < count; ++position)
            raw.push_back((row.*reward).At(row.Progress(position)));
        RewardCurve::Append(table, raw);
    }
    return table;
}

StageReward BossReward(std::size_t index) {
    const RewardTables& tables = EnsureRewardTables();
    return {.LingShi = tables.BossLingShi[index], .XiuWei = tables.BossXiuWei[index], .XianYuan = BossXianYuan};
}

} // namespace

std::shared_ptr<StageData> GetStage(int index) {
    if (index < 0 || index >= TotalStages)
        return nullptr;
    const StagePlace place = FindPlace(index);
    // Drawn once, so the boss and the normal enemies of a stage share it.
    const FiveElement element = DrawElement(index);

    auto stage = std::make_shared<StageData>();
    stage->StageId = fmt::format("stage_{}", index + 1);
    stage->StageName = fmt::format("第{}关", index + 1);
    stage->RequiredRealmIndex = place.Row.RealmIndex;
    stage->BossSpawns = {MakeSpawn(place, Boss, place.Row.BossName, element)};
    stage->BossSkillIds.assign(place.Row.Skills.begin(), place.Row.Skills.end());
    stage->NormalSpawns = {MakeSpawn(place, Normal, place.Row.NormalName, element)};
    stage->BossReward = BossReward(static_cast<std::size_t>(index));
    // Replaces the default ratio that StageData declares.
    stage->NormalRewardRatio = NormalRewardRatio;
    return stage;
}

const RewardTables& EnsureRewardTables() {
    static const RewardTables tables = BuildRewardTables();
    return tables;
}

RewardTables BuildRewardTables() {
    return {.BossXiuWei = BuildRewardTable(&RealmCfg::XiuWei), .BossLingShi = BuildRewardTable(&RealmCfg::Coin)};
}

FiveElement ParseElement(std::string_view name) {
    return ParseEnum<FiveElement>(name).value_or(FiveElement::None);
}

} // namespace Qavo::StageCalculator

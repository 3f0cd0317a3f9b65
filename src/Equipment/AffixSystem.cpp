/*
 * Rolls affixes for a piece: a weighted draw picks a row, a second draw its value, which quality
 * and, for absolute values, the realm then scale. The public generators all end in
 * GenerateAffixesInternal, which keeps the list that the limit of repeats is counted on.
 */
#include "Equipment/AffixSystem.h"

#include "Engine/Random.h"
#include "Equipment/QualityTable.h"

#include <algorithm>
#include <cmath>

namespace Qavo::AffixSystem {
namespace {

constexpr float GrowthPerRealm = 1.55f;
// A flat row that stays below this is a rate.
constexpr float LargestRate = 1.01f;

// A flat 5 to 12 of speed grows; a flat crit rate of at most 0.05 does not, since a rate would
// soon pass all bounds.
bool GrowsWithRealm(const AffixData& row) {
    return row.Type != ModifierType::Percent && row.MaxValue > LargestRate;
}

/// Null, without a draw, when every row is used up.
const AffixData* PickRow(AffixPool::Rows pool, std::span<const AffixInstance> taken) {
    const auto weightOf = [taken](const AffixData* row) {
        // A row at its limit weighs 0 and so cannot be picked; any other weighs at least 1.
        return std::ranges::count(taken, row, &AffixInstance::Data) < MaxRepeatPerAffix ? std::max(row->Weight, 1) : 0;
    };
    int total = 0;
    for (const AffixData* row : pool)
        total += weightOf(row);
    if (total == 0)
        return nullptr;

    int roll = Random::Range(0, total);
    // With weights 15, 10 and 12, a roll of 17 falls to 2 and then to -8, so the second row is
    // taken. The roll must be below `total`, or the search would run off the end.
    return *std::ranges::find_if(pool, [&](const AffixData* row) { return (roll -= weightOf(row)) < 0; });
}

float RollValue(const AffixData& row, EquipmentQuality quality, int realmIndex) {
    const float value = GetQualityMultiplier(quality) * Random::Range(row.MinValue, row.MaxValue);
    return GrowsWithRealm(row) ? GetRealmMultiplier(realmIndex) * value : value;
}

} // namespace

int GetMinAffixCount(EquipmentQuality quality) {
    return QualityTable::Of(quality).MinAffixCount;
}

int RollAffixCount(EquipmentQuality quality) {
    return Random::Range(GetMinAffixCount(quality), MaxAffixCount + 1);
}

float GetQualityMultiplier(EquipmentQuality quality) {
    return QualityTable::Of(quality).Multiplier;
}

// Realms 0 and 1 both give 1; realm 3 gives 1.55 squared, about 2.4.
float GetRealmMultiplier(int realmIndex) {
    return std::pow(GrowthPerRealm, static_cast<float>(std::max(realmIndex, 1) - 1));
}

std::vector<AffixInstance> GenerateAffixes(AffixPool::Rows pool, EquipmentQuality quality, int realmIndex) {
    return GenerateAffixesInternal(pool, quality, realmIndex, RollAffixCount(quality));
}

std::vector<AffixInstance> GenerateAffixesInternal(AffixPool::Rows pool, EquipmentQuality quality, int realmIndex,
                                                   int count, std::span<const AffixInstance> preCounted) {
    std::vector<AffixInstance> taken(preCounted.begin(), preCounted.end());
    for (int made = 0; made < std::min(count, MaxAffixCount); ++made) {
        const AffixData* const row = PickRow(pool, taken);
        if (!row)
            break;
        taken.push_back({.Data = row, .FinalValue = RollValue(*row, quality, realmIndex)});
    }
    return {taken.begin() + std::ssize(preCounted), taken.end()};
}

std::vector<AffixInstance> GenerateAffixesLocked(AffixPool::Rows pool, EquipmentQuality quality, int realmIndex,
                                                 std::span<const AffixInstance> locked, int totalCount) {
    // Negative when more are locked than asked for; then nothing is rolled and all the locked ones
    // are returned.
    const int newCount = totalCount - static_cast<int>(locked.size());
    std::vector<AffixInstance> affixes = GenerateAffixesInternal(pool, quality, realmIndex, newCount, locked);
    affixes.insert(affixes.begin(), locked.begin(), locked.end());
    return affixes;
}

} // namespace Qavo::AffixSystem

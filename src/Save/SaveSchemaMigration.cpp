/*
 * Upgrades an old record in place, one schema version at a time, before it is restored. The steps
 * add points once withheld, and empty out skills, stars and pills, whose worth is paid into
 * LingBi. All payments go through Refund, which saturates and counts a negative amount as zero.
 * The star prices come from one table of bands, which both public cost functions read.
 */
#include "Save/SaveSchemaMigration.h"

#include "Companion/CompanionData.h"
#include "Companion/CompanionPool.h"
#include "Engine/Numbers.h"
#include "Engine/Strings.h"
#include "Inventory/ItemDatabase.h"
#include "Realm/RealmManager.h"
#include "Save/LegacySkillRefundTable.h"
#include "Save/SaveData.h"

#include <algorithm>
#include <utility>

namespace Qavo::SaveSchemaMigration {
namespace {

// Paid for each pill, whether it was spent on stars or still lies in the ring.
constexpr std::int64_t ZiZhiDanRefundLingBiPerUnit = 100000;
constexpr std::string_view LegacyZiZhiDanItemId = "con_003";
constexpr int FallbackMortalToQiBonusPoints = 10;
// Keeps the subtraction of star bonuses from leaving an aptitude of zero or less.
constexpr float LowestAptitude = 0.01f;

/// From `FirstStar` up to `EndStar`, the star after star s cost Slope * s + Offset pills.
struct StarCostBand {
    int FirstStar = 0;
    // Not part of the band: this star is the first of the next one.
    int EndStar = 0;
    std::int64_t Slope = 0;
    std::int64_t Offset = 0;

    [[nodiscard]] std::int64_t Cost(int star) const { return Slope * star + Offset; }
};

// The bands must ascend without gaps, since both cost functions rely on it. The price goes on
// rising across the borders: after star 9 it is 3 * 9 + 3 = 30, after star 10 it is 6 * 10 - 24 =
// 36; after star 19 it is 90, after star 20 it is 99.
constexpr StarCostBand StarCostBands[] = {
    {.FirstStar = 0, .EndStar = 10, .Slope = 3, .Offset = 3},
    {.FirstStar = 10, .EndStar = 20, .Slope = 6, .Offset = -24},
    {.FirstStar = 20, .EndStar = std::numeric_limits<int>::max(), .Slope = 9, .Offset = -81},
};

void Refund(SaveData& data, std::int64_t count, std::int64_t lingBiEach) {
    data.LingBi = SaturatingAdd(data.LingBi, SaturatingMultiply(std::max<std::int64_t>(count, 0), lingBiEach));
}

// Pays before clearing, because the count is read from the slot. The slot stays in the list as a
// blank, so the others keep their places.
void BuyBack(SaveData& data, SaveItemSlot& slot, std::int64_t lingBiEach) {
    Refund(data, slot.Count, lingBiEach);
    slot = {};
}

int GetMortalToQiBonusPoints() {
    const RealmData* const firstRealm = RealmManager::Get().GetRealmConfig(1);
    return firstRealm ? firstRealm->BonusPointsPerLevel + firstRealm->MajorBreakthroughBonusPoints
                      : FallbackMortalToQiBonusPoints;
}

// Only the presence of such an entry counts, so a history that repeats it still earns the bonus
// once.
bool HasMortalBreakthrough(const std::vector<SaveIntPair>& history) {
    return std::ranges::find(history, SaveIntPair{0, 0}) != history.end();
}

/// The first breakthrough once gave no points.
void ApplyMortalToQiMigration(SaveData& data) {
    const int bonus = std::max(GetMortalToQiBonusPoints(), 0);
    const auto grant = [bonus](auto& character) {
        if (HasMortalBreakthrough(character.BreakthroughHistory))
            character.AvailablePoints = SaturatingAdd(character.AvailablePoints, bonus);
    };
    grant(data);
    std::ranges::for_each(data.Companions, grant);
}

void ApplyLegacySkillWipeAndRefund(SaveData& data) {
    using LegacySkillRefundTable::GetRefundLingBiOrZero;
    // Each id once; the list is emptied below.
    EraseRepeats(data.LearnedSkillIds);
    for (const std::string& id : data.LearnedSkillIds)
        Refund(data, 1, GetRefundLingBiOrZero(id));
    // A book's id is the prefix followed by the skill's id, so books and learned skills share one
    // price table. A book is removed even when its price is zero.
    for (SaveItemSlot& slot : data.InventorySlots)
        if (const std::string_view id = slot.ItemId; id.starts_with(ItemDatabase::SkillBookIdPrefix))
            BuyBack(data, slot, GetRefundLingBiOrZero(id.substr(ItemDatabase::SkillBookIdPrefix.size())));

    data.LearnedSkillIds.clear();
    for (SaveSkillSlot& slots : data.SkillSlots)
        slots = {.CharIndex = slots.CharIndex};
}

float AptitudeWithoutStars(const SaveCompanion& companion) {
    if (const CompanionTemplate* const recruit = CompanionPool::TryGetTemplateByName(companion.Name))
        return recruit->Aptitude;
    const auto stars = static_cast<float>(std::max(companion.StarLevel, 0));
    return std::max(LowestAptitude, companion.Aptitude - stars * CompanionData::AptitudePerStarLevel);
}

void ApplyRemoveStarSystemAndZiZhiDan(SaveData& data) {
    // Reads the old level and sets it to zero in one go. Twelve stars cost 165 + 36 + 42 = 243
    // pills, which pays 24,300,000.
    const auto removeStars = [&data](int& starLevel) {
        Refund(data, GetTotalZiZhiDanSpentForStarCount(std::exchange(starLevel, 0)), ZiZhiDanRefundLingBiPerUnit);
    };
    removeStars(data.PlayerStarLevel);
    for (SaveCompanion& companion : data.Companions) {
        // Has to come before removeStars, because it needs the star level that removeStars clears.
        companion.Aptitude = AptitudeWithoutStars(companion);
        removeStars(companion.StarLevel);
    }
    for (SaveItemSlot& slot : data.InventorySlots)
        if (slot.ItemId == LegacyZiZhiDanItemId)
            BuyBack(data, slot, ZiZhiDanRefundLingBiPerUnit);
}

struct Step {
    int ToVersion = 0;
    void (*Apply)(SaveData&) = nullptr;
};

// Must stand in ascending order. When CurrentSchemaVersion is raised, the present last step needs
// its 4 written out, or records already at 4 would go through it again.
constexpr Step Steps[] = {
    {.ToVersion = 2, .Apply = ApplyMortalToQiMigration},
    {.ToVersion = 3, .Apply = ApplyLegacySkillWipeAndRefund},
    {.ToVersion = CurrentSchemaVersion, .Apply = ApplyRemoveStarSystemAndZiZhiDan},
};

} // namespace

// The version moves on after each step, so a record at 2 gets just the last two steps, and a
// second call changes nothing.
void ApplyIfNeeded(SaveData& data) {
    for (const Step& step : Steps) {
        if (data.SaveSchemaVersion < step.ToVersion) {
            step.Apply(data);
            data.SaveSchemaVersion = step.ToVersion;
        }
    }
}

std::int64_t GetZiZhiDanCostForSingleStarUpgrade(int currentStarBeforeUpgrade) {
    const StarCostBand* band = std::begin(StarCostBands);
    while (currentStarBeforeUpgrade >= band->EndStar && band + 1 != std::end(StarCostBands))
        ++band;
    return band->Cost(currentStarBeforeUpgrade);
}

std::int64_t GetTotalZiZhiDanSpentForStarCount(int starCount) {
    std::int64_t total = 0;
    for (const StarCostBand& band : StarCostBands) {
        // How many of the stars fall into this band; zero if the count does not reach it. For 12
        // the bands get 10, 2 and 0, and the second adds 2 * 36 + 1 * 6 = 78.
        const std::int64_t stars = std::clamp(starCount, band.FirstStar, band.EndStar) - band.FirstStar;
        // An arithmetic series: every star costs as much as the band's first, plus one slope for each star before it.
        const std::int64_t rise = SaturatingMultiply(stars * (stars - 1) / 2, band.Slope);
        // Even with the largest int as the count, only the rise can leave 64 bits, so only the
        // steps that involve it saturate.
        total = SaturatingAdd(total + stars * band.Cost(band.FirstStar), rise);
    }
    return total;
}

} // namespace Qavo::SaveSchemaMigration

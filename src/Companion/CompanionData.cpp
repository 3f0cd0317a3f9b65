/*
 * Computes a companion's attributes from its aptitude, allocated points, breakthroughs and worn
 * equipment, and keeps the rules for changing these. A read starts in GetFinalValue, which caps
 * what GetAggregatedAttributeValue combines from the companion's own share and the equipment. Only
 * the breakthrough bonuses are stored. They derive from the history and the aptitude, so whoever
 * changes either of these directly must call RecalculateBreakthroughBonuses afterwards.
 */
#include "Companion/CompanionData.h"

#include "Companion/CompanionPool.h"
#include "Engine/Numbers.h"
#include "Equipment/GemDatabase.h"
#include "Realm/Breakthrough.h"
#include "Realm/RealmManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Qavo {
namespace {

/// A stat that grows with aptitude and breakthroughs.
struct GrowingStat {
    AttributeType Attribute;
    // Multiplied by the aptitude: 100 with an aptitude of 1.5 gives 150. A 0 means that the stat
    // has no base of its own and grows through the other sources.
    float BasePerAptitude;
    // Names the field that stores the breakthrough bonus, so one loop can clear and refill all of
    // them.
    float CompanionData::*Bonus;
};

// clang-format off
constexpr GrowingStat GrowingStats[] = {
    {.Attribute = AttributeType::MaxHP,           .BasePerAptitude = 100, .Bonus = &CompanionData::BonusMaxHP},
    {.Attribute = AttributeType::MaxMP,           .BasePerAptitude = 20,  .Bonus = &CompanionData::BonusMaxMP},
    {.Attribute = AttributeType::PhysicalAttack,  .BasePerAptitude = 10,  .Bonus = &CompanionData::BonusPhysAtk},
    {.Attribute = AttributeType::MagicalAttack,   .BasePerAptitude = 6,   .Bonus = &CompanionData::BonusMagAtk},
    {.Attribute = AttributeType::PhysicalDefense, .BasePerAptitude = 5,   .Bonus = &CompanionData::BonusPhysDef},
    {.Attribute = AttributeType::MagicalDefense,  .BasePerAptitude = 3,   .Bonus = &CompanionData::BonusMagDef},
    {.Attribute = AttributeType::Speed,           .BasePerAptitude = 0,   .Bonus = &CompanionData::BonusSpeed},
};
// clang-format on

const GrowingStat* FindGrowingStat(AttributeType type) {
    // An attribute outside the table, such as DodgeRate, gives null, which the callers read as no
    // growth.
    const auto found = std::ranges::find(GrowingStats, type, &GrowingStat::Attribute);
    return found == std::end(GrowingStats) ? nullptr : found;
}

/// Points yield what they do for the player.
float YieldOfPoints(const CompanionData& companion, AttributeType type) {
    // Several base attributes may feed the same value, so the whole table is walked. Ten points at
    // 2.5 per point add 25.
    float sum = 0;
    for (const PointYield& yield : AttributeFormula::PointYields)
        if (yield.Attribute == type)
            sum += static_cast<float>(companion.GetAllocatedPoints(yield.Base)) * yield.PerPoint;
    return sum;
}

void AddModifiersOf(const EquipmentInstance& piece, AttributeType type, ModifierSums& sums) {
    for (const EquipmentBaseAttribute& base : piece.Data.BaseAttributes)
        if (base.Attribute == type)
            sums.Add(base.Type, piece.GetFinalValue(base));
    // An affix without data is skipped, as its attribute is unknown.
    for (const AffixInstance& affix : piece.Affixes)
        if (affix.Data && affix.Data->Attribute == type)
            sums.Add(affix.Data->Type, affix.FinalValue);
    for (const std::string& gemId : piece.GemSockets) {
        // An empty socket and a gem that is not found both add nothing.
        const GemData* const gem = gemId.empty() ? nullptr : GemDatabase::FindById(gemId);
        if (gem && gem->Attribute == type)
            sums.Add(gem->ModType, gem->Value);
    }
}

} // namespace

void CompanionData::SetAptitude(float value) {
    value = std::max(Breakthrough::MinAptitude, value);
    // The limit is applied first, so a value below the minimum counts as no change when the
    // aptitude is already at the minimum.
    if (std::abs(value - _aptitude) <= Breakthrough::AptitudeTolerance)
        return;
    _aptitude = value;
    RecalculateBreakthroughBonuses();
}

void CompanionData::SetAptitudeFromSave(float value) {
    // The stored bonuses keep their old values, so they need a recalculation once the aptitude and
    // the history are both in place.
    _aptitude = std::max(Breakthrough::MinAptitude, value);
}

void CompanionData::FillInnateSkillIdsFromTemplateIfEmpty() {
    // Only missing ids are filled in, so skills that are already set survive. Without a template
    // of that name nothing changes.
    const CompanionTemplate* const origin = CompanionPool::TryGetTemplateByName(Name);
    if (!origin)
        return;
    if (InnateActiveSkillId.empty())
        InnateActiveSkillId = origin->DefaultActiveSkillId;
    if (InnatePassiveSkillId.empty())
        InnatePassiveSkillId = origin->DefaultPassiveSkillId;
}

std::string CompanionData::GetRealmName() const {
    return RealmManager::Get().GetRealmName(MajorIndex, MinorLevel);
}

void CompanionData::RecalculateBreakthroughBonuses() {
    // The bonuses are rebuilt from nothing; without the reset every further call would add the
    // whole history again.
    for (const GrowingStat& stat : GrowingStats)
        this->*stat.Bonus = 0;
    // Each entry is the position that was left, which is also the key of its rewards. The current
    // aptitude counts for old breakthroughs too: a bonus of 50 is worth 60 at 1.2 and 75 once the
    // aptitude is 1.5.
    for (const auto [major, minor] : BreakthroughHistory) {
        const RealmData* const realm = RealmManager::Get().GetRealmConfigForBreakthroughRewards(major, minor);
        if (!realm)
            continue;
        // A companion takes every bonus as a flat amount, whatever its type.
        for (const AttributeBonus& bonus : realm->Bonuses)
            if (const GrowingStat* const stat = FindGrowingStat(bonus.Attribute))
                this->*stat->Bonus += bonus.Value * _aptitude;
    }
}

void CompanionData::CopyProgressFrom(const CompanionData& other) {
    MajorIndex = other.MajorIndex;
    MinorLevel = other.MinorLevel;
    BreakthroughHistory = other.BreakthroughHistory;
    AvailablePoints = other.AvailablePoints;
    AllocatedPoints = other.AllocatedPoints;
    PendingElixirSuccessBonus = Clamp01(other.PendingElixirSuccessBonus);
    PendingBreakthroughFailurePityBonus = Clamp01(other.PendingBreakthroughFailurePityBonus);
    // Comes after the history is copied. The other's bonuses are not taken over, because they were
    // computed with its aptitude and not with this one.
    RecalculateBreakthroughBonuses();
}

bool CompanionData::AllocatePoint(AttributeType attribute, int points) {
    const auto entry = AllocatedPoints.find(attribute);
    // The keys of the map decide which attributes accept points, and the lookup never adds one. As
    // more points than are available are refused, the subtraction below cannot go negative.
    if (attribute == AttributeType::Wisdom || entry == AllocatedPoints.end() || points <= 0 || points > AvailablePoints)
        return false;
    entry->second = SaturatingAdd(entry->second, points);
    AvailablePoints -= points;
    return true;
}

int CompanionData::GetAllocatedPoints(AttributeType attribute) const {
    const auto entry = AllocatedPoints.find(attribute);
    return entry == AllocatedPoints.end() ? 0 : entry->second;
}

int CompanionData::GetTotalAllocatedPoints() const {
    // Summed in 64 bits, so large counts cannot overflow before the result is limited to an int.
    std::int64_t total = 0;
    for (const auto& [attribute, points] : AllocatedPoints)
        total += points;
    return SaturateToInt(total);
}

void CompanionData::RefundAllAllocatedPoints() {
    const int total = GetTotalAllocatedPoints();
    if (total <= 0)
        return;
    AvailablePoints = SaturatingAdd(AvailablePoints, total);
    // The entries are set to 0 rather than erased, since AllocatePoint refuses an attribute
    // without an entry.
    for (auto& [attribute, points] : AllocatedPoints)
        points = 0;
}

CompanionData::Piece CompanionData::Equip(Piece piece, EquipmentSlot slot) {
    // A refusal and an empty slot both return null. A caller that must tell them apart has to
    // check the piece and the slot beforehand, and has to keep its own pointer to a piece that may
    // be refused.
    if (!piece || piece->Data.Slot != slot)
        return nullptr;
    return std::exchange(Equipment.at(IndexOf(slot)), std::move(piece));
}

CompanionData::Piece CompanionData::Unequip(EquipmentSlot slot) {
    return std::exchange(Equipment.at(IndexOf(slot)), nullptr);
}

std::vector<CompanionData::Piece> CompanionData::UnequipAll() {
    std::vector<Piece> pieces;
    for (const EquipmentSlot slot : EnumValues<EquipmentSlot>)
        if (Piece piece = Unequip(slot))
            pieces.push_back(std::move(piece));
    return pieces;
}

float CompanionData::GetBaseValue(AttributeType type) const {
    const GrowingStat* const stat = FindGrowingStat(type);
    return stat ? _aptitude * stat->BasePerAptitude : 0;
}

float CompanionData::GetPointBonus(AttributeType type) const {
    // Restricted to the growing stats. GetAggregatedAttributeValue adds the points' yield for
    // DodgeRate itself.
    return FindGrowingStat(type) ? YieldOfPoints(*this, type) : 0;
}

float CompanionData::GetBreakthroughBonus(AttributeType type) const {
    const GrowingStat* const stat = FindGrowingStat(type);
    return stat ? this->*stat->Bonus : 0;
}

ModifierSums CompanionData::AccumulateEquipmentAttributeModifiers(AttributeType type) const {
    ModifierSums sums;
    for (const Piece& piece : Equipment)
        if (piece)
            AddModifiersOf(*piece, type, sums);
    return sums;
}

float CompanionData::GetAggregatedAttributeValue(AttributeType type) const {
    float own = GetBaseValue(type) + GetPointBonus(type) + GetBreakthroughBonus(type);
    // DodgeRate is not a growing stat, so the three calls above gave 0 for it and its points are
    // counted just once.
    if (type == AttributeType::DodgeRate)
        own += YieldOfPoints(*this, type);
    ModifierSums sums = AccumulateEquipmentAttributeModifiers(type);
    // The companion's own share joins the flat amounts: 150 base, 25 from points and 60 from
    // breakthroughs make 235, and 15 flat from equipment bring it to 250 before Combine.
    sums.Flat += own;
    return AttributeFormula::Combine(type, sums);
}

float CompanionData::GetFinalValue(AttributeType type) const {
    return AttributeFormula::ApplyAttributeCap(type, GetAggregatedAttributeValue(type));
}

} // namespace Qavo

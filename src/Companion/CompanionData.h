#pragma once

#include "Attribute/AttributeFormula.h"
#include "Equipment/EquipmentInstance.h"
#include "Realm/RealmPosition.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qavo {

/// One owned companion. It has no attribute sheet: its values are computed whenever they are read.
class CompanionData {
public:
    using Piece = std::shared_ptr<EquipmentInstance>;

    static constexpr float AptitudePerStarLevel = 0.05f;

    [[nodiscard]] float Aptitude() const { return _aptitude; }
    /// At least 0.01. A real change recalculates the breakthrough bonuses.
    void SetAptitude(float value);
    /// At least 0.01. Recalculates nothing.
    void SetAptitudeFromSave(float value);
    void FillInnateSkillIdsFromTemplateIfEmpty();

    [[nodiscard]] RealmPosition GetCurrentRealm() const { return {MajorIndex, MinorLevel}; }
    [[nodiscard]] std::string GetRealmName() const;
    void RecalculateBreakthroughBonuses();
    /// Takes on the other's realm, history, points and pending bonuses; the aptitude stays its own.
    void CopyProgressFrom(const CompanionData& other);

    /// Companions take no points in `Wisdom`.
    [[nodiscard]] bool AllocatePoint(AttributeType attribute, int points);
    [[nodiscard]] int GetAllocatedPoints(AttributeType attribute) const;
    [[nodiscard]] int GetTotalAllocatedPoints() const;
    void RefundAllAllocatedPoints();

    /// Null for an empty slot.
    [[nodiscard]] const Piece& GetEquipment(EquipmentSlot slot) const { return Equipment.at(IndexOf(slot)); }
    /// Gives the piece that was worn there, if any. Null, or a piece made for another slot, changes nothing. The realm
    /// requirement and the gems are the caller's business.
    Piece Equip(Piece piece, EquipmentSlot slot);
    Piece Unequip(EquipmentSlot slot);
    /// In slot order.
    [[nodiscard]] std::vector<Piece> UnequipAll();

    [[nodiscard]] float GetBaseValue(AttributeType type) const;
    [[nodiscard]] float GetPointBonus(AttributeType type) const;
    [[nodiscard]] float GetBreakthroughBonus(AttributeType type) const;

    /// What the worn pieces, their affixes and their gems give.
    [[nodiscard]] ModifierSums AccumulateEquipmentAttributeModifiers(AttributeType type) const;
    /// Before auras, passives and caps.
    [[nodiscard]] float GetAggregatedAttributeValue(AttributeType type) const;
    [[nodiscard]] float GetFinalValue(AttributeType type) const;

    /// Also the key of its template.
    std::string Name;
    std::string InnateActiveSkillId;
    std::string InnatePassiveSkillId;
    bool IsInFormation = false;
    int MajorIndex = 0;
    int MinorLevel = 0;
    int AvailablePoints = 0;
    /// Only old saves carry one.
    int StarLevel = 0;
    /// Added to the chance of the next breakthrough, which spends it.
    float PendingElixirSuccessBonus = 0;
    /// Grows with each failed breakthrough until one succeeds.
    float PendingBreakthroughFailurePityBonus = 0;
    /// The position before each successful breakthrough, oldest first.
    std::vector<RealmPosition> BreakthroughHistory;

    // Derived from the history and the aptitude.
    float BonusMaxHP = 0;
    float BonusMaxMP = 0;
    float BonusPhysAtk = 0;
    float BonusMagAtk = 0;
    float BonusPhysDef = 0;
    float BonusMagDef = 0;
    float BonusSpeed = 0;

    std::map<AttributeType, int> AllocatedPoints{{AttributeType::Strength, 0},
                                                 {AttributeType::Spirit, 0},
                                                 {AttributeType::Constitution, 0},
                                                 {AttributeType::Root, 0},
                                                 {AttributeType::Agility, 0}};
    WornEquipment Equipment;

private:
    float _aptitude = 1;
};

} // namespace Qavo

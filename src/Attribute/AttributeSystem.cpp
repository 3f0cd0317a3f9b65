/*
 * Keeps a list of modifiers and derives the stats from it on demand. A change to the list only
 * sets the dirty mark; the next read or flush sums the modifiers per attribute, combines and caps
 * them, and clears the mark. Attribute points take the same path: they are turned into modifiers
 * of source BasePoint, so the rebuild needs no special case for them. Whoever changes a modifier
 * in place must set the mark as well.
 */
#include "Attribute/AttributeSystem.h"

#include "Attribute/AttributeFormula.h"
#include "Core/EventCenter.h"
#include "Engine/Numbers.h"

#include <algorithm>

namespace Qavo {

void AttributeSystem::OnCreate() {
    Singleton::OnCreate();
    InitializeAllocatedPoints();
}

std::shared_ptr<AttributeModifier> AttributeSystem::AddModifier(AttributeModifier modifier) {
    AddModifier(std::make_shared<AttributeModifier>(std::move(modifier)));
    return _modifiers.back();
}

void AttributeSystem::AddModifier(std::shared_ptr<AttributeModifier> modifier) {
    // RecalculateAll dereferences each entry, so a null pointer must not get in.
    _modifiers.push_back(std::move(modifier));
    SetDirty();
}

void AttributeSystem::RemoveModifier(const std::shared_ptr<AttributeModifier>& modifier) {
    if (const auto found = std::ranges::find(_modifiers, modifier); found != _modifiers.end())
        _modifiers.erase(found);
    SetDirty();
}

void AttributeSystem::RemoveModifiersBySource(ModifierSource source) {
    std::erase_if(_modifiers, [source](const auto& modifier) { return modifier->Source == source; });
    SetDirty();
}

void AttributeSystem::RemoveModifiersByUniqueId(std::string_view uniqueId) {
    std::erase_if(_modifiers, [uniqueId](const auto& modifier) { return modifier->UniqueId == uniqueId; });
    SetDirty();
}

void AttributeSystem::ClearAllModifiers() {
    _modifiers.clear();
    SetDirty();
}

float AttributeSystem::GetValue(AttributeType attribute) {
    if (_isDirty)
        RecalculateAll();
    return IndexOf(attribute) < _finalValues.size() ? _finalValues[IndexOf(attribute)] : 0;
}

void AttributeSystem::FlushRecalculateAndNotify() {
    if (!_isDirty)
        return;
    RecalculateAll();
    // The rebuild has already cleared the mark, so a handler that reads values gets the new ones.
    EventCenter::Publish(Events::AttributeChanged);
}

void AttributeSystem::RecalculateAll() {
    // Starting from zero each time means a removed modifier leaves no rounding residue. Flat 100
    // and 20 with percent 0.1 and 0.2 give 120 × 1.3 = 156 before the caps.
    std::array<ModifierSums, EnumCount<AttributeType>> sums{};
    for (const auto& modifier : _modifiers)
        sums.at(IndexOf(modifier->Attribute)).Add(modifier->Type, modifier->Value);
    for (const AttributeType attribute : EnumValues<AttributeType>)
        _finalValues[IndexOf(attribute)] = AttributeFormula::Combine(attribute, sums[IndexOf(attribute)]);
    ApplyCaps();
    _isDirty = false;
}

void AttributeSystem::ApplyCaps() {
    for (const AttributeType attribute : EnumValues<AttributeType>) {
        float& value = _finalValues[IndexOf(attribute)];
        value = AttributeFormula::ApplyAttributeCap(attribute, value);
    }
}

void AttributeSystem::AddAvailablePoints(int points) {
    _availablePoints = SaturatingAdd(_availablePoints, points);
}

bool AttributeSystem::AllocatePoint(AttributeType attribute, int points) {
    if (!IsBaseAttribute(attribute) || points <= 0 || _availablePoints < points)
        return false;
    _allocatedPoints[attribute] = SaturatingAdd(_allocatedPoints[attribute], points);
    _availablePoints -= points;
    RefreshBasePointModifiers();
    return true;
}

void AttributeSystem::ResetAllPoints() {
    // The refund must be counted before the map is cleared. With 3 points free and 5 and 2 spent,
    // 10 are free afterwards.
    AddAvailablePoints(GetTotalAllocatedPoints());
    InitializeAllocatedPoints();
    RefreshBasePointModifiers();
}

int AttributeSystem::GetTotalAllocatedPoints() const {
    // A 64-bit sum cannot overflow while adding the int counts.
    std::int64_t total = 0;
    for (const auto& [attribute, points] : _allocatedPoints)
        total += points;
    return SaturateToInt(total);
}

int AttributeSystem::GetAllocatedPoints(AttributeType attribute) const {
    const auto found = _allocatedPoints.find(attribute);
    return found != _allocatedPoints.end() ? found->second : 0;
}

// Overwrites the counts rather than adding to them, so restoring the same data twice changes
// nothing more.
void AttributeSystem::RestorePoints(int available, const PointMap& allocated) {
    _availablePoints = available;
    for (const auto& [attribute, points] : allocated)
        _allocatedPoints[attribute] = points;
    RefreshBasePointModifiers();
}

void AttributeSystem::InitializeAllocatedPoints() {
    // A save may hold points under any attribute; left in place, every reset would refund them again.
    _allocatedPoints.clear();
    for (const AttributeType attribute : EnumValues<AttributeType>)
        if (IsBaseAttribute(attribute))
            _allocatedPoints[attribute] = 0;
}

void AttributeSystem::RefreshBasePointModifiers() {
    // Dropping the old set first keeps repeated calls from stacking the bonuses. Ten points in
    // Strength then give one flat modifier of 50, and ten in Spirit give two, 50 and 100.
    RemoveModifiersBySource(ModifierSource::BasePoint);
    for (const PointYield& yield : AttributeFormula::PointYields) {
        if (const int points = GetAllocatedPoints(yield.Base); points > 0)
            AddModifier({.Attribute = yield.Attribute,
                         .Type = yield.Type,
                         .Source = ModifierSource::BasePoint,
                         .Value = static_cast<float>(points) * yield.PerPoint,
                         .UniqueId = yield.ModifierId});
    }
}

} // namespace Qavo

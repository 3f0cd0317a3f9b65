/*
 * Keeps the player's worn pieces and the attribute sheet in step: a piece that enters a slot has
 * its main attributes, affixes and gems registered as modifiers, and one that leaves has them
 * removed. RegisteredModifierIds on the piece links the two halves, so removal does not depend on
 * the piece's current values. A worn piece whose level or affixes change must go through
 * RefreshModifiersAfterExternalChange, or the sheet keeps the old values.
 */
#include "Equipment/EquipmentManager.h"

#include "Attribute/AttributeSystem.h"
#include "Core/EconomyManager.h"
#include "Core/EventCenter.h"
#include "Equipment/GemSystem.h"

#include <fmt/core.h>

#include <utility>

namespace Qavo {
namespace {

void Register(EquipmentInstance& piece, std::string id, AttributeType attribute, ModifierType type, float value) {
    // Recorded first, as a copy, because the id is moved into the modifier below.
    piece.RegisteredModifierIds.push_back(id);
    AttributeSystem::Get().AddModifier({.Attribute = attribute,
                                        .Type = type,
                                        .Source = ModifierSource::Equipment,
                                        .Value = value,
                                        .UniqueId = std::move(id)});
}

void RegisterModifiers(EquipmentInstance& piece) {
    for (std::size_t i = 0; i < piece.Data.BaseAttributes.size(); ++i) {
        const EquipmentBaseAttribute& base = piece.Data.BaseAttributes[i];
        Register(piece, fmt::format("Equip_{}_Base_{}", piece.UniqueId, i), base.Attribute, base.Type,
                 piece.GetFinalValue(base));
    }
    // An affix without a row is skipped but still uses up its index, so the ids follow the
    // positions in Affixes.
    for (std::size_t i = 0; i < piece.Affixes.size(); ++i)
        if (const auto& [row, value] = piece.Affixes[i]; row)
            Register(piece, fmt::format("Equip_{}_Affix_{}", piece.UniqueId, i), row->Attribute, row->Type, value);
    GemSystem::Get().ApplyEquippedGems(piece);
}

void RemoveModifiers(EquipmentInstance& piece) {
    // This also strikes the gems' ids from the list, which leaves the loop below with the main
    // attributes and affixes.
    GemSystem::Get().UnregisterAllGems(piece);
    for (const std::string& id : piece.RegisteredModifierIds)
        AttributeSystem::Get().RemoveModifiersByUniqueId(id);
    piece.RegisteredModifierIds.clear();
}

} // namespace

bool EquipmentManager::Equip(std::shared_ptr<EquipmentInstance> instance, EquipmentSlot slot) {
    if (!instance || instance->Data.Slot != slot)
        return false;
    // If the same piece is already worn here, `instance` keeps it alive, and its old modifiers go
    // before the new ones come.
    TakeOff(slot);
    _equippedSlots[IndexOf(slot)] = instance;
    RegisterModifiers(*instance);
    EventCenter::Publish(Events::EquipmentChanged);
    return true;
}

std::shared_ptr<EquipmentInstance> EquipmentManager::Unequip(EquipmentSlot slot) {
    std::shared_ptr<EquipmentInstance> piece = TakeOff(slot);
    if (piece)
        EventCenter::Publish(Events::EquipmentChanged);
    return piece;
}

void EquipmentManager::StripAllEquipmentForLoad() {
    for (const EquipmentSlot slot : EnumValues<EquipmentSlot>)
        TakeOff(slot);
}

std::shared_ptr<EquipmentInstance> EquipmentManager::GetEquipment(EquipmentSlot slot) const {
    return _equippedSlots[IndexOf(slot)];
}

bool EquipmentManager::IsWearing(const EquipmentInstance& instance) const {
    return _equippedSlots[IndexOf(instance.Data.Slot)].get() == &instance;
}

bool EquipmentManager::RefreshModifiersAfterExternalChange(EquipmentInstance& instance) {
    if (!IsWearing(instance))
        return false;
    // Goes by the recorded ids, and so works even when a reforge has changed the number of
    // affixes.
    RemoveModifiers(instance);
    RegisterModifiers(instance);
    EventCenter::Publish(Events::EquipmentChanged);
    return true;
}

bool EquipmentManager::Enhance(EquipmentInstance& instance, std::int64_t cost) {
    EconomyManager& economy = EconomyManager::Get();
    // A negative cost is refused because the subtraction below would turn it into a gain.
    if (instance.EnhanceLevel >= instance.Data.MaxEnhanceLevel || cost < 0 || economy.LingBi() < cost)
        return false;
    // The level must rise before the refresh, which computes the new values from it. For a piece
    // that is not worn the refresh does nothing.
    ++instance.EnhanceLevel;
    economy.AddLingBi(-cost);
    RefreshModifiersAfterExternalChange(instance);
    return true;
}

// Publishes no event itself, so that Equip announces a replacement once.
std::shared_ptr<EquipmentInstance> EquipmentManager::TakeOff(EquipmentSlot slot) {
    std::shared_ptr<EquipmentInstance> piece = std::exchange(_equippedSlots[IndexOf(slot)], nullptr);
    if (piece)
        RemoveModifiers(*piece);
    return piece;
}

} // namespace Qavo

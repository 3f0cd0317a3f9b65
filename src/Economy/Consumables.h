#pragma once

#include "Core/Outcome.h"
#include "Inventory/ItemSlot.h"

/// Using the consumables of the storage ring. Each use checks that the slot still holds the item in that number and
/// grants only what it removed. A refusal changes nothing; one without a message is not for the player.
namespace Qavo::Consumables {

inline constexpr int CultivationPerPill = 100;

enum class Use { None, LearnSkill, GainCultivation, ExpandRing };

[[nodiscard]] Use UseOf(const ItemSlot& slot);
[[nodiscard]] inline bool IsUsableConsumable(const ItemSlot& slot) {
    return UseOf(slot) != Use::None;
}

Outcome LearnFromBook(int slotIndex);
Outcome TakeCultivationPills(int slotIndex, int amount);

[[nodiscard]] bool IsExpansionStone(std::string_view itemId);
/// Each kind of stone works within its own range of capacities.
Outcome CheckExpansionStone(std::string_view stoneId);
/// How many more stones of the kind the ring takes now; each adds one slot.
[[nodiscard]] int ExpansionRoom(std::string_view stoneId);
Outcome ExpandRing(int slotIndex, std::string_view stoneId, int amount);

} // namespace Qavo::Consumables

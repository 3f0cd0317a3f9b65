#pragma once

#include "Equipment/AffixData.h"
#include "Equipment/EquipmentData.h"

#include <array>
#include <memory>

namespace Qavo {

/// One owned piece. It is in one place at a time: a slot of the storage ring, on the player or on a companion.
struct EquipmentInstance {
    static constexpr int MaxRefineCount = 5;
    static constexpr int SocketCount = 3;

    EquipmentInstance() = default;
    /// Takes a new unique id and rolls the affixes.
    explicit EquipmentInstance(EquipmentData data);

    [[nodiscard]] bool CanRefineOrReforge() const { return RefineCount < MaxRefineCount; }
    /// A main attribute's value with the enhancement.
    [[nodiscard]] float GetFinalValue(const EquipmentBaseAttribute& attribute) const;

    std::string UniqueId;
    EquipmentData Data;
    int EnhanceLevel = 0;
    bool IsLocked = false;
    std::vector<AffixInstance> Affixes;
    /// The modifiers that the piece has put on the player's sheet.
    std::vector<std::string> RegisteredModifierIds;
    /// A GemData::Id each; empty when the socket is free.
    std::array<std::string, SocketCount> GemSockets;
    /// Refines and reforges together.
    int RefineCount = 0;
};

/// What one character wears, by IndexOf(slot); null where nothing is worn.
using WornEquipment = std::array<std::shared_ptr<EquipmentInstance>, EnumCount<EquipmentSlot>>;

} // namespace Qavo

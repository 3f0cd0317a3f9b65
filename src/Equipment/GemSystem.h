#pragma once

#include "Core/Outcome.h"
#include "Core/Singleton.h"
#include "Equipment/EquipmentInstance.h"
#include "Equipment/GemDatabase.h"

#include <optional>

namespace Qavo {

/// The sockets of pieces. It knows nothing of the storage ring: screens go through EquipmentExchange.
/// Only a piece that the player wears reaches the player's sheet.
class GemSystem final : public Singleton<GemSystem> {
public:
    static constexpr int SocketCount = EquipmentInstance::SocketCount;
    static constexpr int SynthesisRequired = 3;

    /// Refuses a socket that is taken or does not exist, and a second gem of one kind.
    [[nodiscard]] bool SocketGem(EquipmentInstance& equip, int socketIndex, const GemData& gem, bool isCompanion);
    /// The id of the gem that came out, if any.
    [[nodiscard]] std::optional<std::string> UnsocketGem(EquipmentInstance& equip, int socketIndex, bool isCompanion);

    // The gems' share of putting a piece on the player and of taking it off.
    void ApplyEquippedGems(EquipmentInstance& equip);
    void UnregisterAllGems(EquipmentInstance& equip);

    /// The gem of the same kind one level up, if there is one.
    [[nodiscard]] static const GemData* Synthesize(const GemData& gem);

    [[nodiscard]] static bool IsSocket(int socketIndex) { return socketIndex >= 0 && socketIndex < SocketCount; }
    [[nodiscard]] static bool HasAnySocketedGem(const EquipmentInstance& equip);
    [[nodiscard]] static bool HasGemOfType(const EquipmentInstance& equip, std::string_view gemType);
    /// Refuses when both pieces hold gems.
    static Outcome TryValidateGemReplaceConflict(const EquipmentInstance& oldEquipped,
                                                 const EquipmentInstance& newPiece);
    /// Each gem keeps its socket number. Neither piece may be on the player, and the check above must have passed.
    static void TransferGemSocketsAfterUnequip(EquipmentInstance& oldUnequipped, EquipmentInstance& newPiece);
};

} // namespace Qavo

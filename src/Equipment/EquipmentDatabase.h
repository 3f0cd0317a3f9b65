#pragma once

#include "Equipment/EquipmentData.h"

#include <optional>

namespace Qavo {

struct SaveEquipment;

/// Makes the definitions of pieces, for the major realms 1 to 19.
namespace EquipmentDatabase {

inline constexpr std::string_view IdPrefix = "equip_r";
/// The id of a piece of the last realm: "equip_r19_s4_" and six characters that tell it from the others.
inline constexpr std::size_t MaxIdBytes = 19;
/// A slot's index is its value.
inline constexpr auto Slots = EnumValues<EquipmentSlot>;

/// Draws the quality, then the variance of each main attribute. Nothing, and no draw, for an unknown realm or slot.
[[nodiscard]] std::optional<EquipmentData> CreateEquipment(int realmIndex, int slotIndex);
[[nodiscard]] std::optional<EquipmentData> CreateRandomEquipment(int realmIndex, EquipmentSlot slot);

/// The five pieces of a realm, without variance.
[[nodiscard]] std::vector<EquipmentData> GetRealmSet(int realmIndex, EquipmentQuality quality);
/// What an id of a piece names: "equip_r3_s2_9f2c1a" is the piece of realm 3 for slot 2.
struct PieceKind {
    int RealmIndex = 0;
    int SlotIndex = 0;

    friend bool operator==(const PieceKind&, const PieceKind&) = default;
};

/// The prefix first, then the realm's part and the slot's, each read where it lies: what follows the slot's part is not
/// looked at, and nothing is allocated, however long the id is. None for an id that names no piece.
[[nodiscard]] std::optional<PieceKind> ReadId(std::string_view id);
/// The definition of a kind of piece, under its plain id ("equip_r3_s2"), without variance.
[[nodiscard]] EquipmentData Definition(PieceKind kind, EquipmentQuality quality);
/// Rebuilds a definition from its id, without variance.
[[nodiscard]] std::optional<EquipmentData> FindById(std::string_view id, EquipmentQuality quality);
/// Puts the saved values back, unless their number does not fit.
void TryApplySavedMainAttributes(EquipmentData& data, const SaveEquipment& saved);
/// Common for a number that is no quality.
[[nodiscard]] EquipmentQuality QualityFromSaveInt(int number);
/// The short name: "凡".
[[nodiscard]] std::string GetQualityName(EquipmentQuality quality);

[[nodiscard]] EquipmentQuality RollQuality();
[[nodiscard]] int CalcSellPrice(int realmIndex, EquipmentQuality quality);
[[nodiscard]] std::vector<EquipmentBaseAttribute> GetSlotMainAttributes(int slotIndex, float multiplier);
void RollMainAttributeVariance(EquipmentData& data);

} // namespace EquipmentDatabase
} // namespace Qavo

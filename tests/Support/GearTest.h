/*
 * Adds gear helpers to whichever fixture it is laid over; GearTest is the plain world version.
 * Definitions come from the equipment tables, MakePiece turns one into an instance, and Put places
 * items or pieces at a chosen ring index through the call that restores a saved slot.
 */
#pragma once

#include "Equipment/EquipmentDatabase.h"
#include "Equipment/GemDatabase.h"
#include "Inventory/InventoryManager.h"
#include "Inventory/ItemDatabase.h"
#include "Support/WorldTest.h"

namespace Qavo {

/// Gives a fixture short ways to pieces, gems and the storage ring.
template <class Fixture>
class WithGear : public Fixture {
protected:
    using Piece = std::shared_ptr<EquipmentInstance>;

    static InventoryManager& Ring() { return InventoryManager::Get(); }
    // `id` must exist, since the result is dereferenced at once.
    static const GemData& Gem(std::string_view id) { return *GemDatabase::FindById(id); }

    /// Without variance.
    static EquipmentData Definition(EquipmentSlot slot, EquipmentQuality quality = EquipmentQuality::Common,
                                    int realmIndex = 1) {
        // The set is indexed by slot. The definition is returned by value, so a test may alter it
        // without touching the table.
        return EquipmentDatabase::GetRealmSet(realmIndex, quality).at(IndexOf(slot));
    }

    static Piece MakePiece(EquipmentSlot slot, EquipmentQuality quality = EquipmentQuality::Common,
                           int realmIndex = 1) {
        return std::make_shared<EquipmentInstance>(Definition(slot, quality, realmIndex));
    }

    static void Put(int index, const ItemData& item, int count) {
        Ring().RestoreSlotFromSave(index, item, count, nullptr);
    }

    // Hands the piece back, so a test can make, store and keep one in a single expression.
    static Piece Put(int index, Piece piece) {
        Ring().RestoreSlotFromSave(index, ItemDatabase::CreateEquipmentItem(piece->Data), 1, piece);
        return piece;
    }

    // Leaves filled slots alone and gives the empty ones full stacks.
    static void FillRing() {
        for (int index = 0; index < Ring().Capacity(); ++index)
            if (!Ring().FindFilledSlot(index))
                Put(index, ItemDatabase::BaiZhi, ItemData::StackLimit);
    }
};

using GearTest = WithGear<WorldTest>;

} // namespace Qavo

/*
 * Moves pieces and gems between the storage ring and a wearer or a socket, with the refusals
 * placed before the first change. A null companion sends a call to EquipmentManager, any other to
 * that CompanionData. The ring, the worn slots and the sockets are shared with the rest of the
 * game, so each move reads them afresh instead of relying on what the caller saw earlier.
 */
#include "Equipment/EquipmentExchange.h"

#include "Companion/CompanionManager.h"
#include "Equipment/EquipmentManager.h"
#include "Equipment/GemSystem.h"
#include "Inventory/InventoryManager.h"
#include "Inventory/ItemDatabase.h"
#include "Realm/RealmManager.h"

#include <algorithm>
#include <tuple>

namespace Qavo::EquipmentExchange {
namespace {

using Piece = std::shared_ptr<EquipmentInstance>;

Outcome SilentRefusal() {
    return Outcome::Refusal("");
}

Outcome RingIsFull() {
    return Outcome::Refusal("纳戒已满！");
}

int MajorIndexOf(const CompanionData* companion) {
    return companion ? companion->MajorIndex : RealmManager::Get().CurrentMajorIndex();
}

Piece TakeOff(CompanionData* companion, EquipmentSlot slot) {
    return companion ? companion->Unequip(slot) : EquipmentManager::Get().Unequip(slot);
}

/// The piece's slot must be free, and so there is neither a refusal nor a replaced piece to look at.
void PutOn(CompanionData* companion, const Piece& piece) {
    if (companion)
        companion->Equip(piece, piece->Data.Slot);
    else
        std::ignore = EquipmentManager::Get().Equip(piece, piece->Data.Slot);
}

// Compares addresses, so a copy with the same UniqueId does not count. On a wearer only the slot
// named in the piece's own data is looked at.
bool IsOwned(const EquipmentInstance& piece) {
    const auto holdsIt = [&](const ItemSlot& slot) { return slot.Piece.get() == &piece; };
    const auto wearsIt = [&](const auto& companion) {
        return GetWorn(companion.get(), piece.Data.Slot).get() == &piece;
    };
    return EquipmentManager::Get().IsWearing(piece) || std::ranges::any_of(InventoryManager::Get().Slots(), holdsIt) ||
           std::ranges::any_of(CompanionManager::Get().AllCompanions(), wearsIt);
}

// GemSystem gets this as `isCompanion`, so a piece lying in the ring is treated like a
// companion's: its gems change without touching the player's sheet.
bool IsOffThePlayer(const EquipmentInstance& piece) {
    return !EquipmentManager::Get().IsWearing(piece);
}

} // namespace

Piece GetWorn(const CompanionData* companion, EquipmentSlot slot) {
    return companion ? companion->GetEquipment(slot) : EquipmentManager::Get().GetEquipment(slot);
}

// `chosen` is a shared pointer held by value, which keeps the piece alive between leaving the ring
// and being put on.
Outcome WearFromRing(CompanionData* companion, int ringIndex, Piece chosen) {
    InventoryManager& ring = InventoryManager::Get();
    if (!chosen || ring.GetEquipmentInstance(ringIndex) != chosen)
        return SilentRefusal();
    if (chosen->Data.RequiredRealmIndex > MajorIndexOf(companion))
        return Outcome::Refusal("境界不足，无法穿戴！");
    // Has to come before RemoveItem: a refusal after it would leave the chosen piece neither in
    // the ring nor worn.
    if (const Piece worn = GetWorn(companion, chosen->Data.Slot))
        if (Outcome gems = GemSystem::TryValidateGemReplaceConflict(*worn, *chosen); !gems)
            return gems;

    // Free the slot first: with a full ring the worn piece would have nowhere to go.
    ring.RemoveItem(ringIndex, 1);
    // The order matters for the player's sheet: TakeOff removes the old piece's modifiers, the
    // gems then change pieces, and PutOn registers them with the new one.
    if (const Piece replaced = TakeOff(companion, chosen->Data.Slot)) {
        GemSystem::TransferGemSocketsAfterUnequip(*replaced, *chosen);
        std::ignore = ring.AddEquipmentWithInstance(replaced);
    }
    PutOn(companion, chosen);
    return Outcome::Success();
}

Outcome TakeOffToRing(CompanionData* companion, EquipmentSlot slot) {
    InventoryManager& ring = InventoryManager::Get();
    if (!GetWorn(companion, slot))
        return SilentRefusal();
    // Tested before TakeOff, because a piece already taken off would have no slot to go to.
    if (ring.FreeSlots() == 0)
        return RingIsFull();
    std::ignore = ring.AddEquipmentWithInstance(TakeOff(companion, slot));
    return Outcome::Success();
}

Outcome SocketFromRing(EquipmentInstance& piece, int socketIndex, int ringIndex, const GemData& gem) {
    InventoryManager& ring = InventoryManager::Get();
    if (!IsOwned(piece) || !ring.SlotHolds(ringIndex, gem.ItemId()))
        return SilentRefusal();
    // SocketGem can still refuse, for a taken socket or a second gem of the same kind, so the gem
    // leaves the ring only afterwards.
    if (!GemSystem::Get().SocketGem(piece, socketIndex, gem, IsOffThePlayer(piece)))
        return SilentRefusal();
    ring.RemoveItem(ringIndex, 1);
    return Outcome::Success();
}

Outcome UnsocketToRing(EquipmentInstance& piece, int socketIndex) {
    InventoryManager& ring = InventoryManager::Get();
    // IsSocket must pass before the index is used on GemSockets below.
    if (!IsOwned(piece) || !GemSystem::IsSocket(socketIndex))
        return SilentRefusal();
    // An id that names no gem has no item to become, and only frees its socket.
    const GemData* const gem = GemDatabase::FindById(piece.GemSockets[socketIndex]);
    if (gem && !ring.HasRoomFor(ItemDatabase::CreateGemItem(*gem)))
        return RingIsFull();
    if (!GemSystem::Get().UnsocketGem(piece, socketIndex, IsOffThePlayer(piece)))
        return SilentRefusal();
    // `gem` points into GemDatabase's table, not into the piece, so it is still valid now that the
    // socket is empty.
    if (gem)
        std::ignore = ring.AddItem(ItemDatabase::CreateGemItem(*gem), 1);
    return Outcome::Success();
}

} // namespace Qavo::EquipmentExchange

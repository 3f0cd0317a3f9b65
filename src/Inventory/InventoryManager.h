#pragma once

#include "Core/Singleton.h"
#include "Equipment/EquipmentInstance.h"
#include "Inventory/ItemSlot.h"

#include <cstdint>
#include <vector>

namespace Qavo {

struct IndexedItemSlot {
    int Index = 0;
    const ItemSlot* Slot = nullptr;
};

struct BatchSale {
    int SoldCount = 0;
    std::int64_t Income = 0;
};

/// The storage ring (纳戒). Slots are only ever appended, so an index or a pointer to a slot stays good; what the slot
/// holds may change with any drop.
class InventoryManager final : public Singleton<InventoryManager> {
public:
    static constexpr int InitialSlots = 100;
    static constexpr int MaxSlots = 1000;
    static constexpr int ExpandCost = 10;
    static constexpr int ExpandAmount = 10;
    // The capacities at which each expansion stone works.
    static constexpr int KongMingCapMin = 100;
    static constexpr int KongMingCapMaxExclusive = 201;
    static constexpr int DiGangCapMin = 201;
    static constexpr int DiGangCapMaxExclusive = 351;
    static constexpr int TianXingCapMin = 351;

    InventoryManager();

    [[nodiscard]] const std::vector<ItemSlot>& Slots() const { return _slots; }
    [[nodiscard]] int Capacity() const { return static_cast<int>(_slots.size()); }
    [[nodiscard]] int UsedSlots() const;
    [[nodiscard]] int FreeSlots() const { return Capacity() - UsedSlots(); }
    /// Whether one more of the item would fit.
    [[nodiscard]] bool HasRoomFor(const ItemData& item) const;
    /// Null for an index out of range and for an empty slot.
    [[nodiscard]] const ItemSlot* FindFilledSlot(int index) const;
    /// Whether the slot has at least `count` of the item: what to ask before acting on a remembered index.
    [[nodiscard]] bool SlotHolds(int index, std::string_view itemId, int count = 1) const;
    [[nodiscard]] std::shared_ptr<EquipmentInstance> GetEquipmentInstance(int index) const;
    /// A restored stack keeps its count, so the sum of a thousand of them needs 64 bits.
    [[nodiscard]] std::int64_t GetTotalCountOfItem(std::string_view itemId) const;
    /// The filled slots in order; all of them without a type.
    [[nodiscard]] std::vector<IndexedItemSlot> GetItemsByType(std::optional<ItemType> type) const;

    // Each of these answers how many it placed. What did not fit is not kept.

    /// Tops up stacks before it takes empty slots. Equipment is rolled anew from its id and may be auto-sold.
    [[nodiscard]] int AddItem(ItemData item, int count);
    /// Rolls a new piece of the definition. A piece that is auto-sold counts as placed.
    [[nodiscard]] int AddEquipmentItem(ItemData item, const EquipmentData& data);
    [[nodiscard]] int AddEquipmentItem(const EquipmentData& data);
    /// Keeps this very piece; it is never auto-sold.
    [[nodiscard]] int AddEquipmentWithInstance(ItemData item, std::shared_ptr<EquipmentInstance> instance);
    [[nodiscard]] int AddEquipmentWithInstance(const std::shared_ptr<EquipmentInstance>& instance);

    // A count above the slot's takes what is there.
    bool RemoveItem(int index, int count);
    bool DiscardItem(int index, int count) { return RemoveItem(index, count); }
    bool SellItem(int index, int count);
    BatchSale BatchSellEquipment(EquipmentQuality highestQuality);
    /// Takes the whole amount or nothing.
    [[nodiscard]] bool TryConsumeItemById(std::string_view itemId, int amount);

    /// Adds as many of the slots as the limit allows; false when that is none.
    bool ExpandCapacity(int amount);
    /// Buys ExpandAmount slots for ExpandCost immortal fate.
    [[nodiscard]] bool Expand();

    /// Announces the change but asks for no save.
    void ClearAllSlotsForLoad();
    /// Announces nothing. Equipment without an instance is rolled anew from its id.
    void RestoreSlotFromSave(int index, std::optional<ItemData> item, int count,
                             std::shared_ptr<EquipmentInstance> instance);

    /// Announces a change and asks for a save.
    void NotifyInventoryChanged();

private:
    [[nodiscard]] bool IsInRange(int index) const { return index >= 0 && index < Capacity(); }
    [[nodiscard]] std::optional<int> FindEmptySlot() const;
    /// Answers how many are left over.
    int TopUpStacks(std::string_view itemId, int count);

    std::vector<ItemSlot> _slots;
};

} // namespace Qavo

/*
 * Keeps the player's items in a row of slots and handles adding, removing, selling, consuming and
 * expanding. New items first top up existing stacks and then take the lowest empty slots, where
 * the automatic sale may sell them at once. Changes made during play end in
 * NotifyInventoryChanged, which informs the screens and marks the inventory for saving; the two
 * methods for loading bypass it. Slots never move in memory, because room for the maximum is
 * reserved at the start.
 */
#include "Inventory/InventoryManager.h"

#include "Core/EconomyManager.h"
#include "Core/EventCenter.h"
#include "Engine/Numbers.h"
#include "Equipment/EquipmentDatabase.h"
#include "Inventory/AutoSellEquipmentSettings.h"
#include "Inventory/ItemDatabase.h"
#include "Save/SaveManager.h"

#include <algorithm>

namespace Qavo {
namespace {

/// Equipment that comes without a piece gets a new one from its id, so whatever can be worn has a piece.
ItemSlot MakeSlot(ItemData item, int count, std::shared_ptr<EquipmentInstance> piece = nullptr) {
    // The count is taken as given, so a restored stack may exceed the limit. A stackable item
    // never carries a piece.
    if (item.Stackable())
        return {.Data = std::move(item), .Count = count};
    // If the id isn't found, the slot is still filled but holds no piece.
    if (!piece)
        if (std::optional<EquipmentData> data = EquipmentDatabase::FindById(item.Id, item.Quality))
            piece = std::make_shared<EquipmentInstance>(std::move(*data));
    return {.Data = std::move(item), .Count = 1, .Piece = std::move(piece)};
}

std::int64_t PriceOf(const ItemData& item, int count) {
    // Multiplied in 64 bits: 3,000,000 times 1,000 would not fit a 32-bit int.
    return std::int64_t{item.SellPrice} * count;
}

} // namespace

InventoryManager::InventoryManager() {
    // Expanding must not move the slots that the screens point at.
    _slots.reserve(MaxSlots);
    // Stays within the reserved room, as ExpandCapacity does by its cap at MaxSlots, so pointers
    // to slots survive both.
    _slots.resize(InitialSlots);
}

int InventoryManager::UsedSlots() const {
    return Capacity() - static_cast<int>(std::ranges::count_if(_slots, &ItemSlot::IsEmpty));
}

bool InventoryManager::HasRoomFor(const ItemData& item) const {
    return std::ranges::any_of(_slots, [&](const ItemSlot& slot) {
        return slot.IsEmpty() || (slot.Holds(item.Id) && slot.Count < item.MaxStack());
    });
}

// Null for an index out of range as well as for an empty slot, so callers need only one check.
const ItemSlot* InventoryManager::FindFilledSlot(int index) const {
    return IsInRange(index) && !_slots[index].IsEmpty() ? &_slots[index] : nullptr;
}

// Looks at this slot alone; other stacks of the same item don't count.
bool InventoryManager::SlotHolds(int index, std::string_view itemId, int count) const {
    return IsInRange(index) && _slots[index].Holds(itemId) && _slots[index].Count >= count;
}

std::shared_ptr<EquipmentInstance> InventoryManager::GetEquipmentInstance(int index) const {
    return IsInRange(index) ? _slots[index].Piece : nullptr;
}

std::int64_t InventoryManager::GetTotalCountOfItem(std::string_view itemId) const {
    std::int64_t total = 0;
    for (const ItemSlot& slot : _slots)
        if (slot.Holds(itemId))
            total += slot.Count;
    return total;
}

// Without a type it lists every filled slot. The entries point into the live slots, so they show
// later changes and may become empty.
std::vector<IndexedItemSlot> InventoryManager::GetItemsByType(std::optional<ItemType> type) const {
    std::vector<IndexedItemSlot> items;
    for (int index = 0; index < Capacity(); ++index)
        if (const ItemSlot& slot = _slots[index]; type ? slot.Holds(*type) : !slot.IsEmpty())
            items.push_back({.Index = index, .Slot = &slot});
    return items;
}

// Returns how many were taken in, which is less than asked when the slots run out. Pieces sold on
// arrival are included.
int InventoryManager::AddItem(ItemData item, int count) {
    if (count < 1)
        return 0;
    int left = item.Stackable() ? TopUpStacks(item.Id, count) : count;
    while (left > 0) {
        const std::optional<int> index = FindEmptySlot();
        if (!index)
            break;
        // The item is copied because several slots may be filled from it. With a stack limit of
        // 99, 250 new ones become 99, 99 and 52.
        _slots[*index] = MakeSlot(item, std::min(left, item.MaxStack()));
        // Must come before the sale below, which may empty the slot and leave no count to
        // subtract.
        left -= _slots[*index].Count;
        // A sale frees the slot for the next round, so more pieces can pass through than there
        // were empty slots.
        AutoSellEquipmentSettings::TrySellSlotIfEnabled(*this, *index);
    }
    NotifyInventoryChanged();
    return count - left;
}

// Makes a new piece from the data, while AddEquipmentWithInstance takes over an existing one.
// Anything but equipment is refused.
int InventoryManager::AddEquipmentItem(ItemData item, const EquipmentData& data) {
    const std::optional<int> index = FindEmptySlot();
    if (item.Type != ItemType::Equipment || !index)
        return 0;
    _slots[*index] = MakeSlot(std::move(item), 1, std::make_shared<EquipmentInstance>(data));
    AutoSellEquipmentSettings::TrySellSlotIfEnabled(*this, *index);
    NotifyInventoryChanged();
    return 1;
}

int InventoryManager::AddEquipmentItem(const EquipmentData& data) {
    return AddEquipmentItem(ItemDatabase::CreateEquipmentItem(data), data);
}

// Doesn't run the automatic sale, so a piece that is put back here stays, whatever its quality.
int InventoryManager::AddEquipmentWithInstance(ItemData item, std::shared_ptr<EquipmentInstance> instance) {
    const std::optional<int> index = FindEmptySlot();
    if (!index)
        return 0;
    _slots[*index] = MakeSlot(std::move(item), 1, std::move(instance));
    NotifyInventoryChanged();
    return 1;
}

int InventoryManager::AddEquipmentWithInstance(const std::shared_ptr<EquipmentInstance>& instance) {
    return instance ? AddEquipmentWithInstance(ItemDatabase::CreateEquipmentItem(instance->Data), instance) : 0;
}

bool InventoryManager::RemoveItem(int index, int count) {
    if (!FindFilledSlot(index) || count < 1)
        return false;
    ItemSlot& slot = _slots[index];
    slot.Count -= count;
    // Clearing the whole slot also lets go of the item's data and of its share in the piece.
    if (slot.IsEmpty())
        slot = {};
    NotifyInventoryChanged();
    return true;
}

bool InventoryManager::SellItem(int index, int count) {
    const ItemSlot* const slot = FindFilledSlot(index);
    if (!slot || count < 1)
        return false;
    const int sold = std::min(count, slot->Count);
    // Paid before the removal, because RemoveItem may clear the very slot that the price is read
    // from.
    EconomyManager::Get().AddLingBi(PriceOf(*slot->Data, sold));
    return RemoveItem(index, sold);
}

// Sells every piece up to and including the given quality. It clears the slots itself instead of
// calling SellItem, so that the money and the notice come once for the whole batch.
BatchSale InventoryManager::BatchSellEquipment(EquipmentQuality highestQuality) {
    BatchSale sale;
    for (ItemSlot& slot : _slots) {
        if (!slot.Holds(ItemType::Equipment) || slot.Data->Quality > highestQuality)
            continue;
        sale.SoldCount += slot.Count;
        sale.Income += PriceOf(*slot.Data, slot.Count);
        slot = {};
    }
    if (sale.SoldCount > 0) {
        EconomyManager::Get().AddLingBi(sale.Income);
        NotifyInventoryChanged();
    }
    return sale;
}

bool InventoryManager::TryConsumeItemById(std::string_view itemId, int amount) {
    // Checked first, so that it takes all or nothing. With stacks of 3 and 4, an amount of 5 takes
    // 3 and then 2, and an amount of 8 takes none.
    if (GetTotalCountOfItem(itemId) < amount)
        return false;
    // The caller's view may be of a slot that is about to be emptied.
    const std::string id(itemId);
    for (int index = 0; index < Capacity() && amount > 0; ++index) {
        if (!_slots[index].Holds(id))
            continue;
        const int taken = std::min(amount, _slots[index].Count);
        amount -= taken;
        RemoveItem(index, taken);
    }
    return true;
}

bool InventoryManager::ExpandCapacity(int amount) {
    // Cut to what is left below MaxSlots: with room for 4 more, a request for 10 adds 4. Zero and
    // negative amounts are refused.
    const int added = std::min(amount, MaxSlots - Capacity());
    if (added < 1)
        return false;
    _slots.resize(Capacity() + added);
    NotifyInventoryChanged();
    return true;
}

bool InventoryManager::Expand() {
    // The order matters: a ring at its maximum is turned down before any payment, and slots are
    // added only after the payment succeeded.
    return Capacity() < MaxSlots && EconomyManager::Get().SpendXianYuan(ExpandCost) && ExpandCapacity(ExpandAmount);
}

void InventoryManager::ClearAllSlotsForLoad() {
    std::ranges::fill(_slots, ItemSlot{});
    // Published directly, since emptying the slots for a load is no change that has to be saved.
    EventCenter::Publish(Events::InventoryChanged);
}

void InventoryManager::RestoreSlotFromSave(int index, std::optional<ItemData> item, int count,
                                           std::shared_ptr<EquipmentInstance> instance) {
    // An index beyond the current capacity is ignored, so the capacity has to be restored before
    // the slots. No event is published here.
    if (IsInRange(index))
        _slots[index] = item && count >= 1 ? MakeSlot(std::move(*item), count, std::move(instance)) : ItemSlot{};
}

void InventoryManager::NotifyInventoryChanged() {
    EventCenter::Publish(Events::InventoryChanged);
    SaveManager::Get().MarkInventoryDirtyForSave();
}

std::optional<int> InventoryManager::FindEmptySlot() const {
    const auto found = std::ranges::find_if(_slots, &ItemSlot::IsEmpty);
    return found != _slots.end() ? std::optional(static_cast<int>(found - _slots.begin())) : std::nullopt;
}

// Returns what did not fit. With a limit of 99 and a stack of 95, 10 new ones add 4 and leave 6.
// The count must not be negative, or the bounds of the clamp would be reversed; AddItem sees to
// that.
int InventoryManager::TopUpStacks(std::string_view itemId, int count) {
    for (ItemSlot& slot : _slots) {
        if (!slot.Holds(itemId))
            continue;
        // A restored stack may be above the limit.
        const int added = std::clamp(ItemData::StackLimit - slot.Count, 0, count);
        slot.Count += added;
        count -= added;
    }
    return count;
}

} // namespace Qavo

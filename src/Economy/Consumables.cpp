/*
 * Decides what the consumable in a slot can do and carries out its use. UseOf names the kind of
 * use; each acting function then checks its own conditions again, since the slot may have changed
 * in between. Pills and stones are taken from the ring before their effect is granted, whereas a
 * skill book is removed only after the skill is learned. One table of stones feeds the check, the
 * remaining room and the refusal text.
 */
#include "Economy/Consumables.h"

#include "Engine/Format.h"
#include "Inventory/InventoryManager.h"
#include "Inventory/ItemDatabase.h"
#include "Realm/RealmManager.h"
#include "Skill/SkillManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo::Consumables {
namespace {

using Ring = InventoryManager;

// A stone works while FromCapacity <= capacity < UpToCapacity. It can bring the ring to
// UpToCapacity but cannot be used there.
struct ExpansionStone {
    const ItemData* Item;
    int FromCapacity;
    int UpToCapacity;
};

constexpr ExpansionStone ExpansionStones[]{
    {&ItemDatabase::KongMingShi, Ring::KongMingCapMin, Ring::KongMingCapMaxExclusive},
    {&ItemDatabase::DiGangShi, Ring::DiGangCapMin, Ring::DiGangCapMaxExclusive},
    {&ItemDatabase::TianXingShi, Ring::TianXingCapMin, Ring::MaxSlots},
};

const ExpansionStone* FindStone(std::string_view itemId) {
    const auto found =
        std::ranges::find_if(ExpansionStones, [&](const ExpansionStone& stone) { return stone.Item->Id == itemId; });
    return found != std::end(ExpansionStones) ? found : nullptr;
}

Outcome NoMoreToUse() {
    return Outcome::Refusal("无法使用更多！");
}

// Effects may be granted only when this returns true. The item and number are checked first,
// because a slot index alone does not say what the slot holds now.
bool TryTake(int slotIndex, std::string_view itemId, int amount) {
    return Ring::Get().SlotHolds(slotIndex, itemId, amount) && Ring::Get().RemoveItem(slotIndex, amount);
}

} // namespace

Use UseOf(const ItemSlot& slot) {
    if (!slot.Holds(ItemType::Consumable))
        return Use::None;
    // Books are recognised by the prefix of their id, whichever skill they teach; the other uses
    // need an exact id.
    if (slot.Data->Id.starts_with(ItemDatabase::SkillBookIdPrefix))
        return Use::LearnSkill;
    if (slot.Holds(ItemDatabase::XiuWeiDan.Id))
        return Use::GainCultivation;
    return IsExpansionStone(slot.Data->Id) ? Use::ExpandRing : Use::None;
}

Outcome LearnFromBook(int slotIndex) {
    const ItemSlot* const slot = Ring::Get().FindFilledSlot(slotIndex);
    const SkillData* const skill = slot ? ItemDatabase::FindSkillByBookId(slot->Data->Id) : nullptr;
    if (!skill)
        return Outcome::Refusal("");
    if (SkillManager::Get().HasLearned(skill->Id))
        return Outcome::Refusal(fmt::format("已学习 {}，无法重复学习", skill->Name));
    if (Outcome learned = SkillManager::Get().LearnSkill(*skill); !learned)
        return learned;
    // Comes after LearnSkill, so that a refusal there leaves the book in its slot.
    Ring::Get().RemoveItem(slotIndex, 1);
    return Outcome::Success(fmt::format("学习了 {}！", skill->Name));
}

Outcome TakeCultivationPills(int slotIndex, int amount) {
    if (!TryTake(slotIndex, ItemDatabase::XiuWeiDan.Id, amount))
        return NoMoreToUse();
    // Three pills give 300.
    const float gain = static_cast<float>(amount) * CultivationPerPill;
    RealmManager::Get().AddCultivation(gain, false);
    return Outcome::Success(fmt::format("消耗 {} 个修为丹，增加 {} 点修为", amount, Shortest(gain)));
}

bool IsExpansionStone(std::string_view itemId) {
    return FindStone(itemId) != nullptr;
}

Outcome CheckExpansionStone(std::string_view stoneId) {
    const ExpansionStone* const stone = FindStone(stoneId);
    if (!stone)
        return Outcome::Refusal("");
    // Tested before the range, so at full capacity every kind of stone gets this answer.
    if (Ring::Get().Capacity() >= Ring::MaxSlots)
        return Outcome::Refusal(fmt::format("纳戒已达上限{}格！", Ring::MaxSlots));
    if (ExpansionRoom(stoneId) > 0)
        return Outcome::Success();
    const std::string reach =
        stone->UpToCapacity < Ring::MaxSlots ? fmt::format("（可扩至{}格）", stone->UpToCapacity) : "";
    // The upper bound is exclusive, hence the - 1 for the last capacity at which the stone still
    // works.
    return Outcome::Refusal(fmt::format("{}仅在容量{}~{}格阶段可用{}！", stone->Item->Name, stone->FromCapacity,
                                        stone->UpToCapacity - 1, reach));
}

int ExpansionRoom(std::string_view stoneId) {
    const ExpansionStone* const stone = FindStone(stoneId);
    const int capacity = Ring::Get().Capacity();
    // For a range from 50 to 100, a capacity of 90 leaves room for 10 stones and 100 for none.
    // Below 50 the answer is 0 too, and max keeps it from going negative above 100. An unknown id
    // also gives 0.
    return stone && capacity >= stone->FromCapacity ? std::max(stone->UpToCapacity - capacity, 0) : 0;
}

Outcome ExpandRing(int slotIndex, std::string_view stoneId, int amount) {
    if (Outcome usable = CheckExpansionStone(stoneId); !usable)
        return usable;
    // The room is compared first, so asking for too many takes no stones at all.
    if (amount > ExpansionRoom(stoneId) || !TryTake(slotIndex, stoneId, amount))
        return NoMoreToUse();
    Ring::Get().ExpandCapacity(amount);
    return Outcome::Success(fmt::format("纳戒扩容至{}格！", Ring::Get().Capacity()));
}

} // namespace Qavo::Consumables

/*
 * Rerolls affixes in a fixed order: check the piece and any locks, take the stones, replace the
 * affixes, then finish in PostApply. Payment is the last step that can refuse, so a refused call
 * leaves the affixes and RefineCount as they were. RefineCount drives both the limit on uses and
 * the price, and reforging and refining share it.
 */
#include "Equipment/EquipmentRefineManager.h"

#include "Core/EventCenter.h"
#include "Equipment/AffixSystem.h"
#include "Equipment/EquipmentManager.h"
#include "Inventory/InventoryManager.h"
#include "Save/SaveManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo::EquipmentRefineManager {
namespace {

// Indexed by the number of locks: none or one costs 1 stone, two cost 2 and three cost 4, before
// GetRefineMultiplier is applied.
constexpr std::array<int, MaxLockCount + 1> RefineCostByLockCount{1, 1, 2, 4};

Outcome CheckPiece(const EquipmentInstance& piece) {
    if (piece.Data.Id.empty())
        return Outcome::Refusal("装备数据异常");
    if (!piece.CanRefineOrReforge())
        return Outcome::Refusal(fmt::format("洗练/重铸次数已达上限 {}", EquipmentInstance::MaxRefineCount));
    return Outcome::Success();
}

Outcome CheckLocks(const EquipmentInstance& piece, std::span<const int> lockedIndices) {
    if (piece.Affixes.empty())
        return Outcome::Refusal("该装备没有可洗练的词缀");
    for (auto index = lockedIndices.begin(); index != lockedIndices.end(); ++index) {
        // The range test must come first, as the index is used on Affixes further down.
        if (*index < 0 || *index >= std::ssize(piece.Affixes))
            return Outcome::Refusal("锁定词缀索引非法");
        // Searches only the entries before this one. A repeated index would put the same affix
        // into the locked list twice.
        if (std::find(lockedIndices.begin(), index, *index) != index)
            return Outcome::Refusal("重复锁定同一词缀");
        if (!piece.Affixes[*index].Data)
            return Outcome::Refusal("锁定词缀数据异常");
    }
    if (std::ssize(lockedIndices) > MaxLockCount)
        return Outcome::Refusal(fmt::format("最多锁定 {} 条词缀", MaxLockCount));
    // At least one affix must be left to roll, so three locks need a piece with four or more.
    if (lockedIndices.size() >= piece.Affixes.size())
        return Outcome::Refusal("已全部锁定，无可洗练词缀");
    return Outcome::Success();
}

Outcome PayStones(std::string_view itemId, std::string_view name, int cost) {
    InventoryManager* const ring = InventoryManager::Instance();
    if (!ring)
        return Outcome::Refusal("纳戒不可用");
    // Counted before consuming, so that the refusal can name both the price and the number owned.
    if (const std::int64_t owned = ring->GetTotalCountOfItem(itemId); owned < cost)
        return Outcome::Refusal(fmt::format("{}不足（需要 {}，拥有 {}）", name, cost, owned));
    if (!ring->TryConsumeItemById(itemId, cost))
        return Outcome::Refusal(fmt::format("扣除{}失败", name));
    return Outcome::Success();
}

void PostApply(EquipmentInstance& piece, bool isCompanion) {
    // Raised only after payment: this use was priced by the old count, and the refresh and save
    // mark below follow the finished change.
    ++piece.RefineCount;
    if (!isCompanion)
        EquipmentManager::Get().RefreshModifiersAfterExternalChange(piece);
    // Needed besides the refresh, which publishes nothing for a piece that the player does not
    // wear.
    EventCenter::Publish(Events::EquipmentChanged);
    SaveManager::Get().MarkInventoryDirtyForSave();
}

} // namespace

Outcome TryReforge(EquipmentInstance& piece, bool isCompanion) {
    if (Outcome usable = CheckPiece(piece); !usable)
        return usable;
    // The price is read while RefineCount still holds the number of earlier uses.
    if (Outcome paid = PayStones(ReforgeStoneItemId, "重铸石", GetReforgeStoneCostFor(&piece)); !paid)
        return paid;

    const EquipmentData& data = piece.Data;
    piece.Affixes =
        AffixSystem::GenerateAffixes(AffixPool::GetPoolForSlot(data.Slot), data.Quality, data.RequiredRealmIndex);
    PostApply(piece, isCompanion);
    return Outcome::Success();
}

Outcome TryRefine(EquipmentInstance& piece, std::span<const int> lockedIndices, bool isCompanion) {
    if (Outcome usable = CheckPiece(piece); !usable)
        return usable;
    if (Outcome locks = CheckLocks(piece, lockedIndices); !locks)
        return locks;
    std::vector<AffixInstance> locked;
    // Copies, in the caller's order, because the assignment below replaces the list they come
    // from.
    for (const int index : lockedIndices)
        locked.push_back(piece.Affixes[index]);
    const int cost = GetRefineStoneCostFor(static_cast<int>(locked.size()), &piece);
    if (Outcome paid = PayStones(RefineStoneItemId, "洗练石", cost); !paid)
        return paid;

    const EquipmentData& data = piece.Data;
    // Passes the current number of affixes along with the locked ones; a reforge passes neither.
    piece.Affixes =
        AffixSystem::GenerateAffixesLocked(AffixPool::GetPoolForSlot(data.Slot), data.Quality, data.RequiredRealmIndex,
                                           locked, static_cast<int>(piece.Affixes.size()));
    PostApply(piece, isCompanion);
    return Outcome::Success();
}

int GetReforgeStoneCostFor(const EquipmentInstance* piece) {
    return ReforgeStoneCost * GetRefineMultiplier(piece ? piece->RefineCount : 0);
}

// Two locks on a piece with a RefineCount of 3 cost 2 * 8 = 16 stones.
int GetRefineStoneCostFor(int lockCount, const EquipmentInstance* piece) {
    return GetRefineStoneCost(lockCount) * GetRefineMultiplier(piece ? piece->RefineCount : 0);
}

int GetRefineStoneCost(int lockCount) {
    return RefineCostByLockCount[std::clamp(lockCount, 0, MaxLockCount)];
}

int GetRefineMultiplier(int refineCount) {
    // Counts 0 to 4 give 1, 2, 4, 8 and 16. The clamp rules out a negative shift and holds a
    // used-up piece, at 5, to 16.
    return 1 << std::clamp(refineCount, 0, EquipmentInstance::MaxRefineCount - 1);
}

} // namespace Qavo::EquipmentRefineManager

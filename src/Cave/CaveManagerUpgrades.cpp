/*
 * Raises the cave or its spirit gathering array by one level for a price, and words the hints that
 * show that price beforehand. An attempt checks the level cap, then what the player owns, then
 * takes the price; the new level and the events come last, so a refusal leaves the level as it
 * was. Hints and attempts build their material lists with the same helpers, so both name the same
 * price.
 */
#include "Cave/CaveManager.h"
#include "Core/EconomyManager.h"
#include "Core/EventCenter.h"
#include "Core/Outcome.h"
#include "Inventory/InventoryManager.h"
#include "Inventory/ItemDatabase.h"

#include <fmt/core.h>

#include <span>

namespace Qavo {
namespace {

using namespace CaveFormula;

struct MaterialCost {
    std::string_view ItemId;
    int Count = 0;
};

// The cave's costs are looked up by the level to be reached, so callers pass the current level
// plus one.
std::array<MaterialCost, 2> CaveMaterials(int target) {
    return {{{GetCavePrimaryMaterialIdForTargetLevel(target), GetCavePrimaryMaterialCountForTargetLevel(target)},
             {GetCaveSecondaryMaterialIdForTargetLevel(target), GetCaveSecondaryMaterialCountForTargetLevel(target)}}};
}

// Pairs counts with ids by position, so the counts must come in the order of
// SpiritArrayMaterialIds.
std::array<MaterialCost, 3> ArrayMaterials(const std::array<int, 3>& counts) {
    const auto& ids = SpiritArrayMaterialIds;
    return {{{ids[0], counts[0]}, {ids[1], counts[1]}, {ids[2], counts[2]}}};
}

/// Takes nothing unless the ring holds all of it.
Outcome PayMaterials(std::span<const MaterialCost> materials, std::string_view building) {
    InventoryManager& ring = InventoryManager::Get();
    for (const auto& [itemId, count] : materials)
        if (ring.GetTotalCountOfItem(itemId) < count)
            return Outcome::Refusal(
                fmt::format("{}不足，升级{}失败！", ItemDatabase::GetItemNameOrId(itemId), building));
    // Taking is a second pass, so that a shortage of the last material is found before the first
    // one is touched.
    for (const auto& [itemId, count] : materials)
        if (!ring.TryConsumeItemById(itemId, count))
            return Outcome::Refusal(fmt::format("材料消耗失败，升级{}失败！", building));
    return Outcome::Success();
}

/// A line for each material, each after a line break.
std::string MaterialLines(std::span<const MaterialCost> materials) {
    std::string lines;
    for (const auto& [itemId, count] : materials)
        lines += fmt::format("\n{}  {}", ItemDatabase::GetItemNameOrId(itemId),
                             CaveManager::RichRatioColored(InventoryManager::Get().GetTotalCountOfItem(itemId), count));
    return lines;
}

// Call this once the new level is stored, because listeners may read it back while the events go
// out.
void AnnounceUpgrade(const std::string& tip, Event<> upgraded) {
    EventCenter::Publish(Events::CaveSuccessTip, tip);
    EventCenter::Publish(upgraded);
    EventCenter::Publish(Events::CaveStateChanged);
}

} // namespace

bool CaveManager::TryUpgradeCave() {
    if (_caveLevel >= MaxCaveLevel)
        return Refuse("洞府已达最高等级！");
    const int target = _caveLevel + 1;
    const std::int64_t cost = GetCaveUpgradeLingBiCost(target);
    // Must come before PayMaterials, which takes the materials at once: a refusal after it would
    // cost them for nothing.
    if (EconomyManager::Get().LingBi() < cost)
        return Refuse("灵币不足，升级洞府失败！");
    if (const Outcome paid = PayMaterials(CaveMaterials(target), "洞府"); !paid)
        return Refuse(paid.Message);

    EconomyManager::Get().AddLingBi(-cost);
    _caveLevel = target;
    AnnounceUpgrade(fmt::format("升级至{}级洞府！", _caveLevel), Events::CaveUpgraded);
    return true;
}

bool CaveManager::TryUpgradeSpiritArray() {
    if (_spiritGatheringArrayLevel >= MaxSpiritArrayLevel)
        return Refuse("聚灵阵已达当前版本上限！");
    // The array costs materials only, so there is no balance to check or deduct here.
    if (const Outcome paid = PayMaterials(ArrayMaterials(GetSpiritArrayNextUpgradeMaterialCounts()), "聚灵阵"); !paid)
        return Refuse(paid.Message);

    SetSpiritGatheringArrayLevel(_spiritGatheringArrayLevel + 1);
    AnnounceUpgrade(fmt::format("升级至{}级聚灵阵！", _spiritGatheringArrayLevel), Events::CaveSpiritArrayUpgraded);
    return true;
}

std::array<int, 3> CaveManager::GetSpiritArrayNextUpgradeMaterialCounts() const {
    // Looked up by the current level, unlike the cave's costs, which go by the target level.
    return GetSpiritArrayMaterialCounts(_spiritGatheringArrayLevel);
}

std::string CaveManager::GetCaveUpgradeHint() const {
    if (_caveLevel >= MaxCaveLevel)
        return "洞府已满级";
    const int target = _caveLevel + 1;
    return fmt::format("升级洞府消耗\n下一级 {}\n灵币  {}{}", target,
                       RichRatioColored(EconomyManager::Get().LingBi(), GetCaveUpgradeLingBiCost(target)),
                       MaterialLines(CaveMaterials(target)));
}

std::string CaveManager::GetArrayUpgradeHint() const {
    if (_spiritGatheringArrayLevel >= MaxSpiritArrayLevel)
        return "聚灵阵已满级";
    return "升级聚灵阵消耗" + MaterialLines(ArrayMaterials(GetSpiritArrayNextUpgradeMaterialCounts()));
}

std::string CaveManager::RichRatioColored(std::int64_t owned, std::int64_t need) {
    // Owning exactly the need is enough, as in PayMaterials: 4/5 gets dd4444, 5/5 gets 55cc88.
    return fmt::format("<color=#{}>{}/{}</color>", owned < need ? "dd4444" : "55cc88", owned, need);
}

} // namespace Qavo

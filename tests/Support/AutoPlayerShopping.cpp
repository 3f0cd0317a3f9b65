/*
 * Spends the automatic player's wealth on skills, the cave, its array and the spirit roots. Skills
 * go by two fixed lists of favourites, for which books are bought as soon as a slot and the realm
 * allow it. For the cave and the array a Bill adds up the price first, so nothing is bought
 * towards an upgrade that the coins cannot finish. The upgrades repeat until neither the cave and
 * array nor the lowest root can go further.
 */
#include "Cave/CaveManager.h"
#include "Economy/Consumables.h"
#include "Economy/Shop.h"
#include "Inventory/InventoryManager.h"
#include "Skill/SkillDatabase.h"
#include "Skill/SkillManager.h"
#include "SpiritRoot/SpiritRootSystem.h"
#include "Support/AutoPlayer.h"

#include <algorithm>

namespace Qavo::AutoPlayer {
namespace {

// The best first.
constexpr std::array FavouriteActives{"n13", "n07", "n08", "n03", "n02", "n01"};
constexpr std::array FavouritePassives{"np08", "np11", "np04", "np05"};

/// The array goes on rising while an upgrade of the cave costs this many of its own.
constexpr int ArrayUpgradesPerCaveUpgrade = 10;

// True when the skill is known at the end, whether it was known before or has just been bought and
// read.
bool Learn(const SkillData& skill) {
    if (SkillManager::Get().HasLearned(skill.Id))
        return true;
    const Goods book = Shop::MarketSkillBooks({&skill, 1}).front();
    if (Shop::Buy(book, 1).Placed == 0)
        return false;
    const std::vector<ItemSlot>& slots = InventoryManager::Get().Slots();
    // Reading needs the index in the ring, so the book just bought is looked up by its id.
    const auto slot = std::ranges::find_if(slots, [&](const ItemSlot& each) { return each.Holds(book.Item.Id); });
    return Consumables::LearnFromBook(static_cast<int>(slot - slots.begin())).Succeeded;
}

/// A new favourite takes an empty slot, or else that of the least liked skill.
void FillSlots(std::span<const char* const> favourites, std::span<const SkillSlot> slots,
               bool (SkillManager::*equip)(int, int, const SkillData&)) {
    // An empty slot and a skill that is not on the list both rank behind the last favourite, so
    // they are the first to give way.
    const auto rankOf = [&](const SkillSlot& slot) {
        return slot ? std::ranges::find(favourites, slot->Data->Id) : favourites.end();
    };
    SkillManager& skills = SkillManager::Get();
    for (auto rank = favourites.begin(); rank != favourites.end(); ++rank) {
        // The result is used unchecked, so the favourites have to be ids in the database.
        const SkillData& skill = *SkillDatabase::FindById(*rank);
        const auto worst = std::ranges::max_element(slots, {}, rankOf);
        // The purchase stands last, so no book is paid for unless the skill would gain a place.
        // With n08, n03 and n02 equipped, n07 ranks 1 against 4 for n02 and replaces it, while n01
        // at 5 is left out.
        if (rank < rankOf(*worst) && skills.CountSkillEquipped(skill.Id) == 0 &&
            SkillManager::CharacterMeetsSkillRealm(0, skill) && Learn(skill))
            std::ignore = (skills.*equip)(0, static_cast<int>(worst - slots.begin()), skill);
    }
}

/// What an upgrade takes.
class Bill {
public:
    explicit Bill(std::int64_t fee = 0) : _total(fee) {}

    void Add(std::string_view materialId, int count) {
        // Built once and kept, because the bills hold pointers into this list. An id has to be on
        // sale in the market, for the search result is used unchecked.
        static const std::vector<Goods> materials = Shop::MarketMaterials();
        const Goods& goods = *std::ranges::find(
            materials, materialId, [](const Goods& g) -> auto& { return g.Item.Id; });
        _materials.emplace_back(&goods, count);
        _total += goods.PriceOf(count);
    }

    [[nodiscard]] std::int64_t Total() const { return _total; }

    /// Buys nothing unless the coins cover the fee too.
    [[nodiscard]] bool BuyMaterials() const {
        const auto buy = [](const auto& line) { return Shop::Buy(*line.first, line.second).Placed == line.second; };
        // The fee is only checked here and is left for the upgrade to take. With materials for 300
        // and a fee of 200, a balance of 400 buys nothing. Buying stops at the first line that is
        // not placed in full.
        return Shop::Balance(Currency::LingBi) >= _total && std::ranges::all_of(_materials, buy);
    }

private:
    std::vector<std::pair<const Goods*, int>> _materials;
    std::int64_t _total;
};

// The target is the level to be reached, one above the present.
Bill CaveBill(int target) {
    using namespace CaveFormula;
    Bill bill(GetCaveUpgradeLingBiCost(target));
    bill.Add(GetCavePrimaryMaterialIdForTargetLevel(target), GetCavePrimaryMaterialCountForTargetLevel(target));
    bill.Add(GetCaveSecondaryMaterialIdForTargetLevel(target), GetCaveSecondaryMaterialCountForTargetLevel(target));
    return bill;
}

// The array takes no fee, so its total is the price of the materials alone.
Bill ArrayBill() {
    const std::array counts = CaveManager::Get().GetSpiritArrayNextUpgradeMaterialCounts();
    Bill bill;
    for (std::size_t i = 0; i < counts.size(); ++i)
        bill.Add(CaveFormula::SpiritArrayMaterialIds[i], counts[i]);
    return bill;
}

bool UpgradeCaveOrArray() {
    CaveManager& cave = CaveManager::Get();
    const bool canArrayRise = cave.SpiritGatheringArrayLevel() < CaveFormula::MaxSpiritArrayLevel;
    const Bill arrayBill = ArrayBill();
    if (cave.CaveLevel() < CaveFormula::MaxCaveLevel) {
        const Bill caveBill = CaveBill(cave.CaveLevel() + 1);
        // With an array bill of 500, the cave goes first below 5000 and the array from 5000 on.
        // Once the cave is chosen but too dear, the answer is false and the array is not tried
        // instead, which leaves the coins to add up.
        if (!canArrayRise || caveBill.Total() < ArrayUpgradesPerCaveUpgrade * arrayBill.Total())
            return caveBill.BuyMaterials() && cave.TryUpgradeCave();
    }
    return canArrayRise && arrayBill.BuyMaterials() && cave.TryUpgradeSpiritArray();
}

bool UpgradeLowestSpiritRoot() {
    CaveManager& cave = CaveManager::Get();
    // The linear step puts tier and rank on one scale, so roots of different tiers can be
    // compared.
    const auto stepOf = [&](FiveElement element) { return SpiritRootTier::GetLinearStep(cave.GetTierSlot(element)); };
    return cave.TryUpgradeSpiritRootRank(std::ranges::min(SpiritRootSystem::Get().GetPlayerRoots(), {}, stepOf));
}

} // namespace

void LearnSkills() {
    // A reference to the live slots, so FillSlots sees a skill it has just equipped when it looks
    // for the next place.
    const CharacterSkillSlots& slots = SkillManager::Get().GetSlots(0);
    FillSlots(FavouriteActives, slots.ActiveSkills, &SkillManager::EquipActiveSkill);
    FillSlots(FavouritePassives, slots.PassiveSkills, &SkillManager::EquipPassiveSkill);
}

void TendCave() {
    // A root is tried only when the cave and the array refuse, and after a success they get the
    // first chance again. The loop ends when both answer false in the same round.
    while (UpgradeCaveOrArray() || UpgradeLowestSpiritRoot()) {
    }
}

} // namespace Qavo::AutoPlayer

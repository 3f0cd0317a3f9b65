/*
 * Hands out the equipment in the ring and sells what nobody will need. Pieces are compared by a
 * single number, Worth, and are taken from a list sorted by it. The hero dresses first and the
 * companions follow by falling aptitude, so the best pieces go to those in front. Selling comes
 * last, when whatever is still in the ring has been passed over by everyone.
 */
#include "Companion/CompanionManager.h"
#include "Equipment/EquipmentExchange.h"
#include "Inventory/InventoryManager.h"
#include "Realm/RealmManager.h"
#include "Support/AutoPlayer.h"

#include <algorithm>
#include <map>

namespace Qavo::AutoPlayer {
namespace {

/// Goes by the attribute that the slot is for, with the affixes that add to it.
float Worth(const EquipmentInstance& piece) {
    // A piece needs at least one base attribute, and the first one decides. Affixes on other
    // attributes add nothing to the worth.
    const EquipmentBaseAttribute& main = piece.Data.BaseAttributes.front();
    ModifierSums sums{.Flat = piece.GetFinalValue(main)};
    for (const auto& [row, value] : piece.Affixes)
        if (row->Attribute == main.Attribute)
            sums.Add(row->Type, value);
    return AttributeFormula::Combine(main.Attribute, sums);
}

struct Spare {
    int RingIndex;
    std::shared_ptr<EquipmentInstance> Piece;
    float Worth;
};

std::vector<Spare> SparesBestFirst() {
    std::vector<Spare> spares;
    for (const auto& [index, slot] : InventoryManager::Get().GetItemsByType(ItemType::Equipment))
        spares.push_back({index, slot->Piece, Worth(*slot->Piece)});
    std::ranges::stable_sort(spares, std::greater{}, &Spare::Worth);
    return spares;
}

// A null companion stands for the hero.
void Dress(CompanionData* companion, int majorIndex) {
    for (const Spare& spare : SparesBestFirst()) {
        if (spare.Piece->Data.RequiredRealmIndex > majorIndex)
            continue;
        // Asked again for each spare, because an earlier round may have filled the slot.
        const auto worn = EquipmentExchange::GetWorn(companion, spare.Piece->Data.Slot);
        // A tie leaves the worn piece on, so equal pieces are not swapped back and forth.
        if (!worn || Worth(*worn) < spare.Worth)
            std::ignore = EquipmentExchange::WearFromRing(companion, spare.RingIndex, spare.Piece);
    }
}

/// Of each realm above that one, a piece for every companion and slot is kept.
void SellSpares(int lowestMajorIndex) {
    std::map<std::pair<int, EquipmentSlot>, int> kept;
    // The ring indices are read before the first sale, so a sale must not shift the other slots.
    // As the list starts with the best, the pieces beyond the quota are the worst of their realm
    // and slot.
    for (const Spare& spare : SparesBestFirst()) {
        const EquipmentData& data = spare.Piece->Data;
        if (data.RequiredRealmIndex <= lowestMajorIndex ||
            ++kept[{data.RequiredRealmIndex, data.Slot}] > CompanionManager::MaxFormationSize)
            InventoryManager::Get().SellItem(spare.RingIndex, 1);
    }
}

} // namespace

void SortGear() {
    int lowestMajorIndex = RealmManager::Get().CurrentMajorIndex();
    Dress(nullptr, lowestMajorIndex);
    // A copy, so that sorting leaves the manager's own order of the formation alone.
    CompanionList formation = CompanionManager::Get().FormationCompanions();
    std::ranges::stable_sort(formation, std::greater{}, &CompanionData::Aptitude);
    for (const auto& companion : formation) {
        Dress(companion.get(), companion->MajorIndex);
        // Whoever is furthest behind sets the limit: gear of that realm or below has just been
        // offered to everybody who could wear it.
        lowestMajorIndex = std::min(lowestMajorIndex, companion->MajorIndex);
    }
    SellSpares(lowestMajorIndex);
}

} // namespace Qavo::AutoPlayer

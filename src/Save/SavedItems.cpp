/*
 * Turns equipment pieces into plain save records and back, and finds the item or item type behind
 * a saved slot. On the way out, live affix pointers become names and numbers. On the way back,
 * DefinitionOf reads the kind and quality, RestoreEquip builds a piece on that definition, and
 * RestoredAffix decides which saved affixes stay. Slot lookups use the slot's own item id and
 * borrow just the quality from the piece record. Unknown ids end as null or an empty optional.
 */
#include "Save/SavedItems.h"

#include "Equipment/AffixPool.h"
#include "Equipment/EquipmentDatabase.h"
#include "Equipment/GemDatabase.h"
#include "Inventory/ItemDatabase.h"

#include <algorithm>

namespace Qavo::SavedItems {
namespace {

// Both the attribute that the pool gives the affix now and the one written in the save must still
// be in use. A saved attribute name that does not parse has no say, so the pool's attribute alone
// decides.
bool ShouldRestoreAffixOnEquipment(const SaveAffix& saved, const AffixData& affix) {
    const std::optional<AttributeType> savedAttribute = ParseEnum<AttributeType>(saved.AttributeName);
    return !AffixPool::IsRetired(affix.Attribute) && !(savedAttribute && AffixPool::IsRetired(*savedAttribute));
}

} // namespace

const AffixData* RestoredAffix(const SaveAffix& saved) {
    // The affix is matched by its saved name alone; the saved modifier type is not compared.
    const AffixData* const affix = AffixPool::FindAffixBySaveName(saved.AffixName);
    return affix && ShouldRestoreAffixOnEquipment(saved, *affix) ? affix : nullptr;
}

SaveEquipment SerializeEquip(const EquipmentInstance& piece) {
    SaveEquipment saved{.DataId = piece.Data.Id,
                        .EnhanceLevel = piece.EnhanceLevel,
                        .Quality = static_cast<int>(piece.Data.Quality),
                        .GemIds = piece.GemSockets,
                        .RefineCount = piece.RefineCount};
    // Base values are stored by position, with no attribute name beside them, so the order of
    // BaseAttributes is part of the saved form.
    for (const EquipmentBaseAttribute& attribute : piece.Data.BaseAttributes)
        saved.MainAttrBaseValues.push_back(attribute.BaseValue);
    saved.Affixes.reserve(piece.Affixes.size());
    // An affix without data has no name to be found by later, so it is skipped; the record may
    // hold fewer affixes than the piece.
    for (const AffixInstance& affix : piece.Affixes)
        if (affix.Data)
            saved.Affixes.push_back({.AffixName = affix.Data->AffixName,
                                     .AttributeName = std::string(NameOf(affix.Data->Attribute)),
                                     .ModType = std::string(NameOf(affix.Data->Type)),
                                     .Value = affix.FinalValue});
    return saved;
}

std::optional<EquipmentData> DefinitionOf(const SaveEquipment& saved) {
    const std::optional<EquipmentDatabase::PieceKind> kind = EquipmentDatabase::ReadId(saved.DataId);
    if (!kind)
        return std::nullopt;
    return EquipmentDatabase::Definition(*kind, EquipmentDatabase::QualityFromSaveInt(saved.Quality));
}

std::shared_ptr<EquipmentInstance> RestoreEquip(const SaveEquipment& saved) {
    std::optional<EquipmentData> data = DefinitionOf(saved);
    if (!data)
        return nullptr;
    // The definition carries the plain id of its kind, so the full saved id is put back. This and
    // the main attributes must be set before the data is moved into the piece.
    data->Id = saved.DataId;
    EquipmentDatabase::TryApplySavedMainAttributes(*data, saved);

    // It rolls affixes like every new piece, so that the draws after a restore are those of the rules; the saved
    // affixes replace the rolled ones.
    auto piece = std::make_shared<EquipmentInstance>(std::move(*data));
    piece->EnhanceLevel = saved.EnhanceLevel;
    // A saved count of -1 becomes 0, and one above the maximum becomes the maximum.
    piece->RefineCount = std::clamp(saved.RefineCount, 0, EquipmentInstance::MaxRefineCount);
    piece->Affixes.clear();
    for (const SaveAffix& savedAffix : saved.Affixes)
        if (const AffixData* const affix = RestoredAffix(savedAffix))
            piece->Affixes.push_back({affix, savedAffix.Value});
    piece->GemSockets = saved.GemIds;
    return piece;
}

// The tables are tried in turn and the first match wins. The quality matters for equipment alone.
std::optional<ItemData> FindItemById(std::string_view id, EquipmentQuality equipQuality) {
    if (const SkillData* const skill = ItemDatabase::FindSkillByBookId(id))
        return ItemDatabase::CreateSkillBook(*skill);
    if (const GemData* const gem = GemDatabase::FindByItemId(id))
        return ItemDatabase::CreateGemItem(*gem);
    if (const std::optional<EquipmentData> equipment = EquipmentDatabase::FindById(id, equipQuality))
        return ItemDatabase::CreateEquipmentItem(*equipment);
    if (const ItemData* const item = ItemDatabase::FindFixedById(id))
        return *item;
    return std::nullopt;
}

std::optional<ItemData> ItemOf(const SaveItemSlot& slot) {
    const int quality = HoldsPiece(slot.EquipInstance) ? slot.EquipInstance->Quality : 0;
    return FindItemById(slot.ItemId, EquipmentDatabase::QualityFromSaveInt(quality));
}

std::optional<ItemType> ItemTypeOf(const SaveItemSlot& slot) {
    // No skill book, gem or fixed item has an id that begins as a piece's does.
    if (slot.ItemId.starts_with(EquipmentDatabase::IdPrefix))
        return EquipmentDatabase::ReadId(slot.ItemId) ? std::optional(ItemType::Equipment) : std::nullopt;
    // Other items have to be built to learn their type; the copy is dropped on return.
    const std::optional<ItemData> item = ItemOf(slot);
    return item ? std::optional(item->Type) : std::nullopt;
}

} // namespace Qavo::SavedItems

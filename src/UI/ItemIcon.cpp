#include "UI/ItemIcon.h"

#include "Economy/Consumables.h"
#include "Equipment/EquipmentInstance.h"
#include "Inventory/ItemDatabase.h"
#include "UI/UiBuild.h"

namespace Qavo {
namespace {

const char* ConsumableSprite(const ItemData& item) {
    if (item.Id.starts_with(ItemDatabase::SkillBookIdPrefix))
        return "IconBook";
    if (item.Id == ItemDatabase::ReforgeStone.Id)
        return "IconReforgeStone";
    if (item.Id == ItemDatabase::RefineStone.Id)
        return "IconRefineStone";
    return Consumables::IsExpansionStone(item.Id) ? "IconExpansionStone" : "IconPill";
}

const char* ItemSprite(const ItemData& item) {
    switch (item.Type) {
    case ItemType::Consumable: return ConsumableSprite(item);
    case ItemType::Equipment: return "IconSwords";
    case ItemType::Gem: return "IconGem";
    case ItemType::Material: break;
    }
    return "IconMaterial";
}

} // namespace

void ShowItemIcon(Image* icon, const ItemData& item, const EquipmentInstance* piece) {
    if (!icon)
        return;
    const std::string sprite = piece ? std::string("Slot").append(NameOf(piece->Data.Slot)) : ItemSprite(item);
    icon->SetSprite(UiBuild::GuiSprite(sprite)).SetColor(piece ? piece->Data.GetQualityColor() : White);
}

} // namespace Qavo

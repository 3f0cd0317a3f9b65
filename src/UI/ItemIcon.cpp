/*
 * Chooses a sprite and a tint for an item and puts both on an image. An actual piece of equipment
 * is drawn by its slot and its own quality; everything else goes through PictureOf, which decides
 * by gem lookup, item type and id. Sprites with a drawing of their own stay untinted, while shared
 * white ones take their meaning from the tint.
 */
#include "UI/ItemIcon.h"

#include "Economy/Consumables.h"
#include "Equipment/EquipmentInstance.h"
#include "Equipment/GemDatabase.h"
#include "Inventory/ItemDatabase.h"
#include "UI/UiTemplate.h"

namespace Qavo {
namespace {

struct Picture {
    std::string SpriteName;
    Color Tint = White;
};

// Attributes without a colour of their own leave the gem white.
Color GemTint(AttributeType attribute) {
    using enum AttributeType;
    switch (attribute) {
    case PhysicalAttack: return {1, 0.42f, 0.38f};
    case MagicalAttack: return {0.42f, 0.68f, 1};
    case CritDamage: return {1, 0.86f, 0.36f};
    case PhysicalDefense: return {1, 0.64f, 0.3f};
    case MagicalDefense: return {0.42f, 0.94f, 0.94f};
    case Ignore: return {0.8f, 0.55f, 1};
    case MaxHP: return {0.46f, 0.94f, 0.5f};
    default: return White;
    }
}

// Known ids have their own sprites. Any other consumable gets the shared gourd, told apart only by
// its quality's colour.
Picture ConsumablePicture(const ItemData& item) {
    if (item.Id.starts_with(ItemDatabase::SkillBookIdPrefix))
        return {"IconBook"};
    if (item.Id == ItemDatabase::ReforgeStone.Id)
        return {"IconReforgeStone"};
    if (item.Id == ItemDatabase::RefineStone.Id)
        return {"IconRefineStone"};
    if (item.Id == ItemDatabase::XiuWeiDan.Id)
        return {"IconPill"};
    if (Consumables::IsExpansionStone(item.Id))
        return {"IconExpansionStone"};
    return {"GourdWhite", item.GetQualityColor()};
}

Picture MaterialPicture(const ItemData& item) {
    if (item.Id.starts_with("array_mat_"))
        return {"IconJadeDisc"};
    if (item.Id.starts_with("cave_mat_t"))
        return {"BricksWhite", item.GetQualityColor()};
    return {"IconMaterial"};
}

// Gems are looked up by id before the type is considered, so a known gem never falls through to
// the material picture, where all types but equipment and consumables end.
Picture PictureOf(const ItemData& item) {
    if (const GemData* const gem = GemDatabase::FindByItemId(item.Id))
        return {"GemWhite", GemTint(gem->Attribute)};
    if (item.Type == ItemType::Equipment)
        return {"IconSwords"};
    return item.Type == ItemType::Consumable ? ConsumablePicture(item) : MaterialPicture(item);
}

void Show(Image* icon, const Picture& picture) {
    SetSprite(icon, picture.SpriteName);
    // Set even when it is white, so an image that showed a tinted item before doesn't keep the old
    // colour.
    SetTint(icon, picture.Tint);
}

} // namespace

void ShowPieceIcon(Image* icon, const EquipmentInstance& piece) {
    Show(icon, {std::string("Slot").append(NameOf(piece.Data.Slot)), piece.Data.GetQualityColor()});
}

void ShowItemIcon(Image* icon, const ItemData& item, const EquipmentInstance* piece) {
    if (piece)
        ShowPieceIcon(icon, *piece);
    else
        Show(icon, PictureOf(item));
}

} // namespace Qavo

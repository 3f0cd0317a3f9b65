/*
 * Picks a slot's frame sprite by equipment quality and puts it on an image, falling back to the
 * Common frame.
 */
#include "UI/UiQualitySlotBackground.h"

#include "Engine/Log.h"
#include "Equipment/QualityTable.h"
#include "UI/UiBuild.h"

namespace Qavo::UiQualitySlotBackground {

std::shared_ptr<const Sprite> GetSprite(EquipmentQuality quality) {
    // Checked before the table lookup, since a quality cast from a stray number would index
    // outside the table.
    const bool isKnown = IndexOf(quality) < EnumCount<EquipmentQuality>;
    const std::string name = QualityTable::Of(isKnown ? quality : EquipmentQuality::Common).Name;
    auto sprite = UiBuild::GuiSprite(name);
    if (!sprite)
        Log::Warning("[UiQualitySlotBackground] 缺少 Resources图集: UI/Gui/" + name);
    return sprite;
}

void Apply(Image* image, EquipmentQuality quality, const Color& tint) {
    if (!image)
        return;
    auto sprite = GetSprite(quality);
    if (!sprite)
        sprite = GetSprite(EquipmentQuality::Common);
    // With no frame at all, the image keeps the sprite it had.
    if (sprite)
        image->SetSprite(std::move(sprite)).SetType(ImageType::Simple);
    image->SetColor(tint);
}

} // namespace Qavo::UiQualitySlotBackground

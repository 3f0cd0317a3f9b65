#include "UI/UiQualitySlotBackground.h"

#include "Engine/Log.h"
#include "Engine/Resources.h"

namespace Qavo::UiQualitySlotBackground {
namespace {

constexpr const char* PathPrefix = "UI/Gui/";
constexpr std::array FileNames{"凡品", "灵品", "宝品", "仙品", "神品", "传说"};

} // namespace

std::shared_ptr<const Sprite> GetSprite(EquipmentQuality quality) {
    const std::string path =
        std::string(PathPrefix) + FileNames[IndexOf(quality) < FileNames.size() ? IndexOf(quality) : 0];
    auto sprite = Resources::LoadSprite(path);
    if (!sprite)
        Log::Warning("[UiQualitySlotBackground] 缺少 Resources图集: " + path);
    return sprite;
}

void Apply(Image* image, EquipmentQuality quality, const Color& tint) {
    if (!image)
        return;
    auto sprite = GetSprite(quality);
    if (!sprite)
        sprite = GetSprite(EquipmentQuality::Common);
    if (sprite)
        image->SetSprite(std::move(sprite)).SetType(ImageType::Simple);
    image->SetColor(tint);
}

} // namespace Qavo::UiQualitySlotBackground

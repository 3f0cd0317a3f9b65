#pragma once

#include "Core/Enums.h"
#include "Engine/Ui/Image.h"

namespace Qavo::UiQualitySlotBackground {

/// The frame of a quality, that of Common for a value outside the six. A missing sprite is none, with a warning.
[[nodiscard]] std::shared_ptr<const Sprite> GetSprite(EquipmentQuality quality);
/// Frames a slot by quality. The tint is set even when there is no frame to be had.
void Apply(Image* image, EquipmentQuality quality, const Color& tint);

} // namespace Qavo::UiQualitySlotBackground

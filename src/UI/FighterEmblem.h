#pragma once

#include "Core/Enums.h"
#include "Engine/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace Qavo {

/// The picture on a fighter's card. Its sprites are those of "UI/Gui/".
struct FighterEmblem {
    std::string Picture;
    /// A small sign at the picture's corner; empty for none.
    std::string Badge;
    std::optional<Color> Rim;
};

[[nodiscard]] FighterEmblem PlayerEmblem();
/// Blades or a lotus by the way the companion fights, in a rim of its rarity.
[[nodiscard]] FighterEmblem CompanionEmblem(std::string_view name);
/// The beast of the element, or the mask of a boss with the element's sign.
[[nodiscard]] FighterEmblem EnemyEmblem(FiveElement element, bool isBoss);

} // namespace Qavo

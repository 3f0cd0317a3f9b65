#pragma once

#include "Engine/Color.h"

/// The colours that several screens set in code. Those of the templates are in assets/UI/Theme.xml.
namespace Qavo::Palette {

inline constexpr Color Gold{0.83f, 0.66f, 0.29f};
inline constexpr Color Teal{0.37f, 0.77f, 0.71f};
inline constexpr Color Green{0.37f, 0.77f, 0.37f};
inline constexpr Color BrightGreen{0.3f, 1, 0.4f};
inline constexpr Color Red{0.85f, 0.2f, 0.2f};
inline constexpr Color BrightRed{1, 0.3f, 0.2f};

inline constexpr Color ActiveSkill = Gold;
inline constexpr Color PassiveSkill = Green;
/// The label of a place or a slot that holds nothing.
inline constexpr Color Vacant{0.4f, 0.5f, 0.6f};
/// The name of an offer that the player already has.
inline constexpr Color Owned{0.4f, 0.4f, 0.4f};

inline constexpr Color OfferGround{0.1f, 0.1f, 0.14f, 0.9f};
inline constexpr Color CandidateGround{0.1f, 0.1f, 0.16f, 0.9f};
/// Behind a modal that is built in code.
inline constexpr Color Scrim{0, 0, 0, 0.72f};

} // namespace Qavo::Palette

#pragma once

#include "Core/Enums.h"

#include <string>

namespace Qavo {

/// A spell that an enemy's record may carry. No enemy has one yet.
struct SpellData {
    std::string SpellName;
    /// The sprite's asset path.
    std::string Icon;
    std::string Description;
    SpellQuality Quality = SpellQuality::Normal;
    Qavo::DamageType DamageType = Qavo::DamageType::Physical;
    FiveElement Element = FiveElement::None;
    SpellTag Tags = SpellTag::None;
    float DamageMultiplier = 0;
    float ManaCost = 0;
    int CooldownTurns = 0;
    int DurationTurns = 0;
    int RequiredRealmIndex = 0;
    FiveElement RequiredSpiritRoot = FiveElement::None;
};

} // namespace Qavo

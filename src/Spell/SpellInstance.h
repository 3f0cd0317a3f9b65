#pragma once

#include "Spell/SpellData.h"

namespace Qavo {

/// A spell as a fighter holds it.
struct SpellInstance {
    SpellInstance() = default;
    /// The spell must outlive the instance.
    explicit SpellInstance(const SpellData& data) : Data(&data), Level(1) {}

    const SpellData* Data = nullptr;
    int Level = 0;
    int CurrentCooldown = 0;
};

} // namespace Qavo

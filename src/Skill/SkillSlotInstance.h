#pragma once

#include "Skill/SkillData.h"

namespace Qavo {

/// A skill in a slot. A fight works on copies, so a cooldown never outlasts it.
struct SkillSlotInstance {
    /// The row must outlive the slot.
    explicit SkillSlotInstance(const SkillData& data) : Data(&data) {}
    explicit SkillSlotInstance(SkillData&&) = delete;

    [[nodiscard]] bool IsReady() const { return CurrentCooldown <= 0; }
    /// Starts the cooldown after a cast.
    void Use(float cooldownReduction);
    void TickCooldown();

    [[nodiscard]] float GetDamageMultiplier() const;
    [[nodiscard]] float GetBonusValue() const { return Data->BonusValue * PassiveScaleAt(Level); }
    /// The factor on the bonuses of a passive skill of that level.
    [[nodiscard]] static float PassiveScaleAt(int level);

    /// Never null.
    const SkillData* Data;
    int Level = 1;
    int CurrentCooldown = 0;
};

} // namespace Qavo

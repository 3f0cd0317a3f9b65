/*
 * Works out a slot's cooldown and its level scaling, which grows linearly from a factor of 1 at
 * level 1.
 */
#include "Skill/SkillSlotInstance.h"

#include "Engine/Numbers.h"

#include <algorithm>

namespace Qavo {
namespace {

constexpr float MaxCooldownReduction = 0.8f;
constexpr float DamagePerLevel = 0.1f;
constexpr float PassiveBonusPerLevel = 0.15f;

float LevelScale(int level, float perLevel) {
    return static_cast<float>(level - 1) * perLevel + 1;
}

} // namespace

void SkillSlotInstance::Use(float cooldownReduction) {
    const float factor = 1 - std::clamp(cooldownReduction, 0.0f, MaxCooldownReduction);
    // A cooldown of 10 with a reduction of 0.9, capped at 0.8, becomes 2. The floor of 1 keeps
    // rounding from making a skill with a cooldown ready at once.
    CurrentCooldown = Data->Cooldown > 0 ? std::max(1, RoundToInt(factor * static_cast<float>(Data->Cooldown))) : 0;
}

void SkillSlotInstance::TickCooldown() {
    if (CurrentCooldown > 0)
        --CurrentCooldown;
}

float SkillSlotInstance::GetDamageMultiplier() const {
    return Data->DamageMultiplier * LevelScale(Level, DamagePerLevel);
}

float SkillSlotInstance::PassiveScaleAt(int level) {
    return LevelScale(level, PassiveBonusPerLevel);
}

} // namespace Qavo

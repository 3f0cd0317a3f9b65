#pragma once

namespace Qavo {

/// A unit's increases of the damage it deals and reductions of the damage it takes, as fractions.
struct DamageModifiers {
    float PhysicalDamageIncrease = 0;
    float MagicalDamageIncrease = 0;
    /// For every hit but a normal attack, and for damage over time.
    float SkillDamageIncrease = 0;
    float NormalAttackDamageIncrease = 0;
    float TotalDamageIncrease = 0;
    float BossEliteDamageIncrease = 0;
    float DoTDamageIncrease = 0;
    float BurstDamageIncrease = 0;
    float AoEDamageIncrease = 0;
    float SingleDamageIncrease = 0;
    float MetalDamageIncrease = 0;
    float WoodDamageIncrease = 0;
    float WaterDamageIncrease = 0;
    float FireDamageIncrease = 0;
    float EarthDamageIncrease = 0;
    float PhysicalDamageReduction = 0;
    float MagicalDamageReduction = 0;
    float TotalDamageReduction = 0;
    float DotDamageTakenReduction = 0;
};

} // namespace Qavo

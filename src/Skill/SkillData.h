#pragma once

#include "Core/AttributeType.h"
#include "Core/Enums.h"

#include <string>

namespace Qavo {

enum class SkillType { Active, Passive };

/// The mechanic decides between enemies and allies; only `Self` changes the targets.
enum class SkillTargetSide { Enemy, Ally, Self };

/// What an active skill does when it is cast.
enum class SkillMechanic {
    Damage,
    TrueDamage,
    DoT,
    Shield,
    Heal,
    HealAndDamage,
    Taunt,
    Buff,
    Debuff,
    DamageAndBuff,
    DamageAndDebuff,
    DamageShare,
    Thorns,
    Revive,
    DeathImmune,
    Untargetable,
    SkillSilence,
    Disarm,
    SelfDestruct,
};

/// What a companion's passive skill does in battle beyond its bonuses.
enum class CompanionPassiveMechanicKey {
    None,
    DeathWard_Self,
    DeathWard_PartyOnce,
    DeathWard_PerAlly,
    ShieldOnHpThreshold_PerAlly,
    ShieldOnCombatStart_Party,
    ChaosKillSplash,
    DeathWard_Self_ShieldFollowup,
    EliteMark_FirstSkill,
    CleanseOnHealIfLow,
    RampageOnKill_Self,
    ShieldFromMaxMana_OnThreshold,
    FirstSingleHitMitigate_PerAlly,
    DoTReboundOnDoTKill,
    TrueDamageRider_OnSelfDamage,
    PartyDamageOnAllyDeath,
    ReviveOnce_Self,
};

/// The `TargetCount` of a skill that reaches every eligible unit.
inline constexpr int AllTargets = -1;

/// One row of the skill tables. Multipliers are of the scaling attack: the physical or the magical attack as the damage
/// type says, and the larger of the two for true damage. Ratios and percents are fractions; durations are turns.
struct SkillData {
    std::string Id;
    std::string Name;
    std::string Description;
    SkillType Type = SkillType::Active;
    SkillMechanic Mechanic = SkillMechanic::Damage;
    SkillTargetSide TargetSide = SkillTargetSide::Enemy;
    int TargetCount = 0;
    /// Of damage and of healing. A self-destruction splits it evenly among the targets.
    float DamageMultiplier = 0;
    Qavo::DamageType DamageType = Qavo::DamageType::Physical;
    int Cooldown = 0;
    float ManaCost = 0;
    FiveElement Element = FiveElement::None;
    SpellTag Tags = SpellTag::None;

    float DoTMultiplier = 0;
    int DoTDuration = 0;
    bool DoTUsesSeparateDamageType = false;
    Qavo::DamageType DoTDamageType = Qavo::DamageType::Physical;

    float ShieldMultiplier = 0;
    int ShieldDuration = 0;
    /// Of the target's maximum health.
    float ShieldMaxHpRatio = 0;
    /// The caster's defences take the place of the attack part.
    bool ShieldFromCasterDefense = false;

    AttributeType BuffAttribute{};
    ModifierType BuffModType = ModifierType::Flat;
    /// Negative for a debuff.
    float BuffValue = 0;
    int BuffDuration = 0;
    bool HasSecondBuff = false;
    AttributeType SecondBuffAttribute{};
    ModifierType SecondBuffModType = ModifierType::Flat;
    float SecondBuffValue = 0;
    /// Below 1, `BuffDuration` applies.
    int SecondBuffDuration = 0;

    int TauntDuration = 0;
    /// Of a silence, a disarm, death immunity, being untargetable, a damage share or thorns.
    int EffectDuration = 0;
    /// The share of damage taken over, the thorns' ratio, or the health restored by a revival.
    float EffectValue = 0;
    /// The caster takes the shared part of the damage dealt to the chosen allies.
    bool DirectedShareAbsorbOnCaster = false;
    float TruePhysicalRatio = 0;
    float TrueMagicalRatio = 0;
    float ReviveMpRestoreRatio = 0;
    bool PickAlliesByCombinedAttack = false;
    float ShieldReflectRatio = 0;

    float SkillLifeStealRatio = 0;
    bool SkillLifeStealOverhealToShield = false;
    int SkillLifeStealShieldDuration = 0;

    /// A blood pact trades some of the caster's current health for a stronger cast.
    float BloodPactCurrentHpCostPercent = 0;
    float BloodPactFinalDamageBonusPercent = 0;
    int BloodPactMaxUsesPerBattle = 0;

    /// Above 0 it replaces the attack formula; the damage counts as magical.
    float DamageEachTargetFromCasterMaxHpRatio = 0;
    /// Each enemy takes the ratio below of the caster's maximum health, in place of a share of the pool.
    bool SelfDestructPerEnemyMaxHpPhysical = false;
    float SelfDestructCasterMaxHpDamageRatio = 0;

    /// Controls left on the targets that were hit.
    int TauntSameTargetsDuration = 0;
    int SilenceSameTargetsDuration = 0;
    int DisarmSameTargetsDuration = 0;

    /// The first bonus is the whole party's, not the owner's alone.
    bool PassiveAuraWholeParty = false;
    bool HasSecondPassiveBonus = false;
    AttributeType SecondBonusAttribute{};
    ModifierType SecondBonusModType = ModifierType::Flat;
    float SecondBonusValue = 0;
    bool SecondPassiveAuraWholeParty = false;
    /// Negative lowers every enemy's accuracy.
    float PassiveEnemyAccuracyPercent = 0;
    CompanionPassiveMechanicKey PassiveMechanicKey = CompanionPassiveMechanicKey::None;
    float PassivePartyDotIncomingPercentReduction = 0;

    /// The major realm needed to learn or equip the skill; 0 or less needs none.
    int RequiredRealmIndex = 0;

    AttributeType BonusAttribute{};
    ModifierType BonusModType = ModifierType::Flat;
    float BonusValue = 0;
};

} // namespace Qavo

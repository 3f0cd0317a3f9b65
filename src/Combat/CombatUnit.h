#pragma once

#include "Combat/DamageModifiers.h"
#include "Core/AttributeType.h"
#include "Core/Enums.h"
#include "Enemy/BossSkill.h"
#include "Skill/SkillData.h"
#include "Skill/SkillSlotInstance.h"
#include "Spell/SpellInstance.h"

#include <map>
#include <string>
#include <vector>

namespace Qavo {

struct CombatUnit;

/// Makes a timer last for at least that many turns.
constexpr void ExtendTo(int& turnsLeft, int turns) {
    if (turnsLeft < turns)
        turnsLeft = turns;
}

/// Damage over time: it ticks at the start of each of its victim's actions.
struct DoTEffect {
    std::string SourceName;
    /// Before the modifiers of the source and the victim.
    float DamagePerTurn = 0;
    int TurnsLeft = 0;
    Qavo::DamageType DamageType = Qavo::DamageType::Physical;
    CombatUnit* Source = nullptr;
    FiveElement Element = FiveElement::None;
    SpellTag Tags = SpellTag::None;
};

/// The record of a change that was made to a stat and is undone when its turns run out.
struct TempBuff {
    std::string SourceName;
    AttributeType Attribute{};
    ModifierType ModType = ModifierType::Flat;
    /// Below 0 for a weakening.
    float Value = 0;
    int TurnsLeft = 0;
};

/// One fighter of one fight. Every duration counts the unit's own actions, and the pointers to other units own nothing.
struct CombatUnit {
    /// The most that a reduction of cooldowns or of mana costs counts for.
    static constexpr float MaxCostReduction = 0.8f;

    [[nodiscard]] bool IsAlive() const { return CurrentHP > 0; }
    /// 1 for a unit without a maximum.
    [[nodiscard]] float HealthFraction() const { return MaxHP > 0 ? CurrentHP / MaxHP : 1; }
    [[nodiscard]] bool HasOwnPassive(CompanionPassiveMechanicKey key) const {
        return InnatePassiveSkill && InnatePassiveSkill->PassiveMechanicKey == key;
    }
    /// The living unit that this one is forced to attack, if there is one.
    [[nodiscard]] CombatUnit* Taunter() const;
    [[nodiscard]] float GetEffectiveManaCost(float baseManaCost) const;
    [[nodiscard]] float GetTempBuffFlat(AttributeType attribute) const;
    [[nodiscard]] float GetTempBuffPercent(AttributeType attribute) const;

    /// To full health and mana.
    void Restore();
    /// Both stop at the maximum, and do nothing for an amount that is not above 0.
    void RecoverHealth(float amount);
    void RecoverMana(float amount);
    /// Shields add up, and their turns never shorten.
    void AddShield(float amount, int turns);
    /// Lets the shield take what it can and returns the rest.
    [[nodiscard]] float AbsorbDamage(float damage);

    /// One tick of all damage over time on this unit, for the caller to apply.
    [[nodiscard]] float TickEffects(bool dotTargetIsBossOrElite) const;
    void TickSustainedEffectsAfterAction();

    std::string Name;
    bool IsPlayerSide = false;
    FormationRow Row = FormationRow::Front;

    float CurrentHP = 0;
    float MaxHP = 0;
    float CurrentMP = 0;
    float MaxMP = 0;
    float PhysicalAttack = 0;
    float MagicalAttack = 0;
    float PhysicalDefense = 0;
    float MagicalDefense = 0;
    float Speed = 0;
    float CritRate = 0;
    float CritDamage = 0;
    float DodgeRate = 0;
    float ArmorBreak = 0;
    float Ignore = 0;
    float Accuracy = 0;
    float Block = 0;
    float LifeSteal = 0;
    float MPRegenPerTurn = 0;
    float HPRegenPerTurn = 0;
    float CooldownReduction = 0;
    float ManaCostReduction = 0;
    float HPOnKill = 0;
    float MPOnKill = 0;
    float HealSkillIncrease = 0;
    Qavo::DamageModifiers DamageModifiers;
    FiveElement Element = FiveElement::None;
    int RealmMajorIndex = 0;
    int RealmMinorLevel = 0;

    std::vector<SpellInstance> SpellSlots;
    float NormalAttackMultiplier = 0;
    DamageType NormalAttackDamageType = DamageType::Physical;
    std::vector<BossSkillInstance> BossSkills;
    /// Copies, so a fight never changes the character's own slots.
    std::vector<SkillSlotInstance> ActiveSkillSlots;

    float ShieldAmount = 0;
    int ShieldTurnsLeft = 0;
    float ShieldReflectRatio = 0;
    std::vector<DoTEffect> DoTEffects;
    CombatUnit* TauntTarget = nullptr;
    int TauntTurnsLeft = 0;
    int SkillSilenceTurnsLeft = 0;
    int DisarmTurnsLeft = 0;
    std::map<std::string, int, std::less<>> BloodPactUsesLeftBySkillId;

    // The companion passives.
    const SkillData* InnatePassiveSkill = nullptr;
    int DeathWardSelfUsesLeft = 0;
    int DeathWardPerAllyUsesLeft = 0;
    bool CompanionEliteMarkConsumed = false;
    float CompanionIncomingDamageAmp = 0;
    int CompanionIncomingDamageAmpTurns = 0;
    bool CleanseOnHealIfLowPending = true;
    bool RampageOnKillConsumed = false;
    int RampagePhysicalCritBonusTurns = 0;
    bool ShieldFromMaxManaThresholdPending = true;
    bool FirstSingleHitMitigatePending = true;
    bool ReviveOncePending = true;
    int ReviveOnceBonusDrTurnsLeft = 0;
    bool ShieldOnHpThreshold20Pending = true;

    std::vector<TempBuff> TempBuffs;
    /// The unit spreads a share of the damage it takes over its allies.
    bool HasDamageShare = false;
    int DamageShareTurns = 0;
    float DamageShareRatio = 0;
    /// One ally takes a share of the damage in its place.
    CombatUnit* DirectedShareAbsorber = nullptr;
    int DirectedShareTurns = 0;
    float DirectedShareRatio = 0;
    float ThornsDamageRatio = 0;
    int ThornsTurns = 0;
    int DeathImmuneTurns = 0;
    /// Hides the unit from skills, not from normal attacks.
    int UntargetableTurns = 0;
};

} // namespace Qavo

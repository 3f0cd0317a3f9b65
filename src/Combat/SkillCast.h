#pragma once

#include "Combat/CombatManager.h"

namespace Qavo {

/// One use of an active skill. The multipliers are fixed when it begins, so a buff never strengthens its own cast.
class SkillCast {
public:
    SkillCast(CombatManager& combat, CombatUnit& actor, const SkillData& data, float multiplier,
              const UnitList& enemies, const UnitList& allies);

    void Resolve();

private:
    void RunMechanic();

    // The mechanics that hurt.
    void Damage();
    void TrueDamage();
    void DoT();
    void HealAndDamage();
    void DamageAndBuff();
    void DamageAndDebuff();
    void SelfDestruct();

    // Those that hinder.
    void Taunt();
    void Debuff();
    void SkillSilence();
    void Disarm();
    void Bind(int CombatUnit::*turnsLeft);

    // Those that help.
    void Shield();
    void Heal();
    void Buff();
    void DamageShare();
    void Thorns();
    void Revive();
    void DeathImmune();
    void Untargetable();

    [[nodiscard]] TargetList EnemyTargets() const;
    /// The enemy targets, marked if the formation marks elites.
    [[nodiscard]] TargetList MarkedEnemyTargets() const;
    [[nodiscard]] TargetList AlliesBy(TargetPriority priority) const;
    [[nodiscard]] TargetList ChosenAllies() const;

    // Each returns the damage before shields and shares.
    float Hit(CombatUnit& target);
    float HitAs(CombatUnit& target, DamageType type, float truePhysicalRatio = 0, float trueMagicalRatio = 0);
    float HitWithCasterHealth(CombatUnit& target);
    float HitDirectly(CombatUnit& target, float damage, DamageType type);
    void FinishAttack(const TargetList& targets, float damageDealt);

    void AddDamageOverTime(CombatUnit& target, DamageType defaultType);
    void ChangeFirstStat(CombatUnit& target, float potency) const;
    void ChangeBothStats(CombatUnit& target, float potency) const;
    void HealBy(CombatUnit& target, float amount) const;
    void GiveShield(CombatUnit& target, std::string_view label) const;
    /// The shield of a skill whose main effect is another, if it has one.
    void GiveExtraShields(std::span<CombatUnit* const> targets) const;
    void GrantCasterDeathImmunity();
    void Announce(const CombatUnit& target) const;

    CombatManager& _combat;
    CombatUnit& _actor;
    const SkillData& _data;
    const UnitList& _enemies;
    const UnitList& _allies;
    float _multiplier;
    float _scalingAttack;
    /// Of heals and shields.
    float _utility;
    /// Of buffs.
    float _potency;
    float _tagBonus;
};

} // namespace Qavo

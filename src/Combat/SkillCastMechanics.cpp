/*
 * Holds the handler of each mechanic that SkillCast::RunMechanic can choose. The attacks strike
 * their targets one by one, and those that support life steal add up the damage and pass it to
 * FinishAttack together with the same target list. The helping and hindering mechanics write turn
 * counts and ratios straight into the fields of the chosen units, then publish the effect or the
 * gain.
 */
#include "Combat/SkillCast.h"
#include "Engine/Numbers.h"

#include <algorithm>

namespace Qavo {
namespace {

/// Of the scaling attack.
constexpr float PartyHealRatio = 0.5f;
/// No bonus of the caster deepens a weakening.
constexpr float DebuffPotency = 1;

} // namespace

void SkillCast::Damage() {
    const TargetList targets = MarkedEnemyTargets();
    float dealt = 0;
    // A health ratio replaces the ordinary strike; the two are never added together.
    for (CombatUnit* const target : targets)
        dealt += _data.DamageEachTargetFromCasterMaxHpRatio > 0 ? HitWithCasterHealth(*target) : Hit(*target);
    FinishAttack(targets, dealt);
}

void SkillCast::TrueDamage() {
    const TargetList targets = MarkedEnemyTargets();
    float dealt = 0;
    for (CombatUnit* const target : targets) {
        dealt += HitAs(*target, DamageType::True, _data.TruePhysicalRatio, _data.TrueMagicalRatio);
        // Both values must be positive, otherwise an entry without damage or without turns would
        // be attached. The effect deals true damage unless the skill names a separate type.
        if (_data.DoTMultiplier > 0 && _data.DoTDuration > 0)
            AddDamageOverTime(*target, DamageType::True);
    }
    FinishAttack(targets, dealt);
}

void SkillCast::DoT() {
    const TargetList targets = MarkedEnemyTargets();
    for (CombatUnit* const target : targets) {
        // With a multiplier of 0 the skill only attaches its effect and strikes nobody.
        if (_multiplier > 0)
            Hit(*target);
        AddDamageOverTime(*target, _data.DamageType);
    }
    // Applies the controls directly instead of through FinishAttack, so the strikes of this
    // mechanic give no life steal.
    CombatManager::ApplySameTargetControls(_actor, targets, _data);
}

void SkillCast::HealAndDamage() {
    for (CombatUnit* const target : MarkedEnemyTargets())
        Hit(*target);
    // The heal does not depend on the damage dealt: a scaling attack of 400 and a utility of 1.2
    // give each ally 240. Allies at full health are passed over, so no empty gain is published for
    // them.
    const float amount = _scalingAttack * PartyHealRatio * _utility;
    for (CombatUnit* const ally : LivingUnits(_allies))
        if (amount > 0 && ally->CurrentHP < ally->MaxHP)
            HealBy(*ally, amount);
}

void SkillCast::DamageAndBuff() {
    const TargetList targets = MarkedEnemyTargets();
    float dealt = 0;
    for (CombatUnit* const target : targets)
        dealt += Hit(*target);
    // Comes after the loop, so the strikes of this cast are made with the caster's stats as they
    // were.
    ChangeFirstStat(_actor, _potency);
    FinishAttack(targets, dealt);
}

void SkillCast::DamageAndDebuff() {
    const TargetList targets = MarkedEnemyTargets();
    float dealt = 0;
    for (CombatUnit* const target : targets) {
        dealt += Hit(*target);
        // Follows the strike on the same target, which therefore meets the stats the target had
        // before.
        ChangeBothStats(*target, DebuffPotency);
    }
    FinishAttack(targets, dealt);
}

void SkillCast::SelfDestruct() {
    const TargetList targets = EnemyTargets();
    // The pool is split evenly: 900 means 300 for each of three targets, or all 900 for a single
    // one. The division sits inside the loop, so an empty target list never divides by zero.
    const float pool = _actor.MagicalAttack * _data.DamageMultiplier * _tagBonus;
    for (CombatUnit* const target : targets) {
        // The health variant is not split; every target takes the full amount.
        if (_data.SelfDestructPerEnemyMaxHpPhysical)
            HitDirectly(*target, _actor.MaxHP * _data.SelfDestructCasterMaxHpDamageRatio * _tagBonus,
                        DamageType::Physical);
        else
            HitDirectly(*target, pool / static_cast<float>(targets.size()), DamageType::Magical);
    }
    // The caster dies last, since the strikes still read its health and name it as their source.
    // It dies even when there was nobody to hit.
    _combat.KillUnitIgnoringDeathWards(_actor);
}

void SkillCast::Taunt() {
    for (CombatUnit* const target : EnemyTargets()) {
        target->TauntTarget = &_actor;
        target->TauntTurnsLeft = _data.TauntDuration;
        CombatManager::PublishEffect(*target, &_actor, "嘲讽");
    }
}

void SkillCast::Debuff() {
    for (CombatUnit* const target : EnemyTargets()) {
        ChangeFirstStat(*target, DebuffPotency);
        Announce(*target);
    }
}

void SkillCast::SkillSilence() {
    Bind(&CombatUnit::SkillSilenceTurnsLeft);
}

void SkillCast::Disarm() {
    Bind(&CombatUnit::DisarmTurnsLeft);
}

// The member pointer says which turn counter to set, so silence and disarm share one loop.
void SkillCast::Bind(int CombatUnit::*turnsLeft) {
    for (CombatUnit* const target : EnemyTargets()) {
        // A skill with a duration of 0 still asks for 1 turn.
        ExtendTo(target->*turnsLeft, std::max(_data.EffectDuration, 1));
        Announce(*target);
    }
}

void SkillCast::Shield() {
    for (CombatUnit* const target : ChosenAllies()) {
        // A shield without a reflect ratio leaves the ratio the target already has.
        if (_data.ShieldReflectRatio > 0)
            target->ShieldReflectRatio = _data.ShieldReflectRatio;
        GiveShield(*target, _data.Name);
    }
}

void SkillCast::Heal() {
    const TargetList targets = ChosenAllies();
    // With a utility of 1.2, a scaling attack of 500 and a multiplier of 0.8 the heal is 480,
    // before HealBy cuts it to the missing health.
    for (CombatUnit* const target : targets)
        HealBy(*target, _utility * (_scalingAttack * _multiplier));
    GiveExtraShields(targets);
}

void SkillCast::Buff() {
    const TargetList targets = ChosenAllies();
    for (CombatUnit* const target : targets) {
        ChangeBothStats(*target, _potency);
        Announce(*target);
    }
    GiveExtraShields(targets);
}

void SkillCast::DamageShare() {
    const bool casterAbsorbs = _data.DirectedShareAbsorbOnCaster;
    const float ratio = CombatManager::GetTotalSkillMultiplier(_actor) * _data.EffectValue;
    // When the caster absorbs, the allies with the highest combined attack are protected first,
    // whatever the skill says about picking allies.
    for (CombatUnit* const target : casterAbsorbs ? AlliesBy(TargetPriority::HighestCombinedAttack) : ChosenAllies()) {
        if (casterAbsorbs) {
            target->DirectedShareAbsorber = &_actor;
            // The caster can take over at most the whole: 1.5 times 0.8 is 1.2, which is stored as
            // 1.
            target->DirectedShareRatio = Clamp01(ratio);
            target->DirectedShareTurns = _data.EffectDuration;
        } else {
            target->HasDamageShare = true;
            target->DamageShareRatio = ratio;
            target->DamageShareTurns = _data.EffectDuration;
        }
        Announce(*target);
    }
}

void SkillCast::Thorns() {
    for (CombatUnit* const target : AlliesBy(TargetPriority::LowestHealth)) {
        target->ThornsDamageRatio = _data.EffectValue * _tagBonus;
        target->ThornsTurns = _data.EffectDuration;
        Announce(*target);
    }
}

void SkillCast::Revive() {
    for (CombatUnit* const fallen : CombatManager::SelectFallen(_allies, _data.TargetCount)) {
        // With 2000 MaxHP, an EffectValue of 0.3 and a utility of 1.2 the unit comes back with a
        // requested 720 health.
        _combat.ReviveUnit(*fallen, _utility * (fallen->MaxHP * _data.EffectValue));
        // Set after the revival, so this ratio has the last word on mana. A ratio of 0 leaves what
        // ReviveUnit left.
        if (_data.ReviveMpRestoreRatio > 0)
            fallen->CurrentMP = _data.ReviveMpRestoreRatio * fallen->MaxMP;
        CombatManager::PublishGain(*fallen, _actor, fallen->CurrentHP, _data.Name);
    }
}

void SkillCast::DeathImmune() {
    for (CombatUnit* const target : ChosenAllies()) {
        target->DeathImmuneTurns = _data.EffectDuration;
        Announce(*target);
    }
}

void SkillCast::Untargetable() {
    for (CombatUnit* const target : AlliesBy(TargetPriority::LowestHealth)) {
        // TargetableUnits passes over the unit while this counter is above 0, unless its whole
        // side is untargetable.
        target->UntargetableTurns = _data.EffectDuration;
        Announce(*target);
    }
}

} // namespace Qavo

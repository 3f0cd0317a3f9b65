/*
 * Applies the passive skills of the player's formation at set points of a fight. While units are
 * built, InitUnitBattlePassives picks each one's own passive and ApplyCompanionBattleStartState
 * sets its one-time flags. ArmFormationPassives loads the charges that the whole party shares and
 * applies the opening effects. During the fight the Try methods test these flags and charges and
 * use them up when they fire. A formation passive counts while a living companion holds it,
 * whereas a unit's own passive is asked for through HasOwnPassive.
 */
#include "Combat/CombatManager.h"
#include "Combat/DamageCalculator.h"
#include "Skill/SkillManager.h"

#include <algorithm>

namespace Qavo {

using enum CompanionPassiveMechanicKey;

namespace {

/// A shield that a passive gives, as a share of the unit's maximum health or mana.
struct PassiveShield {
    float Ratio;
    int Turns;

    void Give(CombatUnit& unit, float maximum) const { unit.AddShield(Ratio * maximum, Turns); }
};

constexpr PassiveShield OpeningShield{.Ratio = 0.06f, .Turns = 3};
constexpr PassiveShield WardShield{.Ratio = 0.2f, .Turns = 2};
constexpr PassiveShield ManaShield{.Ratio = 0.1f, .Turns = 2};
constexpr PassiveShield LowHealthShield{.Ratio = 0.08f, .Turns = 3};
// Both shield thresholds are fractions of maximum health, also for the mana shield, where mana
// sets just the size.
constexpr float ManaShieldThreshold = 0.35f;
constexpr float LowHealthShieldThreshold = 0.2f;
constexpr float CleanseThreshold = 0.5f;
constexpr float FirstSingleHitFactor = 0.84f;
constexpr float RevivalHealthRatio = 0.42f;
constexpr int RevivalCleanses = 2;
constexpr int RevivalReductionTurns = 2;
constexpr float TrueDamageRiderRatio = 0.35f;
constexpr float ChaosSplashRatio = 0.2f;
constexpr int RampageTurns = 2;
constexpr float AllyDeathDamageIncrease = 0.08f;
constexpr int DoTReboundsPerFight = 2;
constexpr float DoTReboundRatio = 0.4f;
constexpr float EliteMarkAmp = 0.08f;
constexpr int EliteMarkTurns = 2;

// Takes one use if there is one and tells whether it did. A count of zero or less is left as it
// is, so callers can chain several counters and stop at the first that pays.
bool TrySpend(int& uses) {
    if (uses < 1)
        return false;
    --uses;
    return true;
}

// Gives null for an empty slot and for a slot that holds another type of skill.
const SkillData* PassiveIn(const SkillSlot& slot) {
    return slot && slot->Data->Type == SkillType::Passive ? slot->Data : nullptr;
}

/// The first passive that has a mechanic, or else the one in the first slot.
const SkillData* OwnPassiveIn(const CharacterSkillSlots& slots) {
    for (const SkillSlot& slot : slots.PassiveSkills)
        if (const SkillData* const passive = PassiveIn(slot); passive && passive->PassiveMechanicKey != None)
            return passive;
    // The slots must not be empty here, since front() has no meaning on an empty list. The result
    // may still be null.
    return PassiveIn(slots.PassiveSkills.front());
}

bool HasPassiveMechanic(const CharacterSkillSlots& slots, CompanionPassiveMechanicKey key) {
    return std::ranges::any_of(slots.PassiveSkills, [key](const SkillSlot& slot) {
        const SkillData* const passive = PassiveIn(slot);
        return passive && passive->PassiveMechanicKey == key;
    });
}

// Adds up what the effects would still deal. Two turns of 30 and three turns of 10 give 60 + 30 =
// 90; a negative turn count adds nothing.
float RemainingDamageOverTime(const CombatUnit& unit) {
    float sum = 0;
    for (const DoTEffect& effect : unit.DoTEffects)
        sum += effect.DamagePerTurn * static_cast<float>(std::max(effect.TurnsLeft, 0));
    return sum;
}

/// The first effect that has a source, or else the last.
const DoTEffect& LeadingEffect(const std::vector<DoTEffect>& effects) {
    // The search stops before the last element, so a failed search yields that last element rather
    // than end(). The list must hold at least one effect.
    return *std::find_if(effects.begin(), effects.end() - 1, [](const DoTEffect& effect) { return effect.Source; });
}

} // namespace

bool CombatManager::FormationHasPassiveMechanic(CompanionPassiveMechanicKey key) const {
    const SkillManager& skills = SkillManager::Get();
    // Index 0 is the player's own character, whose slots do not count here. The index into the
    // units is also the index into the skill slots, so both must keep the same order. A dead
    // companion's passive stops working.
    for (int charIndex = 1; charIndex < std::ssize(_playerUnits); ++charIndex)
        if (_playerUnits[charIndex]->IsAlive() && HasPassiveMechanic(skills.GetSlots(charIndex), key))
            return true;
    return false;
}

void CombatManager::InitUnitBattlePassives(CombatUnit& unit, int charIndex) {
    const CharacterSkillSlots& slots = SkillManager::Get().GetSlots(charIndex);
    // Has to be set for this unit before the fight asks about its passives; it is null if the unit
    // has none.
    unit.InnatePassiveSkill = OwnPassiveIn(slots);
    // Both variants give the same single charge. The difference shows in
    // TryConsumePlayerDeathWard, where one of them adds a shield.
    if (unit.HasOwnPassive(DeathWard_Self) || unit.HasOwnPassive(DeathWard_Self_ShieldFollowup))
        unit.DeathWardSelfUsesLeft = 1;
    // Seeds the count for the first active skill. ApplyBloodPact adds the count for other skills
    // on their first use.
    if (const SkillSlot& active = slots.ActiveSkills.front(); active && active->Data->BloodPactMaxUsesPerBattle > 0)
        unit.BloodPactUsesLeftBySkillId[active->Data->Id] = active->Data->BloodPactMaxUsesPerBattle;
}

// Needs the complete player list, because four of the flags depend on what the formation holds. A
// flag says that the unit has its one use left; most methods that spend it ask again whether the
// passive is still held.
void CombatManager::ApplyCompanionBattleStartState(CombatUnit& unit) const {
    unit.CleanseOnHealIfLowPending = FormationHasPassiveMechanic(CleanseOnHealIfLow);
    unit.ShieldFromMaxManaThresholdPending = FormationHasPassiveMechanic(ShieldFromMaxMana_OnThreshold);
    unit.FirstSingleHitMitigatePending = FormationHasPassiveMechanic(FirstSingleHitMitigate_PerAlly);
    unit.ShieldOnHpThreshold20Pending = FormationHasPassiveMechanic(ShieldOnHpThreshold_PerAlly);
    unit.ReviveOncePending = unit.HasOwnPassive(ReviveOnce_Self);
}

void CombatManager::ArmFormationPassives() {
    // The charges are set, not added to, so arming again refills them instead of piling them up.
    _deathWardPartyOnceRemaining = FormationHasPassiveMechanic(DeathWard_PartyOnce) ? 1 : 0;
    _chaosSplashRemaining = FormationHasPassiveMechanic(ChaosKillSplash) ? 1 : 0;
    _dotReboundCharges = FormationHasPassiveMechanic(DoTReboundOnDoTKill) ? DoTReboundsPerFight : 0;
    ApplyFormationAccuracyDebuffToEnemies();
    ApplyFormationPerAllyDeathWardCharges();
    ApplyShieldOnCombatStartFromFormation();
}

void CombatManager::ApplyFormationAccuracyDebuffToEnemies() {
    const float change = SkillManager::Get().GetFormationEnemyAccuracyPercentSum();
    // The sum is a fraction: -0.1 turns an accuracy of 0.9 into 0.81. It multiplies the current
    // value, so a second call on the same enemies would lower it again. A sum of zero or more
    // changes nothing.
    if (change < 0)
        for (const auto& enemy : _enemyUnits)
            enemy->Accuracy *= 1 + change;
}

void CombatManager::ApplyFormationPerAllyDeathWardCharges() {
    if (FormationHasPassiveMechanic(DeathWard_PerAlly))
        for (const auto& ally : _playerUnits)
            ally->DeathWardPerAllyUsesLeft = 1;
}

void CombatManager::ApplyShieldOnCombatStartFromFormation() {
    if (FormationHasPassiveMechanic(ShieldOnCombatStart_Party))
        for (CombatUnit* const ally : LivingUnits(_playerUnits))
            OpeningShield.Give(*ally, ally->MaxHP);
}

// Returns the damage to deal, 84 for a hit of 100. The flag is cleared only after every test has
// passed, so a hit without damage, or one while no living companion holds the passive, does not
// use it up.
float CombatManager::TryMitigateFirstSingleHit(CombatUnit& target, float damage) const {
    if (!target.IsPlayerSide || !target.FirstSingleHitMitigatePending || damage <= 0 ||
        !FormationHasPassiveMechanic(FirstSingleHitMitigate_PerAlly))
        return damage;
    target.FirstSingleHitMitigatePending = false;
    return damage * FirstSingleHitFactor;
}

// Tells whether a ward was spent to stop a death. At most one charge goes per call, in this order:
// the unit's charge from the formation, its own, then the one shared by the party. The shared
// charge is thus kept for units that have nothing else.
bool CombatManager::TryConsumePlayerDeathWard(CombatUnit& target) {
    if (!target.IsPlayerSide)
        return false;
    if (TrySpend(target.DeathWardPerAllyUsesLeft))
        return true;
    if (!TrySpend(target.DeathWardSelfUsesLeft))
        return TrySpend(_deathWardPartyOnceRemaining);
    // Reached only when the unit's own charge paid. A unit with 1000 maximum health gets 200 for
    // two turns.
    if (target.HasOwnPassive(DeathWard_Self_ShieldFollowup))
        WardShield.Give(target, target.MaxHP);
    return true;
}

bool CombatManager::TryReviveOnceSelf(CombatUnit& unit) {
    if (!unit.IsPlayerSide || !unit.ReviveOncePending || !unit.HasOwnPassive(ReviveOnce_Self))
        return false;
    // Cleared before the health is restored, so this unit cannot rise a second time on the same
    // flag.
    unit.ReviveOncePending = false;
    // With 1000 maximum health the unit comes back with 420.
    unit.CurrentHP = RevivalHealthRatio * unit.MaxHP;
    for (int i = 0; i < RevivalCleanses; ++i)
        TryStripOneNegativeTempBuff(unit);
    ExtendTo(unit.ReviveOnceBonusDrTurnsLeft, RevivalReductionTurns);
    PublishEffect(unit, &unit, "涅槃");
    return true;
}

void CombatManager::TryCompanionHpCrossingShields(CombatUnit& unit, float hpBefore, float hpAfter) const {
    if (!unit.IsPlayerSide || unit.MaxHP <= 0)
        return;
    const auto triggers = [&](CompanionPassiveMechanicKey key, float threshold, bool& pending) {
        // Fires on the way down only: the health must have been at or above the threshold and now
        // be below it. With 1000 maximum health, a fall from 400 to 300 crosses 0.35 but not 0.2,
        // while a fall from 400 to 100 crosses both and can give both shields.
        const bool fellBelow = hpBefore / unit.MaxHP >= threshold && hpAfter / unit.MaxHP < threshold;
        // The exchange stands last, so the flag is used up only if the other two conditions hold.
        return fellBelow && FormationHasPassiveMechanic(key) && std::exchange(pending, false);
    };
    if (triggers(ShieldFromMaxMana_OnThreshold, ManaShieldThreshold, unit.ShieldFromMaxManaThresholdPending))
        ManaShield.Give(unit, unit.MaxMP);
    if (triggers(ShieldOnHpThreshold_PerAlly, LowHealthShieldThreshold, unit.ShieldOnHpThreshold20Pending))
        LowHealthShield.Give(unit, unit.MaxHP);
}

void CombatManager::TryCleanseOnHealIfLow(CombatUnit& unit) const {
    // The health is read as it stands at the call, so it matters whether the caller asks before or
    // after healing. The flag is again tested last and cleared only when the rest holds.
    if (unit.HealthFraction() < CleanseThreshold && FormationHasPassiveMechanic(CleanseOnHealIfLow) &&
        std::exchange(unit.CleanseOnHealIfLowPending, false))
        TryStripOneNegativeTempBuff(unit);
}

void CombatManager::TryCompanionEliteMarkFirstAttack(const CombatUnit& actor, const TargetList& enemyTargets,
                                                     const SkillData& data) const {
    // Skills that do not attack leave the mark unused for a later one.
    if (!actor.IsPlayerSide || !IsAttackMechanic(data.Mechanic) || !FormationHasPassiveMechanic(EliteMark_FirstSkill))
        return;
    for (CombatUnit* const target : enemyTargets) {
        // The consumed flag sits on the target, so each one can be marked once, whichever player
        // unit attacks it.
        if (!target->IsAlive() || !TargetIsBossOrEliteForDamage(*target) || target->CompanionEliteMarkConsumed)
            continue;
        target->CompanionEliteMarkConsumed = true;
        // Taking the maximum keeps a stronger amplification that is already there, and the two do
        // not add up.
        target->CompanionIncomingDamageAmp = std::max(target->CompanionIncomingDamageAmp, EliteMarkAmp);
        ExtendTo(target->CompanionIncomingDamageAmpTurns, EliteMarkTurns);
    }
}

void CombatManager::ApplyTrueDamageRiderBonus(const CombatUnit& attacker, CombatUnit& target, float refDmg) {
    if (!attacker.HasOwnPassive(TrueDamageRider_OnSelfDamage))
        return;
    // The rider is 35 percent of the reference damage, so 200 gives 70 before the target's own
    // damage multiplier is applied.
    const float damage =
        DamageCalculator::ApplyDefenderDamageTakenMultiplier(refDmg * TrueDamageRiderRatio, target, DamageType::True);
    DealTrueDamage(attacker, target, damage, "天道附伤");
}

void CombatManager::TryChaosKillSplash(CombatUnit& killer, float lastDmg) {
    // The charge is armed for the formation, but the killer must have the passive itself to use
    // it.
    if (_chaosSplashRemaining < 1 || !killer.HasOwnPassive(ChaosKillSplash))
        return;
    CombatUnit* const target = PickLivingEnemy();
    // After the last enemy has fallen there is nothing to hit, and the charge stays.
    if (!target)
        return;
    const DamageResult splash =
        DamageCalculator::CalculateDirect(lastDmg * ChaosSplashRatio, *target, DamageType::True);
    ApplyDamage(&killer, *target, splash, "混沌溅射", false);
    // Spent only now, so a splash that kills splashes on.
    --_chaosSplashRemaining;
}

void CombatManager::TryRampageOnKill(CombatUnit& killer) {
    if (killer.IsAlive() && killer.HasOwnPassive(RampageOnKill_Self) &&
        !std::exchange(killer.RampageOnKillConsumed, true))
        ExtendTo(killer.RampagePhysicalCritBonusTurns, RampageTurns);
}

void CombatManager::ApplyPartyDamageOnAllyDeathBuffs() {
    if (FormationHasPassiveMechanic(PartyDamageOnAllyDeath))
        for (CombatUnit* const survivor : LivingUnits(_playerUnits))
            survivor->DamageModifiers.TotalDamageIncrease += AllyDeathDamageIncrease;
}

void CombatManager::TryDoTReboundOnDotKill(CombatUnit& killedEnemy) {
    const float remaining = RemainingDamageOverTime(killedEnemy);
    // Damage left over also proves that the effect list is not empty, which LeadingEffect relies
    // on below.
    if (remaining <= 0 || _dotReboundCharges < 1 || !FormationHasPassiveMechanic(DoTReboundOnDoTKill))
        return;
    CombatUnit* const target = PickLivingEnemy();
    if (!target)
        return;
    // Spent before the hit lands, so whatever the hit sets off already sees the lower count.
    --_dotReboundCharges;
    const DoTEffect& effect = LeadingEffect(killedEnemy.DoTEffects);
    const DamageResult rebound =
        DamageCalculator::ComputeDoTTick(effect.Source, *target, remaining * DoTReboundRatio, effect.DamageType,
                                         effect.Element, effect.Tags, TargetIsBossOrEliteForDamage(*target));
    // An effect without a source is credited to the enemy that just died, as an attacker has to be
    // named by reference or pointer here.
    ApplyDamage(effect.Source ? effect.Source : &killedEnemy, *target, rebound, "持续伤害蔓延", false);
}

} // namespace Qavo

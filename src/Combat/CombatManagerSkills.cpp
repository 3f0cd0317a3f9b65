/*
 * Prepares a player skill for its cast and holds the formulas that a cast draws on.
 * ExecutePlayerSkill first lets ApplyBloodPact trade health for damage, then hands the resulting
 * multiplier to a SkillCast, which resolves the skill. The remaining methods cover life steal,
 * controls on the targets hit, and the multipliers for tags, elements, healing and shields. Most
 * multipliers start at 1 and add the unit's increases, so a unit without bonuses changes nothing.
 */
#include "Combat/CombatManager.h"
#include "Combat/DamageCalculator.h"
#include "Combat/SkillCast.h"

#include <algorithm>

namespace Qavo {
namespace {

constexpr float PhysicalDefenseShieldRatio = 0.8f;
constexpr int DefaultOverhealShieldTurns = 3;

} // namespace

void CombatManager::ExecutePlayerSkill(CombatUnit& actor, const SkillSlotInstance& skill, const UnitList& enemies,
                                       const UnitList& allies) {
    // The health is paid before the cast is built, so the skill resolves with the actor's reduced
    // health.
    const float multiplier = ApplyBloodPact(actor, *skill.Data, skill.GetDamageMultiplier());
    SkillCast(*this, actor, *skill.Data, multiplier, enemies, allies).Resolve();
}

// Returns the multiplier to cast with, unchanged if the skill has no pact or its uses are gone.
// With 500 health, a cost of 0.2 and a bonus of 0.3, the actor drops to 400 and a multiplier of
// 1.5 becomes 1.95.
float CombatManager::ApplyBloodPact(CombatUnit& actor, const SkillData& data, float damageMultiplier) {
    if (data.BloodPactMaxUsesPerBattle < 1 || data.BloodPactCurrentHpCostPercent <= 0)
        return damageMultiplier;
    // An existing count is kept; a skill not yet in the map starts with its full allowance. The
    // reference leads into the map, so the decrement below is stored there.
    int& usesLeft = actor.BloodPactUsesLeftBySkillId.try_emplace(data.Id, data.BloodPactMaxUsesPerBattle).first->second;
    if (usesLeft < 1)
        return damageMultiplier;
    --usesLeft;
    // The cost is a share of current health, not of the maximum, and the floor of 1 means that the
    // pact cannot kill.
    actor.CurrentHP = std::max(actor.CurrentHP - actor.CurrentHP * data.BloodPactCurrentHpCostPercent, 1.0f);
    return damageMultiplier * (1 + data.BloodPactFinalDamageBonusPercent);
}

void CombatManager::ApplySameTargetControls(CombatUnit& actor, const TargetList& hit, const SkillData& data) {
    for (CombatUnit* const target : hit) {
        // A skill without a taunt must leave the target bound to whoever taunted it before.
        if (data.TauntSameTargetsDuration > 0)
            target->TauntTarget = &actor;
        ExtendTo(target->TauntTurnsLeft, data.TauntSameTargetsDuration);
        ExtendTo(target->SkillSilenceTurnsLeft, data.SilenceSameTargetsDuration);
        ExtendTo(target->DisarmTurnsLeft, data.DisarmSameTargetsDuration);
    }
}

void CombatManager::ApplySkillLifeSteal(CombatUnit& actor, const SkillData& data, float totalRawDamageDealt) {
    if (totalRawDamageDealt <= 0 || data.SkillLifeStealRatio <= 0 || !actor.IsAlive())
        return;
    // Dealing 1000 with a ratio of 0.2 and a utility multiplier of 1.1 steals 220.
    const float stolen =
        data.SkillLifeStealRatio * totalRawDamageDealt * GetHealShieldUtilityMultiplier(actor, data.Element);
    // Must be measured before the healing, which fills this room. If 150 is missing, 220 stolen
    // splits into 150 health and 70 excess.
    const float room = actor.MaxHP - actor.CurrentHP;
    actor.RecoverHealth(stolen);
    PublishGain(actor, actor, std::min(stolen, room), data.Name + "·回复");

    const float excess = stolen - room;
    if (excess <= 0 || !data.SkillLifeStealOverhealToShield)
        return;
    const int turns = data.SkillLifeStealShieldDuration;
    actor.AddShield(excess, turns > 0 ? turns : DefaultOverhealShieldTurns);
    PublishGain(actor, actor, excess, data.Name + "·溢疗化盾");
}

// Decides which skills count as attacks, both for the elite mark and for SkillQualifiesWindGuard.
// A new mechanic that deals damage has to be added here.
bool CombatManager::IsAttackMechanic(SkillMechanic mechanic) {
    using enum SkillMechanic;
    return mechanic == Damage || mechanic == TrueDamage || mechanic == DoT || mechanic == HealAndDamage ||
           mechanic == DamageAndBuff || mechanic == DamageAndDebuff;
}

bool CombatManager::SkillQualifiesWindGuard(const SkillData& data) {
    // The target count and the tag must agree: a skill tagged Single that hits two targets does
    // not qualify.
    return data.TargetCount == 1 && HasTag(data.Tags, SpellTag::Single) && IsAttackMechanic(data.Mechanic);
}

float CombatManager::GetScalingAtk(const CombatUnit& actor, DamageType type) {
    return DamageCalculator::AttackOfType(actor, type);
}

// True damage over time scales with physical attack when it is a rider, and with magical attack when it is the skill's.
float CombatManager::GetDoTScalingAttack(const CombatUnit& actor, const SkillData& data) {
    // The two tests agree for physical and for magical damage and differ for true damage alone.
    const bool isPhysical = data.DoTUsesSeparateDamageType ? data.DoTDamageType != DamageType::Magical
                                                           : data.DamageType == DamageType::Physical;
    return isPhysical ? actor.PhysicalAttack : actor.MagicalAttack;
}

float CombatManager::GetTotalSkillMultiplier(const CombatUnit& actor) {
    return 1 + actor.DamageModifiers.SkillDamageIncrease;
}

float CombatManager::GetHealSkillMultiplier(const CombatUnit& unit) {
    // A negative increase counts as zero, so healing is not pushed below its base by this factor.
    return 1 + std::max(unit.HealSkillIncrease, 0.0f);
}

float CombatManager::GetSkillElementMultiplier(const CombatUnit& actor, FiveElement element) {
    return 1 + DamageCalculator::GetElementalDamageIncrease(actor.DamageModifiers, element);
}

float CombatManager::GetHealShieldUtilityMultiplier(const CombatUnit& actor, FiveElement element) {
    // The three factors multiply: 1.2, 1.1 and 1.05 give 1.386.
    return GetTotalSkillMultiplier(actor) * GetHealSkillMultiplier(actor) * GetSkillElementMultiplier(actor, element);
}

// The increases for the tags add up instead of multiplying. A skill increase of 0.2, with 0.1 for
// Single and 0.05 for Burst, gives 1.35. Without tags the result is 1, and even the general skill
// increase is left out.
float CombatManager::GetTagBonus(const CombatUnit& actor, SpellTag tags) {
    if (tags == SpellTag::None)
        return 1;
    float bonus = GetTotalSkillMultiplier(actor);
    for (const SpellTag tag : {SpellTag::Single, SpellTag::Burst, SpellTag::AoE, SpellTag::DoT})
        if (HasTag(tags, tag))
            bonus += DamageCalculator::GetTagDamageIncrease(actor.DamageModifiers, tag);
    return bonus;
}

float CombatManager::GetBuffPotencyMultiplier(const CombatUnit& actor, const SkillData& data) {
    // GetTagBonus would drop the general skill increase for a skill without tags, so that case
    // takes it directly.
    const float base = data.Tags == SpellTag::None ? GetTotalSkillMultiplier(actor) : GetTagBonus(actor, data.Tags);
    return base * GetSkillElementMultiplier(actor, data.Element);
}

float CombatManager::ComputeShieldAmount(const CombatUnit& actor, const CombatUnit& target, const SkillData& data,
                                         float scalingAtk, float utilityMul) {
    // A shield from defense ignores the attack and the skill's own multiplier: 100 physical and 50
    // magical defense give 80 + 50 = 130.
    const float base = data.ShieldFromCasterDefense
                           ? PhysicalDefenseShieldRatio * actor.PhysicalDefense + actor.MagicalDefense
                           : data.ShieldMultiplier * scalingAtk;
    // The health share uses the target's maximum, not the caster's. A base of 130, a ratio of 0.05
    // on 1000 health and a utility multiplier of 1.2 give 156 + 60 = 216.
    return base * utilityMul + std::max(data.ShieldMaxHpRatio, 0.0f) * target.MaxHP * utilityMul;
}

} // namespace Qavo

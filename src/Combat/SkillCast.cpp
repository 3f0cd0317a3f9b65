/*
 * Runs one use of a skill. The constructor works out the caster's multipliers, Resolve sends the
 * skill to the handler of its mechanic, and the helpers here choose targets, strike, heal, shield
 * and attach timed effects for those handlers. Shields as a side effect and the caster's death
 * immunity follow once the handler is done. The cast keeps references to the combat, the actor,
 * the skill and both unit lists, so all of them must outlive it.
 */
#include "Combat/SkillCast.h"

#include "Combat/DamageCalculator.h"
#include "Engine/Random.h"

namespace Qavo {
namespace {

// Stores the buff and applies its value in one go, so the stored entry and the applied change
// always carry the same attribute, type and value.
void AddTempBuff(CombatUnit& unit, const TempBuff& buff) {
    unit.TempBuffs.push_back(buff);
    CombatManager::ApplyTempBuffImmediate(unit, buff.Attribute, buff.ModType, buff.Value);
}

} // namespace

// These values are read from the actor once. The caster's health and crit stats are not among
// them: HitWithCasterHealth reads those at the moment of the strike.
SkillCast::SkillCast(CombatManager& combat, CombatUnit& actor, const SkillData& data, float multiplier,
                     const UnitList& enemies, const UnitList& allies)
    : _combat(combat), _actor(actor), _data(data), _enemies(enemies), _allies(allies), _multiplier(multiplier),
      _scalingAttack(CombatManager::GetScalingAtk(actor, data.DamageType)),
      _utility(CombatManager::GetHealShieldUtilityMultiplier(actor, data.Element)),
      _potency(CombatManager::GetBuffPotencyMultiplier(actor, data)),
      _tagBonus(CombatManager::GetTagBonus(actor, data.Tags)) {}

void SkillCast::Resolve() {
    RunMechanic();
    // Shield and Heal hand out shields to the allies they chose, so the caster gets no further one
    // here.
    if (_data.Mechanic != SkillMechanic::Shield && _data.Mechanic != SkillMechanic::Heal)
        GiveExtraShields(std::array{&_actor});
    GrantCasterDeathImmunity();
}

void SkillCast::RunMechanic() {
    // A mechanic without a case does nothing, and Resolve simply carries on.
    switch (_data.Mechanic) {
    case SkillMechanic::Damage: return Damage();
    case SkillMechanic::TrueDamage: return TrueDamage();
    case SkillMechanic::DoT: return DoT();
    case SkillMechanic::Shield: return Shield();
    case SkillMechanic::Heal: return Heal();
    case SkillMechanic::HealAndDamage: return HealAndDamage();
    case SkillMechanic::Taunt: return Taunt();
    case SkillMechanic::Buff: return Buff();
    case SkillMechanic::Debuff: return Debuff();
    case SkillMechanic::DamageAndBuff: return DamageAndBuff();
    case SkillMechanic::DamageAndDebuff: return DamageAndDebuff();
    case SkillMechanic::DamageShare: return DamageShare();
    case SkillMechanic::Thorns: return Thorns();
    case SkillMechanic::Revive: return Revive();
    case SkillMechanic::DeathImmune: return DeathImmune();
    case SkillMechanic::Untargetable: return Untargetable();
    case SkillMechanic::SkillSilence: return SkillSilence();
    case SkillMechanic::Disarm: return Disarm();
    case SkillMechanic::SelfDestruct: return SelfDestruct();
    }
}

TargetList SkillCast::EnemyTargets() const {
    // The choice is random, so a second call may give other units. A handler that needs its
    // targets again keeps the list.
    return CombatManager::SelectTargets(_enemies, _data.TargetCount, TargetPriority::Random);
}

TargetList SkillCast::MarkedEnemyTargets() const {
    TargetList targets = EnemyTargets();
    // Marking comes before the list is handed out, and so before the first strike of the cast.
    _combat.TryCompanionEliteMarkFirstAttack(_actor, targets, _data);
    return targets;
}

TargetList SkillCast::AlliesBy(TargetPriority priority) const {
    // A skill for the caster alone ignores both the target count and the priority.
    if (_data.TargetSide == SkillTargetSide::Self)
        return {&_actor};
    return CombatManager::SelectTargets(_allies, _data.TargetCount, priority);
}

TargetList SkillCast::ChosenAllies() const {
    return AlliesBy(_data.PickAlliesByCombinedAttack ? TargetPriority::HighestCombinedAttack
                                                     : TargetPriority::LowestHealth);
}

float SkillCast::Hit(CombatUnit& target) {
    return HitAs(target, _data.DamageType);
}

// Both ratios stay 0 unless the caller passes them, as TrueDamage does. The type is a parameter
// because TrueDamage must override the skill's own.
float SkillCast::HitAs(CombatUnit& target, DamageType type, float truePhysicalRatio, float trueMagicalRatio) {
    const Attack attack{.Type = type,
                        .Multiplier = _multiplier,
                        .Element = _data.Element,
                        .Tags = _data.Tags,
                        .TruePhysicalRatio = truePhysicalRatio,
                        .TrueMagicalRatio = trueMagicalRatio};
    return _combat.Strike(_actor, target, attack, _data.Name, CombatManager::SkillQualifiesWindGuard(_data));
}

// The amount comes from the caster's health, not from the skill's multiplier. With 2000 MaxHP, a
// ratio of 0.1 and a tag bonus of 1.2 it is 240, and a crit with CritDamage 1.5 makes it 360. The
// crit is rolled anew for each target, and the damage is magical whatever type the skill names.
float SkillCast::HitWithCasterHealth(CombatUnit& target) {
    float damage = _actor.MaxHP * _data.DamageEachTargetFromCasterMaxHpRatio * _tagBonus;
    if (Random::Value() < _actor.CritRate)
        damage *= _actor.CritDamage;
    return HitDirectly(target, damage, DamageType::Magical);
}

// Goes around Strike. The calculator is not given the caster, so crits and bonuses of the caster
// must already be in the amount.
float SkillCast::HitDirectly(CombatUnit& target, float damage, DamageType type) {
    const DamageResult result = DamageCalculator::CalculateDirect(damage, target, type);
    _combat.ApplyDamage(&_actor, target, result, _data.Name, CombatManager::SkillQualifiesWindGuard(_data));
    return result.FinalDamage;
}

// Called once after the last strike, because life steal works on the sum over all targets.
void SkillCast::FinishAttack(const TargetList& targets, float damageDealt) {
    CombatManager::ApplySameTargetControls(_actor, targets, _data);
    CombatManager::ApplySkillLifeSteal(_actor, _data, damageDealt);
}

void SkillCast::AddDamageOverTime(CombatUnit& target, DamageType defaultType) {
    // The damage per turn is worked out now and stored as a number: a scaling attack of 200 with a
    // DoTMultiplier of 0.3 stores 60. Each call appends an entry and leaves earlier ones alone.
    // The entry points back at the caster, who must therefore outlive it.
    target.DoTEffects.push_back({
        .SourceName = _data.Name,
        .DamagePerTurn = CombatManager::GetDoTScalingAttack(_actor, _data) * _data.DoTMultiplier,
        .TurnsLeft = _data.DoTDuration,
        .DamageType = _data.DoTUsesSeparateDamageType ? _data.DoTDamageType : defaultType,
        .Source = &_actor,
        .Element = _data.Element,
        .Tags = _data.Tags,
    });
}

// Potency scales the value, not the duration: 1.5 with a BuffValue of 20 changes the stat by 30.
void SkillCast::ChangeFirstStat(CombatUnit& target, float potency) const {
    AddTempBuff(target,
                {_data.Name, _data.BuffAttribute, _data.BuffModType, potency * _data.BuffValue, _data.BuffDuration});
}

void SkillCast::ChangeBothStats(CombatUnit& target, float potency) const {
    ChangeFirstStat(target, potency);
    if (!_data.HasSecondBuff)
        return;
    // A second duration of 0 means that both changes last equally long.
    const int turns = _data.SecondBuffDuration > 0 ? _data.SecondBuffDuration : _data.BuffDuration;
    AddTempBuff(target, {_data.Name, _data.SecondBuffAttribute, _data.SecondBuffModType,
                         potency * _data.SecondBuffValue, turns});
}

void SkillCast::HealBy(CombatUnit& target, float amount) const {
    // Only the missing health is filled: at 900 of 1000, a heal of 250 gains 100, and 100 is what
    // gets published.
    const float gain = std::min(amount, target.MaxHP - target.CurrentHP);
    target.CurrentHP += gain;
    CombatManager::PublishGain(target, _actor, gain, _data.Name);
    // Comes after the gain, so the check sees the health as healed.
    _combat.TryCleanseOnHealIfLow(target);
}

void SkillCast::GiveShield(CombatUnit& target, std::string_view label) const {
    const float amount = CombatManager::ComputeShieldAmount(_actor, target, _data, _scalingAttack, _utility);
    target.AddShield(amount, _data.ShieldDuration);
    CombatManager::PublishGain(target, _actor, amount, label);
}

void SkillCast::GiveExtraShields(std::span<CombatUnit* const> targets) const {
    // One of the three sources is enough. Without this test a skill that has no shield would still
    // publish a gain.
    if (_data.ShieldMultiplier > 0 || _data.ShieldMaxHpRatio > 0 || _data.ShieldFromCasterDefense)
        for (CombatUnit* const target : targets)
            GiveShield(*target, _data.Name + "(盾)");
}

// Only for skills learned from books: the companions' need no realm.
void SkillCast::GrantCasterDeathImmunity() {
    const bool isPlainAttack = _data.Mechanic == SkillMechanic::Damage || _data.Mechanic == SkillMechanic::TrueDamage;
    // An EffectDuration below 1 means that the attack grants no immunity.
    if (!isPlainAttack || _data.RequiredRealmIndex < 1 || _data.EffectDuration < 1)
        return;
    _actor.DeathImmuneTurns = _data.EffectDuration;
    CombatManager::PublishEffect(_actor, &_actor, "免死");
}

void SkillCast::Announce(const CombatUnit& target) const {
    CombatManager::PublishEffect(target, &_actor, _data.Name);
}

} // namespace Qavo

/*
 * Takes a hit from its calculation to its last consequence. ApplyDamage passes it through
 * mitigation, the shield and two kinds of sharing, in that order; Wound takes the rest from health
 * and settles death, escape and kill rewards. Reflection and thorns go through TakeHealth, which
 * runs none of these stages, so one reflection cannot set off another. KillUnitIgnoringDeathWards
 * and ReviveUnit also keep the turn queue in step with who lives.
 */
#include "Combat/CombatManager.h"
#include "Combat/DamageCalculator.h"
#include "Combat/DamageDisplayArgs.h"
#include "Core/EventCenter.h"
#include "Engine/Numbers.h"

#include <algorithm>

namespace Qavo {
namespace {

void Display(const CombatUnit* attacker, const CombatUnit& target, const DamageResult& result, std::string_view label,
             bool shieldAbsorbed = false) {
    EventCenter::Publish(Events::CombatDamageDisplay, {attacker, &target, result, std::string(label), shieldAbsorbed});
}

} // namespace

float CombatManager::Strike(CombatUnit& attacker, CombatUnit& target, const Attack& attack, std::string_view skillName,
                            bool firstSingleTargetMitigationSkill) {
    const DamageResult result =
        DamageCalculator::Calculate(attacker, target, attack, TargetIsBossOrEliteForDamage(target));
    ApplyDamage(&attacker, target, result, skillName, firstSingleTargetMitigationSkill);
    return result.FinalDamage;
}

void CombatManager::ApplyDamage(CombatUnit* attacker, CombatUnit& target, const DamageResult& result,
                                std::string_view skillName, bool firstSingleTargetMitigationSkill) {
    // Listeners get the damage as calculated; what shields and shares leave of it goes out later
    // through Display.
    EventCenter::Publish(Events::CombatDamageDealt, result);
    if (result.IsDodged)
        return Display(attacker, target, result, skillName);

    const float hpBefore = target.CurrentHP;
    const float incoming =
        firstSingleTargetMitigationSkill ? TryMitigateFirstSingleHit(target, result.FinalDamage) : result.FinalDamage;

    // Read first: a shield that breaks loses its ratio, but still reflects the hit that broke it.
    const float reflectRatio = target.ShieldReflectRatio;
    float damage = target.AbsorbDamage(incoming);
    const bool shieldAbsorbed = damage < incoming;
    // Reflection counts the whole incoming hit: at a ratio of 0.2, a hit of 100 returns 20 even if
    // the shield took only 30. A hit from the target's own side returns nothing.
    if (attacker && reflectRatio > 0 && incoming > 0 && attacker->IsAlive() &&
        attacker->IsPlayerSide != target.IsPlayerSide)
        DealTrueDamage(target, *attacker, reflectRatio * incoming, "护盾反弹");

    // The party shares only what the absorber left. Of 100, an absorber at 0.5 takes 50, a party
    // at 0.4 takes 20 of the rest, and the target loses 30.
    damage -= ShareWithAbsorber(attacker, target, damage, result.DamageType);
    damage -= ShareWithParty(target, damage);

    DamageResult landed = result;
    landed.FinalDamage = damage;
    Display(attacker, target, landed, skillName, shieldAbsorbed);
    Wound(attacker, target, damage, hpBefore, skillName);

    if (!attacker || damage <= 0)
        return;
    // The reflection above may have killed the attacker, who is off the turn queue by then and
    // must not regain health here.
    if (attacker->IsAlive())
        attacker->RecoverHealth(damage * attacker->LifeSteal);
    // Thorns count the damage that landed, after shield and shares, where reflection counts the
    // incoming hit.
    if (target.ThornsDamageRatio > 0 && target.ThornsTurns > 0)
        DealTrueDamage(target, *attacker, damage * target.ThornsDamageRatio, "反伤");
}

void CombatManager::DealTrueDamage(const CombatUnit& from, CombatUnit& to, float damage, std::string_view label) {
    TakeHealth(to, damage);
    PublishDamage(to, &from, damage, DamageType::True, label);
}

float CombatManager::ShareWithAbsorber(const CombatUnit* attacker, const CombatUnit& target, float damage,
                                       DamageType type) {
    CombatUnit* const absorber = target.DirectedShareAbsorber;
    if (!absorber || damage <= 0 || target.DirectedShareTurns < 1 || !absorber->IsAlive())
        return 0;
    const float share = damage * Clamp01(target.DirectedShareRatio);
    const float pastShield = absorber->AbsorbDamage(share);
    TakeHealth(*absorber, pastShield);
    PublishDamage(*absorber, attacker, pastShield, type, "分摊");
    // The target is spared the whole share, whatever the absorber's own shield stops: of a share
    // of 50 with 20 absorbed, the absorber loses 30 and the target is still relieved of 50.
    return share;
}

float CombatManager::ShareWithParty(const CombatUnit& target, float damage) {
    if (!target.HasDamageShare || damage <= 0 || target.DamageShareTurns < 1)
        return 0;
    TargetList others = LivingUnits(AlliesOf(target));
    // The target must not be among those who relieve it; when it stands alone, it bears everything
    // itself.
    std::erase(others, &target);
    if (others.empty())
        return 0;
    const float share = damage * target.DamageShareRatio;
    // Each takes an equal part past its shield, so 20 among four is 5 each. The list is a local
    // one, so a death on the way does not change the divisor.
    for (CombatUnit* const other : others)
        TakeHealth(*other, share / static_cast<float>(others.size()));
    return share;
}

void CombatManager::Wound(CombatUnit* attacker, CombatUnit& target, float damage, float hpBefore,
                          std::string_view skillName) {
    target.CurrentHP -= damage;
    if (!target.IsAlive())
        TryEscapeDeath(attacker, target);
    // Asked again, because the escape may have brought the target back above zero.
    if (!target.IsAlive())
        return ResolveKill(attacker, target, damage, skillName);
    // A hit that was absorbed or shared away entirely sets off no passives.
    if (damage <= 0)
        return;
    if (target.IsPlayerSide)
        TryCompanionHpCrossingShields(target, hpBefore, target.CurrentHP);
    else if (attacker && attacker->IsPlayerSide)
        ApplyTrueDamageRiderBonus(*attacker, target, damage);
}

void CombatManager::TryEscapeDeath(const CombatUnit* attacker, CombatUnit& target) {
    const bool isImmune = target.DeathImmuneTurns > 0;
    // Immunity is tested first, so a death ward is not spent while it lasts.
    if (isImmune || TryConsumePlayerDeathWard(target)) {
        target.CurrentHP = 1;
        PublishEffect(target, attacker, isImmune ? "免死" : "名刀");
    } else {
        TryReviveOnceSelf(target);
    }
}

void CombatManager::ResolveKill(CombatUnit* attacker, CombatUnit& target, float damage, std::string_view skillName) {
    // Comes before the passives below, so that they find the unit dead and out of the queue.
    KillUnitIgnoringDeathWards(target);
    if (target.IsPlayerSide)
        return ApplyPartyDamageOnAllyDeathBuffs();
    if (!attacker)
        return;
    if (attacker->IsPlayerSide) {
        // The splash needs a kill by a named skill; the rampage follows any kill by the player's
        // side.
        if (!skillName.empty())
            TryChaosKillSplash(*attacker, damage);
        TryRampageOnKill(*attacker);
    }
    // A reflecting shield may have killed the attacker before its own blow killed the target.
    if (attacker->IsAlive()) {
        attacker->RecoverHealth(attacker->HPOnKill);
        attacker->RecoverMana(attacker->MPOnKill);
    }
}

void CombatManager::TakeHealth(CombatUnit& unit, float amount) {
    unit.CurrentHP -= amount;
    if (!unit.IsAlive())
        KillUnitIgnoringDeathWards(unit);
}

void CombatManager::KillUnitIgnoringDeathWards(CombatUnit& unit) {
    // Drops the overkill: 20 health less 50 would otherwise stay at -30.
    unit.CurrentHP = 0;
    _turnQueue.RemoveUnit(unit);
}

void CombatManager::ReviveUnit(CombatUnit& unit, float health) {
    // Health is set as given, with no cap at the maximum, and the unit must rejoin the queue that
    // its death removed it from.
    unit.CurrentHP = health;
    _turnQueue.AddUnit(unit);
}

void CombatManager::PublishDamage(const CombatUnit& target, const CombatUnit* attacker, float damage, DamageType type,
                                  std::string_view label) {
    Display(attacker, target, {.FinalDamage = damage, .DamageType = type}, label);
}

// A heal takes a unit that was revived above its maximum down to it, which must not read as a blow.
void CombatManager::PublishGain(const CombatUnit& target, const CombatUnit& giver, float amount,
                                std::string_view label) {
    // A gain travels as negative damage: 30 is sent as -30, while an amount of -5 is sent as 0.
    Display(&giver, target, {.FinalDamage = amount > 0 ? -amount : 0}, label);
}

void CombatManager::PublishEffect(const CombatUnit& target, const CombatUnit* attacker, std::string_view skillName) {
    Display(attacker, target, {}, skillName);
}

} // namespace Qavo

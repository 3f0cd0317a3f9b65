/*
 * Runs the fight turn by turn as a coroutine. BattleLoop asks PrepareTurn for the living units,
 * fastest first, and gives each a go through ExecuteTurn until one side is dead or the turn limit
 * is passed. Within a go, ExecuteTurnCore applies damage over time, lets Act choose one action and
 * then lowers the cooldowns. The Find methods choose what is ready and affordable, while the
 * methods that use it pay the mana and set the cooldown.
 */
#include "Combat/CombatManager.h"
#include "Combat/DamageCalculator.h"
#include "Core/EventCenter.h"
#include "Engine/Numbers.h"

#include <algorithm>

namespace Qavo {
namespace {

constexpr float OpeningSeconds = 0.3f;
constexpr float EmptyTurnActionDelay = 0.5f;

template <class Skill, class Test>
Skill* FindFirst(std::vector<Skill>& skills, const Test& isUsable) {
    // The first match wins, so the order of the slots is their priority. The pointer leads into
    // the vector and holds only until that is resized.
    const auto found = std::ranges::find_if(skills, isUsable);
    return found == skills.end() ? nullptr : &*found;
}

bool CanPay(const CombatUnit& actor, float manaCost) {
    return actor.CurrentMP >= actor.GetEffectiveManaCost(manaCost);
}

int SpellCooldown(const CombatUnit& caster, const SpellData& spell) {
    if (spell.CooldownTurns < 1)
        return 0;
    const float factor = 1 - std::min(caster.CooldownReduction, CombatUnit::MaxCostReduction);
    // Four turns at an applied reduction of 0.25 become three. The reduction is capped, and a
    // spell that has a cooldown keeps at least one turn.
    return std::max(1, RoundToInt(factor * static_cast<float>(spell.CooldownTurns)));
}

} // namespace

Routine CombatManager::BattleLoop() {
    co_await Seconds(OpeningSeconds);
    while (_currentState == BattleState::InProgress) {
        EventCenter::Publish(Events::CombatTurnChanged, ++_turnCount);
        // The counter has already gone up, so the turn numbered MaxTurns is still played in full.
        // Running out of turns counts as a defeat.
        if (_turnCount > MaxTurns)
            co_return EndBattle(BattleState::Defeat);

        const TargetList actors = PrepareTurn();
        // The actors share the turn's delay: 1.2 seconds among four gives 0.3 each, so a turn's
        // pauses do not grow with the number of units.
        const float actionDelay =
            actors.empty() ? EmptyTurnActionDelay : _turnDelay / static_cast<float>(actors.size());
        for (CombatUnit* const actor : actors) {
            // The list was made at the start of the turn, and a unit may have died since through
            // someone else's action.
            if (!actor->IsAlive())
                continue;
            co_await ExecuteTurn(actor);
            co_await Seconds(actionDelay);
            // The enemies are checked first, so if both sides fall in the same action, the player
            // wins.
            if (!AnyAlive(_enemyUnits))
                co_return EndBattle(BattleState::Victory);
            if (!AnyAlive(_playerUnits))
                co_return EndBattle(BattleState::Defeat);
        }
    }
}

TargetList CombatManager::PrepareTurn() {
    TargetList actors = LivingUnitsOfBothSides();
    for (CombatUnit* const unit : actors) {
        // Recovery comes once per turn, before anyone acts. The order is then fixed, so a change
        // of speed during the turn takes effect in the next one.
        unit->RecoverMana(unit->MPRegenPerTurn);
        unit->RecoverHealth(unit->HPRegenPerTurn);
    }
    SortFastestFirst(actors);
    return actors;
}

Routine CombatManager::ExecuteTurn(CombatUnit* actor) {
    if (ExecuteTurnCore(*actor) == ActionEnd::NextFrame)
        co_await NextFrame();
    // Sustained effects tick after the action, so they still hold while the unit acts. A unit that
    // died during its own go is left out.
    if (actor->IsAlive())
        actor->TickSustainedEffectsAfterAction();
}

CombatManager::ActionEnd CombatManager::ExecuteTurnCore(CombatUnit& actor) {
    // Comes before the action, so a unit can die here and lose its go, together with the cooldown
    // ticks below.
    SufferDamageOverTime(actor);
    if (!actor.IsAlive())
        return ActionEnd::AtOnce;
    const ActionEnd end = Act(actor);
    // The cooldowns fall even if the unit could not attack. A spell cast in this go loses its
    // first turn at once: a cooldown of 3 stands at 2 afterwards, and the spell is ready again
    // three turns after the cast.
    TickBossSkillCooldowns(actor);
    TickPlayerSkillCooldowns(actor);
    TickSpellCooldowns(actor);
    return end;
}

void CombatManager::SufferDamageOverTime(CombatUnit& actor) {
    // The effects come back as one sum, which is then taken and shown as a single hit of true
    // damage.
    const float damage = actor.TickEffects(TargetIsBossOrEliteForDamage(actor));
    if (damage <= 0)
        return;
    // Needed for the shields below, which compare the health before and after the hit.
    const float hpBefore = actor.CurrentHP;
    TakeHealth(actor, damage);
    PublishDamage(actor, nullptr, damage, DamageType::True, "持续伤害");
    // A survivor may get a shield for falling below a threshold. A dead player unit strengthens
    // the rest of the party, and a dead enemy may pass its leftover effects on.
    if (actor.IsAlive())
        TryCompanionHpCrossingShields(actor, hpBefore, actor.CurrentHP);
    else if (actor.IsPlayerSide)
        ApplyPartyDamageOnAllyDeathBuffs();
    else
        TryDoTReboundOnDotKill(actor);
}

// Takes the first option that applies: boss skill, player skill, spell, normal attack. The result
// tells ExecuteTurn whether to wait a frame, which it does after spells and normal attacks but not
// after skills.
CombatManager::ActionEnd CombatManager::Act(CombatUnit& actor) {
    // A taunted enemy is held to normal attacks. Taunted player units keep their choice, and the
    // taunt steers their spells and normal attacks through GetTauntedOrDefault.
    if (!actor.IsPlayerSide && actor.Taunter()) {
        MakeNormalAttack(actor);
        return ActionEnd::NextFrame;
    }
    const bool isSilenced = actor.SkillSilenceTurnsLeft > 0;
    if (BossSkillInstance* const skill = isSilenced ? nullptr : FindReadyBossSkill(actor)) {
        UseBossSkill(actor, *skill);
        return ActionEnd::AtOnce;
    }
    if (SkillSlotInstance* const slot = isSilenced ? nullptr : FindReadyPlayerSkill(actor)) {
        UsePlayerSkill(actor, *slot);
        return ActionEnd::AtOnce;
    }
    // Silence does not reach an enemy's spells.
    if (SpellInstance* const spell = isSilenced && actor.IsPlayerSide ? nullptr : FindAvailableSpell(actor))
        CastSpell(actor, *spell);
    else
        MakeNormalAttack(actor);
    return ActionEnd::NextFrame;
}

void CombatManager::UseBossSkill(CombatUnit& actor, BossSkillInstance& skill) {
    const BossSkillData& data = *skill.Data;
    const Attack attack{.Type = data.DamageType, .Multiplier = data.DamageMultiplier, .Element = actor.Element};
    for (CombatUnit* const target : SelectBossSkillTargets(OpponentsOf(actor), data.TargetCount))
        Strike(actor, *target, attack, data.Name, data.TargetCount == 1);
    skill.Use();
}

void CombatManager::UsePlayerSkill(CombatUnit& actor, SkillSlotInstance& slot) {
    // FindReadyPlayerSkill has already compared this effective cost with the mana at hand, so call
    // this with a slot it returned.
    actor.CurrentMP -= actor.GetEffectiveManaCost(slot.Data->ManaCost);
    ExecutePlayerSkill(actor, slot, OpponentsOf(actor), AlliesOf(actor));
    // The cooldown starts after the skill has resolved and takes the actor's reduction into
    // account.
    slot.Use(actor.CooldownReduction);
}

void CombatManager::CastSpell(CombatUnit& actor, SpellInstance& spell) {
    const SpellData& data = *spell.Data;
    actor.CurrentMP -= actor.GetEffectiveManaCost(data.ManaCost);
    spell.CurrentCooldown = SpellCooldown(actor, data);
    const Attack attack{
        .Type = data.DamageType, .Multiplier = data.DamageMultiplier, .Element = data.Element, .Tags = data.Tags};
    // Mana and cooldown are already spent, even if no target is found.
    if (CombatUnit* const target = GetTauntedOrDefault(actor, OpponentsOf(actor)))
        Strike(actor, *target, attack, data.SpellName, true);
}

void CombatManager::MakeNormalAttack(CombatUnit& actor) {
    // A disarmed unit without a usable skill or spell does nothing in its go.
    if (actor.DisarmTurnsLeft > 0)
        return;
    const Attack attack{.Type = actor.NormalAttackDamageType,
                        .Multiplier = actor.NormalAttackMultiplier,
                        .Element = actor.Element,
                        .IsNormalAttack = true};
    if (CombatUnit* const target = GetTauntedOrDefault(actor, OpponentsOf(actor)))
        Strike(actor, *target, attack, "", false);
}

BossSkillInstance* CombatManager::FindReadyBossSkill(CombatUnit& unit) {
    return FindFirst(unit.BossSkills, &BossSkillInstance::IsReady);
}

SkillSlotInstance* CombatManager::FindReadyPlayerSkill(CombatUnit& actor) {
    return FindFirst(actor.ActiveSkillSlots, [&](const SkillSlotInstance& slot) {
        return slot.IsReady() && CanPay(actor, slot.Data->ManaCost);
    });
}

SpellInstance* CombatManager::FindAvailableSpell(CombatUnit& actor) {
    return FindFirst(actor.SpellSlots, [&](const SpellInstance& spell) {
        // A slot may hold no spell, so Data is tested before its cost is read.
        return spell.Data && spell.CurrentCooldown <= 0 && CanPay(actor, spell.Data->ManaCost);
    });
}

void CombatManager::TickBossSkillCooldowns(CombatUnit& unit) {
    for (BossSkillInstance& skill : unit.BossSkills)
        skill.TickCooldown();
}

void CombatManager::TickPlayerSkillCooldowns(CombatUnit& actor) {
    for (SkillSlotInstance& slot : actor.ActiveSkillSlots)
        slot.TickCooldown();
}

void CombatManager::TickSpellCooldowns(CombatUnit& actor) {
    for (SpellInstance& spell : actor.SpellSlots)
        if (spell.CurrentCooldown > 0)
            --spell.CurrentCooldown;
}

} // namespace Qavo

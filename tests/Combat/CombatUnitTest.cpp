/*
 * Checks how a unit in a fight absorbs damage, loses its effects, waits for its turn and is picked
 * as a target. The shield, timer and queue tests use bare CombatUnit objects with no fight
 * running. The passive and targeting tests first build a party or an arena through the fixture,
 * and the targeting ones then set unit fields by hand before asking for a choice. Sustained
 * effects are timed in calls of TickSustainedEffectsAfterAction, so a timer of 2 is still live
 * after one call and over after two.
 */
#include "Attribute/AttributeSystem.h"
#include "Combat/FormationSystem.h"
#include "Companion/CompanionManager.h"
#include "Engine/Random.h"
#include "Support/ArenaTest.h"

#include <set>

namespace Qavo {
namespace {

using testing::ElementsAre;
using CombatUnitTest = ArenaTest;

TEST_F(CombatUnitTest, OnlyALargerHitBreaksAShield) {
    CombatUnit unit{.ShieldAmount = 50, .ShieldTurnsLeft = 2, .ShieldReflectRatio = 0.5f};
    // AbsorbDamage returns the damage that gets through. A hit of 50 on a shield of 50 empties it
    // but leaves its turns and reflection in place; the later 50 on 30 lets 20 through and clears
    // all three.
    EXPECT_EQ(unit.AbsorbDamage(50), 0);
    EXPECT_EQ(std::tie(unit.ShieldAmount, unit.ShieldTurnsLeft, unit.ShieldReflectRatio), std::tuple(0, 2, 0.5f));
    // A new shield lasting 1 turn must not shorten the 2 turns already running.
    unit.AddShield(30, 1);
    EXPECT_EQ(unit.ShieldTurnsLeft, 2);
    EXPECT_EQ(unit.AbsorbDamage(50), 20);
    EXPECT_EQ(std::tie(unit.ShieldAmount, unit.ShieldTurnsLeft, unit.ShieldReflectRatio), std::tuple(0, 0, 0));
}

TEST_F(CombatUnitTest, EveryEffectEndsWithItsTimer) {
    CombatUnit other;
    // clang-format off
    CombatUnit unit{
        .ShieldAmount = 9, .ShieldTurnsLeft = 2, .ShieldReflectRatio = 1,
        .DoTEffects = {{.DamagePerTurn = 5, .TurnsLeft = 2}},
        .TauntTarget = &other, .TauntTurnsLeft = 2, .SkillSilenceTurnsLeft = 2, .DisarmTurnsLeft = 2,
        .CompanionIncomingDamageAmp = 1, .CompanionIncomingDamageAmpTurns = 2, .RampagePhysicalCritBonusTurns = 2,
        .ReviveOnceBonusDrTurnsLeft = 2, .HasDamageShare = true, .DamageShareTurns = 2,
        .DirectedShareAbsorber = &other, .DirectedShareTurns = 2, .ThornsDamageRatio = 1, .ThornsTurns = 2,
        .DeathImmuneTurns = 2, .UntargetableTurns = 2};
    // Polling is not free of calls: it runs TickEffects once each time. A damage over time of 2
    // turns would still hurt at the second poll if TickSustainedEffectsAfterAction did not run it
    // down as well.
    const auto effects = [&] {
        return std::vector<bool>{
            unit.ShieldAmount > 0, unit.ShieldReflectRatio > 0, unit.TickEffects(false) > 0,
            unit.TauntTarget != nullptr, unit.SkillSilenceTurnsLeft > 0, unit.DisarmTurnsLeft > 0,
            unit.CompanionIncomingDamageAmp > 0, unit.RampagePhysicalCritBonusTurns > 0,
            unit.ReviveOnceBonusDrTurnsLeft > 0, unit.HasDamageShare, unit.DirectedShareAbsorber != nullptr,
            unit.ThornsDamageRatio > 0, unit.DeathImmuneTurns > 0, unit.UntargetableTurns > 0};
    };
    // clang-format on
    unit.TickSustainedEffectsAfterAction();
    EXPECT_THAT(effects(), testing::Each(true));
    unit.TickSustainedEffectsAfterAction();
    EXPECT_THAT(effects(), testing::Each(false));
}

TEST_F(CombatUnitTest, ATemporaryChangeIsUndoneWhenItLapses) {
    using enum AttributeType;
    using enum ModifierType;
    // Each case starts the named field at 100 and gives its value while the buff lasts. Percent
    // multiplies attack (100 * 1.2 = 120) but is added to a rate (100 + 0.5). More maximum health
    // raises current health too, and Block is left alone by a temporary buff.
    const std::tuple<TempBuff, float CombatUnit::*, float> cases[] = {
        {{"", PhysicalAttack, Percent, 0.2f, 2}, &CombatUnit::PhysicalAttack, 120},
        {{"", Speed, Flat, -30, 2}, &CombatUnit::Speed, 70},
        {{"", CritRate, Percent, 0.5f, 2}, &CombatUnit::CritRate, 100.5f},
        {{"", MaxHP, Percent, 0.5f, 2}, &CombatUnit::CurrentHP, 150},
        {{"", Block, Flat, 30, 2}, &CombatUnit::Block, 100},
    };
    for (const auto& [buff, stat, changed] : cases) {
        // The buff is listed here by hand because ApplyTempBuffImmediate receives no duration; the
        // list entry is what lets the change be undone later.
        CombatUnit unit{.MaxHP = 100, .TempBuffs = {buff}};
        unit.*stat = 100;
        CombatManager::ApplyTempBuffImmediate(unit, buff.Attribute, buff.ModType, buff.Value);
        unit.TickSustainedEffectsAfterAction();
        EXPECT_FLOAT_EQ(unit.*stat, changed);
        unit.TickSustainedEffectsAfterAction();
        EXPECT_FLOAT_EQ(unit.*stat, 100);
        EXPECT_TRUE(unit.TempBuffs.empty());
    }
}

TEST_F(CombatUnitTest, TheQueueKeepsItsPlaceThroughDeathsAndRevivals) {
    // The third unit has no health, so Initialize leaves it out although it is passed in; it joins
    // only through AddUnit.
    CombatUnit fast{.CurrentHP = 1, .Speed = 9}, slow{.CurrentHP = 1, .Speed = 1}, fallen{.Speed = 1};
    TurnQueue queue;
    queue.Initialize({&fallen, &slow, &fast});
    EXPECT_EQ(queue.GetNextUnit(), &fast);
    // Removing a unit that has already acted shifts the others forward. The queue's place must
    // shift too, or the slow unit would lose its turn.
    queue.RemoveUnit(fast);
    queue.AddUnit(fallen);
    // Adding a unit that is already queued changes nothing, so it is listed once below.
    queue.AddUnit(fallen);
    EXPECT_EQ(queue.GetNextUnit(), &slow);
    // The fast unit goes back in ahead of the current place. The place moves along with the rest,
    // so the fallen unit is next and the slow one does not act twice.
    queue.AddUnit(fast);
    EXPECT_THAT(queue.GetAllUnits(), ElementsAre(&fast, &slow, &fallen));
    EXPECT_EQ(queue.GetNextUnit(), &fallen);
    EXPECT_EQ(queue.GetNextUnit(), &fast);
}

TEST_F(CombatUnitTest, PercentPassivesScaleAbsoluteStatsAndAddToRates) {
    // Attack +5 % and critical rate +5 % from the player; health +3 %, own dodge +3.5 % and less damage over time.
    BuildParty({.Realm = {4, 0}, .Companions = {"采药童子", "酒馆伙计", "卖炭翁"}, .Skills = {"np04", "n02", "np07"}});
    BeginFight(MakeStage(1), FightKind::Normal);
    AttributeSystem& sheet = AttributeSystem::Get();
    // A percentage multiplies attack and health but is added to the critical rate: with a rate of
    // 0.01, 5 % gives 0.06 and not 0.0105.
    EXPECT_FLOAT_EQ(Ally(0).PhysicalAttack, sheet.GetValue(AttributeType::PhysicalAttack) * 1.05f);
    EXPECT_FLOAT_EQ(Ally(0).CurrentHP, sheet.GetValue(AttributeType::MaxHP) * 1.03f);
    EXPECT_FLOAT_EQ(Ally(0).CritRate, sheet.GetValue(AttributeType::CritRate) + 0.05f);
    EXPECT_FLOAT_EQ(Ally(0).DamageModifiers.DotDamageTakenReduction, 0.07f);

    const CompanionData& waiter = *CompanionManager::Get().GetByCharIndex(2);
    EXPECT_FLOAT_EQ(Ally(2).MaxHP, waiter.GetFinalValue(AttributeType::MaxHP) * 1.03f);
    // Ally(1) serves as the yardstick, which works only while both companions have the same dodge
    // rate without this passive.
    EXPECT_FLOAT_EQ(Ally(2).DodgeRate, Ally(1).DodgeRate + 0.035f);
    EXPECT_EQ(Ally(2).NormalAttackMultiplier, 0.9f);
    EXPECT_EQ(Ally(1).NormalAttackDamageType, DamageType::Magical);
    EXPECT_EQ(Ally(0).ActiveSkillSlots.at(0).Data->Id, "n02");
    EXPECT_EQ(Ally(2).ActiveSkillSlots.at(0).Data->Id, "cb12_a");
}

TEST_F(CombatUnitTest, NormalAttacksGoToTheTaunterOrTheFrontRow) {
    Enter({}, 3);
    // The choice is random, so it is repeated 50 times and the distinct results are gathered.
    const auto targets = [] {
        std::set<CombatUnit*> seen;
        for (int i = 0; i < 50; ++i)
            seen.insert(CombatManager::GetTauntedOrDefault(Ally(0), Combat().GetEnemyUnits()));
        return seen;
    };
    Enemy(0).Row = FormationRow::Back;
    // Being untargetable does not shield a unit from normal attacks: Enemy(1) stays among the
    // expected targets.
    Enemy(1).UntargetableTurns = 1;
    EXPECT_EQ(targets(), (std::set{&Enemy(1), &Enemy(2)}));
    Ally(0).TauntTarget = &Enemy(2);
    Ally(0).TauntTurnsLeft = 1;
    EXPECT_EQ(targets(), std::set{&Enemy(2)});
    // The taunt is still running, but its taunter is dead and no longer binds. With the front row
    // gone, the back row can be reached.
    Enemy(1).CurrentHP = Enemy(2).CurrentHP = 0;
    EXPECT_EQ(targets(), std::set{&Enemy(0)});
    Enemy(0).CurrentHP = 0;
    EXPECT_EQ(FormationSystem::SelectTarget(Combat().GetEnemyUnits()), nullptr);
}

TEST_F(CombatUnitTest, SkillsPassOverTheUntargetableUntilNobodyElseIsLeft) {
    Enter({}, 4);
    const UnitList pool = Combat().GetEnemyUnits();
    Enemy(0).UntargetableTurns = 1;
    Enemy(2).CurrentHP = 500;
    Enemy(3).MagicalAttack = 1;
    const Random::State before = Random::GetState();
    // Asking for all targets, or for as many as can be targeted, keeps the order of the pool. The
    // state comparison below shows that these choices and the ranked ones draw no random numbers.
    const TargetList targetable{&Enemy(1), &Enemy(2), &Enemy(3)};
    EXPECT_EQ(CombatManager::SelectTargets(pool, AllTargets, TargetPriority::Random), targetable);
    EXPECT_EQ(CombatManager::SelectBossSkillTargets(pool, 3), targetable);
    EXPECT_THAT(CombatManager::SelectTargets(pool, 1, TargetPriority::LowestHealth), ElementsAre(&Enemy(2)));
    // Enemy(3) leads through its added magical attack; Enemy(1) and Enemy(2) tie, and the earlier
    // in the pool wins.
    EXPECT_THAT(CombatManager::SelectTargets(pool, 2, TargetPriority::HighestCombinedAttack),
                ElementsAre(&Enemy(3), &Enemy(1)));
    EXPECT_EQ(Random::GetState(), before);

    std::set<TargetList> skillPairs, bossPairs;
    for (int i = 0; i < 100; ++i) {
        skillPairs.insert(CombatManager::SelectTargets(pool, 2, TargetPriority::Random));
        bossPairs.insert(CombatManager::SelectBossSkillTargets(pool, 2));
    }
    // Three candidates give 3 * 2 = 6 ordered pairs for an ordinary skill, but only 3 pairs when
    // the order is fixed by the pool.
    EXPECT_EQ(skillPairs.size(), 6u);
    EXPECT_EQ(bossPairs.size(), 3u) << "a boss strikes in list order";

    // With everyone else dead the untargetable enemy is taken after all, and the list is shorter
    // than the 2 asked for.
    for (CombatUnit* const unit : targetable)
        unit->CurrentHP = 0;
    EXPECT_THAT(CombatManager::SelectTargets(pool, 2, TargetPriority::Random), ElementsAre(&Enemy(0)));
}

} // namespace
} // namespace Qavo

/*
 * Feeds single hits, casts and ticks into the combat code and checks the health, shields and
 * labels that result. Hit hands ApplyDamage a finished amount, so a different loss of health shows
 * the work of shields, shares, wards or companion passives. Labels come in the order in which
 * things are shown, which lets a test check the order of effects as well as their sum.
 */
#include "Companion/CompanionManager.h"
#include "Skill/SkillDatabase.h"
#include "Support/ArenaTest.h"

namespace Qavo {
namespace {

using testing::ElementsAre;

class CombatDamageTest : public ArenaTest {
protected:
    static void Hit(CombatUnit& attacker, CombatUnit& target, float damage, std::string_view skillName = "",
                    bool singleTargetSkill = false) {
        Combat().ApplyDamage(&attacker, target, {.FinalDamage = damage}, skillName, singleTargetSkill);
    }

    // Records the penalty and also applies it, since the buff list and the stat have to agree:
    // lifting one entry gives 10 attack back.
    static void Weaken(CombatUnit& unit) {
        unit.TempBuffs.push_back({"", AttributeType::PhysicalAttack, ModifierType::Flat, -10, 9});
        unit.PhysicalAttack -= 10;
    }
};

TEST_F(CombatDamageTest, AShieldKeepsOffLifeStealAndThornsAndReflectsEvenAsItBreaks) {
    Enter({}, 1);
    CombatUnit& player = Ally(0);
    player.AddShield(150, 2);
    player.ShieldReflectRatio = 0.5f;
    player.ThornsDamageRatio = 0.2f;
    player.ThornsTurns = 1;
    Enemy(0).LifeSteal = 0.1f;

    // The shield takes all of it, so the enemy loses 50 to the reflection and neither life steal
    // nor thorns answers.
    Hit(Enemy(0), player, 100);
    EXPECT_TRUE(Displays.Payloads.back().ShieldAbsorbed);
    EXPECT_THAT(TakeLabels(), ElementsAre("护盾反弹", ""));
    EXPECT_EQ(player.CurrentHP, 1000);
    EXPECT_EQ(Enemy(0).CurrentHP, 950);

    // 50 of the shield is left, so 200 gets through. The reflection takes half of the full 250,
    // while life steal and thorns work on the 200: minus 125, plus 20, minus 40.
    Hit(Enemy(0), player, 250);
    EXPECT_EQ(Displays.Payloads.at(1).Result.FinalDamage, 200);
    EXPECT_THAT(TakeLabels(), ElementsAre("护盾反弹", "", "反伤"));
    EXPECT_EQ(player.CurrentHP, 800);
    EXPECT_EQ(Enemy(0).CurrentHP, 950 - 125 + 20 - 40);
}

TEST_F(CombatDamageTest, SharesLeaveTheTargetOneAfterTheOtherAndPassEveryWard) {
    Enter({"拾荒少年", "守墓老人"}, 1);
    Cast(Ally(1), {.Mechanic = SkillMechanic::DamageShare,
                   .TargetCount = 1,
                   .EffectDuration = 2,
                   .EffectValue = 0.4f,
                   .DirectedShareAbsorbOnCaster = true});
    Cast(Ally(0), {.Mechanic = SkillMechanic::DamageShare,
                   .TargetSide = SkillTargetSide::Self,
                   .EffectDuration = 2,
                   .EffectValue = 0.5f});
    Ally(1).AddShield(50, 1);
    Ally(2).CurrentHP = 10;

    // The directed share leaves first: 40 percent of 500 is 200, of which the caster's shield
    // stops 50. Half of the remaining 300 is split between the two companions, 75 each, and the
    // player keeps 150.
    Hit(Enemy(0), Ally(0), 500);
    EXPECT_EQ(Ally(0).CurrentHP, 1000 - 150);
    EXPECT_EQ(Ally(1).CurrentHP, 1000 - (200 - 50) - 75);
    EXPECT_EQ(Ally(2).CurrentHP, 0);

    Ally(1).CurrentHP = 0;
    // With both companions down nobody is left to share with, and the full 500 lands.
    Hit(Enemy(0), Ally(0), 500);
    EXPECT_EQ(Ally(0).CurrentHP, 350);
}

TEST_F(CombatDamageTest, ImmunityAndWardsHoldInTheirOrder) {
    Enter({"鸿蒙道祖", "万劫不灭尊", "铁壁武僧", "永恒之主", "守墓老人"}, 1);
    // Hits the unit until it falls and lists its health after each hit it survived.
    const auto lives = [this](CombatUnit& unit) {
        std::vector<float> healths;
        for (Hit(Enemy(0), unit, 5000); unit.IsAlive(); Hit(Enemy(0), unit, 5000))
            healths.push_back(unit.CurrentHP);
        return healths;
    };
    CombatUnit& patriarch = Ally(1);
    // Death immunity is used before any ward. The formation's ward comes next and gives no shield;
    // the following one leaves a shield of 200.
    patriarch.DeathImmuneTurns = 1;
    Hit(Enemy(0), patriarch, 5000);
    patriarch.DeathImmuneTurns = 0;
    Hit(Enemy(0), patriarch, 5000);
    EXPECT_EQ(patriarch.ShieldAmount, 0) << "the formation's ward goes first";
    Hit(Enemy(0), patriarch, 5000);
    EXPECT_EQ(patriarch.ShieldAmount, 200);
    EXPECT_THAT(TakeLabels(), ElementsAre("", "免死", "", "名刀", "", "名刀"));

    CombatUnit& eternal = Ally(4);
    for (int i = 0; i < 3; ++i)
        Weaken(eternal);
    // Two wards hold the unit at 1 health, then the revival brings 420 and lifts two of the three
    // penalties, from 70 back to 90 attack.
    EXPECT_THAT(lives(eternal), ElementsAre(1, 1, testing::FloatEq(420)));
    EXPECT_THAT(TakeLabels(), ElementsAre("", "名刀", "", "名刀", "", "涅槃", ""));
    EXPECT_EQ(eternal.PhysicalAttack, 90);
    EXPECT_EQ(eternal.ReviveOnceBonusDrTurnsLeft, 2);

    EXPECT_THAT(lives(Ally(0)), ElementsAre(1)) << "the party's one ward is spent";
    EXPECT_THAT(lives(Ally(5)), ElementsAre(1, 1));
}

TEST_F(CombatDamageTest, FallingHealthRaisesEachShieldOnceWhileItsGiverLives) {
    Enter({"幽州女皇", "圣光祭司"}, 1);
    // At 350 health nothing happens yet; at 100 the two companions add 50 and 80.
    Hit(Enemy(0), Ally(0), 650);
    EXPECT_EQ(Ally(0).ShieldAmount, 0);
    Hit(Enemy(0), Ally(0), 250);
    EXPECT_EQ(std::tie(Ally(0).ShieldAmount, Ally(0).ShieldTurnsLeft), std::tuple(50 + 80, 3));
    Ally(0).Restore();
    // 1030 is the shield of 130 plus 900, the same loss of health as before, yet no shield comes a
    // second time.
    Hit(Enemy(0), Ally(0), 1030);
    EXPECT_EQ(Ally(0).ShieldAmount, 0);

    // The 80 came from the companion that falls here, so 50 remains.
    Ally(2).CurrentHP = 0;
    Hit(Enemy(0), Ally(1), 900);
    EXPECT_EQ(Ally(1).ShieldAmount, 50);
}

TEST_F(CombatDamageTest, ABenchedCompanionsPassiveStopsAtOnce) {
    Enter({"幽州女皇"}, 1);
    CompanionManager& companions = CompanionManager::Get();
    std::ignore = companions.ToggleFormation(*companions.GetByCharIndex(1));
    // With the companion still in the formation, this loss of 900 would raise a shield of 50.
    Hit(Enemy(0), Ally(0), 900);
    EXPECT_EQ(Ally(0).ShieldAmount, 0);
}

TEST_F(CombatDamageTest, TheFormationPreparesTheFight) {
    BuildParty({.Companions = {"玄武圣将", "仙狐娘娘"}});
    BeginFight(MakeStage(1), FightKind::Normal);
    EXPECT_FLOAT_EQ(Enemy(0).Accuracy, 98);
    for (const auto& ally : Combat().GetPlayerUnits())
        EXPECT_EQ(std::tie(ally->ShieldAmount, ally->ShieldTurnsLeft), std::tuple(0.06f * ally->MaxHP, 3));
}

TEST_F(CombatDamageTest, OnlyTheFirstSingleTargetSkillIsSoftened) {
    Enter({"霜绮仙后"}, 1);
    Hit(Enemy(0), Ally(0), 100);
    // The plain hit before this has not used up the softening. The first single-target skill loses
    // 16 percent and the next lands in full.
    Hit(Enemy(0), Ally(0), 100, "破梦", true);
    Hit(Enemy(0), Ally(0), 100, "破梦", true);
    EXPECT_FLOAT_EQ(Ally(0).CurrentHP, 1000 - 100 - 84 - 100);
}

TEST_F(CombatDamageTest, ASkillsKillSplashesOncePerFightAndAKillingSplashSplashesOn) {
    Enter({"混沌古神"}, 6);
    Hit(Ally(1), Enemy(0), 5000);
    Hit(Ally(0), Enemy(1), 5000, "斩");
    // Neither the nameless hit nor the player's skill splashed. Here a fifth of 5000 is 1000,
    // which kills a fresh enemy, and that kill passes on a fifth of 1000, the 200 checked below.
    Hit(Ally(1), Enemy(2), 5000, "斩");
    EXPECT_EQ(Displays.Payloads.back().Result.FinalDamage, 200);
    EXPECT_THAT(TakeLabels(), ElementsAre("", "斩", "斩", "混沌溅射", "混沌溅射"));
    Hit(Ally(1), *LivingUnits(Combat().GetEnemyUnits()).at(0), 5000, "斩");
    EXPECT_THAT(TakeLabels(), ElementsAre("斩"));
}

TEST_F(CombatDamageTest, KillsAndDeathsStrengthenTheParty) {
    Enter({"无双仙帝", "轮回主宰", "拾荒少年"}, 2);
    CombatUnit& emperor = Ally(1);
    emperor.CurrentHP = emperor.CurrentMP = 400;
    emperor.HPOnKill = emperor.MPOnKill = 150;
    Hit(emperor, Enemy(0), 1000);
    // Health gains the full 150, but mana stops at its maximum of 500 instead of reaching 550.
    EXPECT_EQ(std::tie(emperor.CurrentHP, emperor.CurrentMP), std::tuple(550, 500));
    // Reset to 0 so that a second grant would show; the next kill gives none.
    EXPECT_EQ(std::exchange(emperor.RampagePhysicalCritBonusTurns, 0), 2);
    Hit(emperor, Enemy(1), 1000);
    EXPECT_EQ(emperor.RampagePhysicalCritBonusTurns, 0);

    // The giver falls last, after two deaths that add 0.08 each.
    for (const int falling : {0, 3, 2})
        Hit(Enemy(0), Ally(falling), 1000);
    EXPECT_FLOAT_EQ(emperor.DamageModifiers.TotalDamageIncrease, 0.16f) << "the giver's own death adds nothing";
}

TEST_F(CombatDamageTest, TheRiderFollowsEveryHitThatDoesNotKill) {
    Enter({"天道化身"}, 1);
    Hit(Ally(1), Enemy(0), 200);
    EXPECT_FLOAT_EQ(Enemy(0).CurrentHP, 730);
    Hit(Ally(1), Enemy(0), 900);
    EXPECT_THAT(TakeLabels(), ElementsAre("", "天道附伤", ""));
}

TEST_F(CombatDamageTest, OnlyBossesAreMarkedAndEachOnce) {
    const SkillData strike{.TargetCount = 1, .DamageMultiplier = 1};
    Enter({"太初天帝"}, 1);
    Cast(Ally(0), strike);
    EXPECT_FLOAT_EQ(Enemy(0).CurrentHP, 900);

    Enter({"太初天帝"}, 1, FightKind::Boss);
    // The mark adds 8 percent from the strike that sets it and lasts for two strikes. The third is
    // back at 100 because the boss is not marked again.
    for (int i = 0; i < 3; ++i) {
        Cast(Ally(0), strike);
        Enemy(0).TickSustainedEffectsAfterAction();
    }
    EXPECT_FLOAT_EQ(Enemy(0).CurrentHP, 1000 - 108 - 108 - 100);
}

TEST_F(CombatDamageTest, AHealThatLeavesAUnitLowCleansesItOnce) {
    Enter({"无极圣母"}, 1);
    for (const int index : {0, 0, 1})
        Weaken(Ally(index));
    Ally(0).CurrentHP = 1;
    Ally(1).CurrentHP = 300;
    // The player is still low after the first heal and loses one of two penalties, 80 to 90
    // attack; the second cast lifts no more. The companion is not low enough and keeps its single
    // penalty, also 90.
    for (int i = 0; i < 2; ++i)
        Cast(Ally(0), *SkillDatabase::FindById("n05"));
    EXPECT_EQ(Ally(0).PhysicalAttack, 90);
    EXPECT_EQ(Ally(1).PhysicalAttack, 90);
}

TEST_F(CombatDamageTest, DamageOverTimeKillsThroughEverythingAndReboundsTwice) {
    Enter({"黑魔仙"}, 4);
    for (int index = 0; index < 3; ++index) {
        CombatUnit& enemy = Enemy(index);
        enemy.Speed = 99;
        // Each effect kills its enemy, even the first one behind its shield and immunity. Two of
        // the three pass on 40 percent, 400, credited to the source, and the third does not.
        enemy.DoTEffects.push_back({.DamagePerTurn = 1000, .TurnsLeft = 1, .Source = &Ally(1)});
    }
    Enemy(0).AddShield(5000, 9);
    Enemy(0).DeathImmuneTurns = 9;
    Enemy(3).CurrentHP = 9000;
    PlayUntilShown(6);
    EXPECT_EQ(Displays.Payloads.at(1).Result.FinalDamage, 400);
    EXPECT_EQ(Displays.Payloads.at(1).Attacker, &Ally(1));
    EXPECT_THAT(TakeLabels(), ElementsAre("持续伤害", "持续伤害蔓延", "持续伤害", "持续伤害蔓延", "持续伤害", ""));
    EXPECT_EQ(Enemy(0).DeathImmuneTurns, 9) << "the timers of the fallen stand still";
}

} // namespace
} // namespace Qavo

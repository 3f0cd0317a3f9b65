/*
 * Casts skills in a small arena and checks what they do to health, shields, timers and the
 * displays shown to the player. The fixture sets up the player, three companions and three enemies
 * with round numbers, such as 1000 health, so the expected values can be worked out by hand.
 * Allies and Enemies read one field from a whole side in unit order, with index 0 the player on
 * his side. Skills come from the database by id, from a changed copy or from a few fields written
 * in place. Healing is displayed as negative damage.
 */
#include "Support/ArenaTest.h"
#include "Support/Shorthand.h"

namespace Qavo {
namespace {

using testing::ElementsAre;

class SkillCastTest : public ArenaTest {
protected:
    SkillCastTest() { Reset(); }

    // Starts over with fresh units, which a test needs when it compares several casts with full
    // health.
    void Reset() { Enter({"拾荒少年", "流浪剑客", "山野猎人"}, 3); }

    // Reads the field given by a member pointer from each unit of a side. The element type follows
    // the field, so it serves for health, turn counts and pointers to units alike.
    template <class T>
    static std::vector<T> Of(const UnitList& side, T CombatUnit::*field) {
        std::vector<T> values;
        for (const auto& unit : side)
            values.push_back(*unit.*field);
        return values;
    }
    static auto Allies(auto field) { return Of(Combat().GetPlayerUnits(), field); }
    static auto Enemies(auto field) { return Of(Combat().GetEnemyUnits(), field); }
    static auto Near(std::vector<float> values) { return testing::Pointwise(testing::FloatNear(0.01f), values); }
};

TEST_F(SkillCastTest, AttacksDealWhatTheirDescriptionsSay) {
    const std::tuple<const char*, std::size_t, float> cases[] = {
        {"n02", 1, 150},    {"n01", 2, 240},    {"n13", 3, 215},    {"n03", 2, 100},    {"n16", 3, 30},
        {"cw03_a", 3, 800}, {"cr05_a", 3, 200}, {"cp09_a", 3, 100}, {"cg12_a", 3, 650},
    };
    for (const auto& [id, targetCount, damage] : cases) {
        Reset();
        Cast(Ally(0), Skill(id));
        std::vector<float> healths = Enemies(&CombatUnit::CurrentHP);
        // Whom a skill strikes may be up to chance, so untouched enemies are dropped and only the
        // number and health of those hit are compared. For n01 two values of 760 must remain.
        std::erase(healths, 1000);
        EXPECT_THAT(healths, Near(std::vector(targetCount, 1000 - damage))) << id;
        // The caster dies of his own skill exactly when its mechanic is self-destruction.
        EXPECT_EQ(Ally(0).IsAlive(), Skill(id).Mechanic != SkillMechanic::SelfDestruct) << id;
    }
}

TEST_F(SkillCastTest, DamageFromHealthIsNeverAvoidedAndHidesItsCriticalHits) {
    Ally(0).CritRate = Enemy(0).DodgeRate = 2;
    Enemy(1).Block = 99;
    Enemy(2).DamageModifiers.MagicalDamageReduction = 0.5f;
    Cast(Ally(0), Skill("cr05_a"));
    // The certain critical hit raises the usual 200 to 300 although the display does not report
    // it. Dodge and block change nothing, while a magical reduction of 0.5 still halves the damage
    // to 150.
    EXPECT_THAT(Enemies(&CombatUnit::CurrentHP), Near({700, 700, 850}));
    EXPECT_FALSE(Displays.Payloads.at(0).Result.IsCritical);
}

TEST_F(SkillCastTest, AfterEffectsLandEvenOnATargetThatDodged) {
    CombatUnit& dodger = Enemy(0);
    dodger.DodgeRate = 2;
    dodger.PhysicalDefense = dodger.MagicalDefense = 100;
    Ally(0).DamageModifiers.SkillDamageIncrease = 0.5f;
    for (const char* id : {"n10", "n16", "cg05_a", "cr03_a", "cr06_a"})
        Cast(Ally(0), Skill(id));
    // Full health proves that the target dodged the damage, so whatever is found on it below came
    // from the after-effects alone.
    EXPECT_EQ(dodger.CurrentHP, 1000);
    const DoTEffect& bleeding = dodger.DoTEffects.at(0);
    EXPECT_FLOAT_EQ(bleeding.DamagePerTurn, 15);
    EXPECT_EQ(std::tie(bleeding.TurnsLeft, bleeding.DamageType), std::tuple(3, DamageType::True));
    EXPECT_EQ(std::tie(dodger.PhysicalDefense, dodger.MagicalDefense), std::tuple(85, 85));
    // The defence skill leaves one temporary buff for each of the two defences; this is the
    // second.
    EXPECT_EQ(dodger.TempBuffs.at(1).TurnsLeft, 3);
    EXPECT_EQ(dodger.Taunter(), &Ally(0));
    EXPECT_EQ(std::tie(dodger.TauntTurnsLeft, dodger.SkillSilenceTurnsLeft, dodger.DisarmTurnsLeft),
              std::tuple(2, 1, 1));
}

TEST_F(SkillCastTest, TrueDamageMayLingerAndMakeItsCasterImmuneToDeath) {
    // A copy is changed, which leaves the database entry as it is for the other tests.
    SkillData skill = Skill("n13");
    skill.DoTMultiplier = 0.1f;
    skill.DoTDuration = skill.EffectDuration = 2;
    Cast(Ally(0), skill);
    // A tick takes 0.1 of the caster's magical attack of 200.
    EXPECT_FLOAT_EQ(Enemy(0).TickEffects(false), 20);
    // The second cast has another caster and a required realm of 0, and gives no immunity; the
    // first caster keeps his 2 turns.
    skill.RequiredRealmIndex = 0;
    Cast(Ally(1), skill);
    EXPECT_THAT(Allies(&CombatUnit::DeathImmuneTurns), ElementsAre(2, 0, 0, 0));
}

TEST_F(SkillCastTest, ABloodPactIsPaidAndGainedOnlySoOften) {
    std::vector<float> damages;
    for (int i = 0; i < 3; ++i) {
        Cast(Ally(0), Skill("cb16_a"));
        damages.push_back(Displays.Payloads.back().Result.FinalDamage);
    }
    // Two casts are paid for and strengthened, the first included, so the price is taken before
    // the hit. The third costs nothing and falls back to 254. Each payment is a tenth of current
    // health: 1000, 900, 810.
    EXPECT_THAT(damages, Near({254 * 1.15f, 254 * 1.15f, 254}));
    EXPECT_FLOAT_EQ(Ally(0).CurrentHP, 810);
}

TEST_F(SkillCastTest, StolenLifeOverflowsIntoAShield) {
    Enemy(0).DodgeRate = 2;
    Ally(0).CurrentHP = 900;
    Cast(Ally(0), Skill("cw05_a"));
    EXPECT_EQ(Ally(0).CurrentHP, 1000);
    // Two enemies take 510 each and 80 % of that comes back, 816 in all. The first 100 fill the
    // caster's health and the remaining 716 become a shield; the dodged hit gives nothing.
    EXPECT_NEAR(Ally(0).ShieldAmount, 0.8f * 2 * 510 - 100, 0.01f);
    // The three hits, the dodged one included, are displayed before the healing. Only the 100
    // points that found room are shown.
    EXPECT_EQ(Displays.Payloads.at(3).Result.FinalDamage, -100);
    EXPECT_THAT(TakeLabels(), testing::IsSupersetOf({"吞噬诸天·回复", "吞噬诸天·溢疗化盾"}));
}

TEST_F(SkillCastTest, HealsAndShieldsGrowWithTheCastersSkillHealAndElementBonuses) {
    Ally(0).HealSkillIncrease = 0.2f;
    Ally(0).DamageModifiers = {.SkillDamageIncrease = 0.25f, .WoodDamageIncrease = 1};
    Ally(1).CurrentHP = 100;
    Ally(2).MaxHP = 1200;
    Ally(3).CurrentHP = 0;
    Cast(Ally(0), Skill("n05"));
    // The three bonuses multiply: 1.2 * 1.25 * 2 = 3. Healing stops at each ally's own maximum,
    // and the dead ally is not raised.
    EXPECT_THAT(Allies(&CombatUnit::CurrentHP), Near({1000, 100 + 240 * 3, 1200, 0}));
    Cast(Ally(0), Skill("cw02_a"));
    Cast(Ally(0), Skill("n06"));
    // Shields from two skills add up. One of the two parts follows the target's maximum health,
    // 225 for 1000 and 270 for 1200.
    EXPECT_THAT(Allies(&CombatUnit::ShieldAmount), Near({300 + 225, 300 + 225, 300 + 270, 0}));
    EXPECT_EQ(Ally(1).ShieldReflectRatio, 0.5f);
}

TEST_F(SkillCastTest, AHealShieldsOnlyThoseItHeals) {
    SkillData skill = Skill("cb18_a");
    skill.ShieldMultiplier = 1;
    // Only this ally lacks health, by a single point. That is enough for the full shield of 200,
    // while the healthy allies receive neither healing nor shield.
    Ally(2).CurrentHP = 999;
    Cast(Ally(0), skill);
    EXPECT_THAT(Allies(&CombatUnit::ShieldAmount), Near({0, 0, 200, 0}));
    EXPECT_THAT(TakeLabels(), ElementsAre("银针渡穴", "银针渡穴(盾)"));
}

TEST_F(SkillCastTest, ABuffWithAShieldShieldsItsCasterTwice) {
    Ally(0).PhysicalDefense = Ally(0).MagicalDefense = 100;
    Ally(0).DamageModifiers.AoEDamageIncrease = 1;
    Cast(Ally(0), Skill("n14"));
    EXPECT_THAT(Allies(&CombatUnit::MagicalDefense), Near({130, 0, 0, 0}));
    EXPECT_THAT(Allies(&CombatUnit::ShieldAmount), Near({2 * 234, 234, 234, 234}));
    Cast(Ally(1), Skill("cw03_a"));
    // This attack also strengthens its caster, from 200 to 220, and nobody else on his side.
    EXPECT_THAT(Allies(&CombatUnit::MagicalAttack), Near({200, 220, 200, 200}));
}

TEST_F(SkillCastTest, TheStrongestFallenRiseAndMayExceedTheirMaximumUntilHealed) {
    for (int index = 1; index <= 3; ++index) {
        Ally(index).CurrentHP = Ally(index).CurrentMP = 0;
        // Makes Ally(3) the strongest and Ally(1) the weakest, so the two raised must be the last
        // two.
        Ally(index).PhysicalAttack += static_cast<float>(index);
    }
    Ally(0).HealSkillIncrease = 2;
    Cast(Ally(0), Skill("n11"));
    // The healing bonus triples the restored health to 1500, above the maximum of 1000; the
    // restored mana stays at 250.
    EXPECT_THAT(Allies(&CombatUnit::CurrentHP), Near({1000, 0, 1500, 1500}));
    EXPECT_THAT(Allies(&CombatUnit::CurrentMP), Near({500, 0, 250, 250}));

    Ally(0).CurrentHP = 100;
    Cast(Ally(0), {.Mechanic = SkillMechanic::HealAndDamage, .TargetCount = 1, .DamageMultiplier = 2});
    EXPECT_THAT(Allies(&CombatUnit::CurrentHP), Near({250, 0, 1500, 1500}));
    EXPECT_THAT(Enemies(&CombatUnit::CurrentHP), testing::UnorderedElementsAre(800, 1000, 1000));

    Displays.Payloads.clear();
    Cast(Ally(2), Skill("cw05_a"));
    Cast(Ally(0), Skill("n05"));
    // The next healing cuts 1500 down to the maximum of 1000, while the player gains 240 * 3 and
    // reaches 970.
    EXPECT_THAT(Allies(&CombatUnit::CurrentHP), Near({970, 0, 1000, 1000}));
    // Being cut from 1500 to 1000 is a loss within a heal. It must not appear as positive damage
    // to an ally, so only displays on enemies may be above zero.
    for (const DamageDisplayArgs& display : Displays.Payloads)
        EXPECT_EQ(display.Result.FinalDamage > 0, !display.Target->IsPlayerSide) << display.SkillName;
}

TEST_F(SkillCastTest, ProtectionsGoToTheStrongestOrTheWeakest) {
    Ally(1).MagicalAttack = Ally(3).MagicalAttack = 300;
    Ally(2).CurrentHP = 1;
    Cast(Ally(0), Skill("n12"));
    Cast(Ally(0), Skill("n17"));
    Cast(Ally(0), {.Mechanic = SkillMechanic::Thorns, .TargetCount = 1, .EffectDuration = 2, .EffectValue = 0.5f});
    Cast(Ally(0), {.Mechanic = SkillMechanic::Untargetable, .TargetCount = 1, .EffectDuration = 4});
    // The immunity and the shared damage go to the two allies with the highest attack, and the
    // caster absorbs for them. Thorns and untargetability pick the ally with the least health.
    EXPECT_THAT(Allies(&CombatUnit::DeathImmuneTurns), ElementsAre(0, 2, 0, 2));
    EXPECT_THAT(Allies(&CombatUnit::DirectedShareAbsorber), ElementsAre(nullptr, &Ally(0), nullptr, &Ally(0)));
    EXPECT_THAT(Allies(&CombatUnit::ThornsDamageRatio), ElementsAre(0, 0, 0.5f, 0));
    EXPECT_THAT(Allies(&CombatUnit::UntargetableTurns), ElementsAre(0, 0, 4, 0));
}

TEST_F(SkillCastTest, ATauntReplacesALongerOneButSilenceAndDisarmDoNot) {
    Enemy(0).TauntTurnsLeft = Enemy(0).SkillSilenceTurnsLeft = Enemy(0).DisarmTurnsLeft = 4;
    Cast(Ally(1), Skill("n15"));
    EXPECT_THAT(TakeLabels(), ElementsAre("嘲讽", "嘲讽", "嘲讽"));
    Cast(Ally(0), {.Mechanic = SkillMechanic::SkillSilence, .TargetCount = AllTargets});
    Cast(Ally(0), {.Mechanic = SkillMechanic::Disarm, .TargetCount = AllTargets, .EffectDuration = 3});
    Cast(Ally(0), {.Mechanic = SkillMechanic::Debuff,
                   .TargetCount = AllTargets,
                   .BuffAttribute = AttributeType::Accuracy,
                   .BuffValue = -25});
    // A new taunt overwrites the 4 turns with 2. Silence and disarm keep the longer time, and
    // silence with no duration given lasts 1 turn.
    EXPECT_THAT(Enemies(&CombatUnit::TauntTurnsLeft), ElementsAre(2, 2, 2));
    EXPECT_THAT(Enemies(&CombatUnit::SkillSilenceTurnsLeft), ElementsAre(4, 1, 1));
    EXPECT_THAT(Enemies(&CombatUnit::DisarmTurnsLeft), ElementsAre(4, 3, 3));
    EXPECT_THAT(Enemies(&CombatUnit::Accuracy), ElementsAre(75, 75, 75));
    EXPECT_THAT(Enemies(&CombatUnit::CurrentHP), ElementsAre(1000, 1000, 1000));
}

} // namespace
} // namespace Qavo

/*
 * Checks how the attribute sheet sums, caps, removes and announces modifiers, how allocated points
 * turn into stats and back, and how passives apply. The tests work on the AttributeSystem
 * singleton through the WorldTest fixture, and their expected values assume a sheet that starts
 * without modifiers or points.
 */
#include "Attribute/AttributeSystem.h"

#include "Attribute/AttributeFormula.h"
#include "Support/WorldTest.h"

#include <limits>

namespace Qavo {
namespace {

using enum AttributeType;

class AttributeSystemTest : public WorldTest {
protected:
    // Returns what AddModifier hands back, so that a test can later remove or change that very
    // modifier.
    auto Add(AttributeType attribute, float value, ModifierType type = ModifierType::Flat, const char* id = "") {
        return Sheet.AddModifier({attribute, type, ModifierSource::Race, value, id});
    }

    AttributeSystem& Sheet = AttributeSystem::Get();
};

TEST_F(AttributeSystemTest, PercentsScaleTheFlatSumAndCriticalHitsStartAboveZero) {
    // MaxHP mixes the two kinds on purpose: (100 + 50) * (1 + 0.1 + 0.2) = 195. The percents are
    // added together first, and the order of adding doesn't matter.
    Add(MaxHP, 100);
    Add(MaxHP, 0.1f, ModifierType::Percent);
    Add(MaxHP, 50);
    Add(MaxHP, 0.2f, ModifierType::Percent);
    Add(Speed, 0.5f, ModifierType::Percent);
    Add(CritDamage, 1, ModifierType::Percent);

    // Speed has a percent but no flat sum, so it stays 0 like the other attributes not listed.
    // CritDamage stays at 1.5 despite its 100 percent, which shows that its starting value is not
    // scaled.
    const std::map<AttributeType, float> expected{{MaxHP, 195}, {CritRate, 0.01f}, {CritDamage, 1.5f}};
    for (const AttributeType attribute : EnumValues<AttributeType>)
        EXPECT_FLOAT_EQ(Sheet.GetValue(attribute), expected.contains(attribute) ? expected.at(attribute) : 0)
            << NameOf(attribute);
}

TEST_F(AttributeSystemTest, NineAttributesAreCappedAndNoneIsNegative) {
    // Nine of these are caps. CritDamage is listed because it starts at 1.5 and has no cap within
    // reach: 1.5 + 10 = 11.5.
    const std::map<AttributeType, float> limits{{CritRate, 1},
                                                {DodgeRate, 0.4f},
                                                {CooldownReduction, 0.8f},
                                                {ManaCostReduction, 0.8f},
                                                {LifeSteal, 0.3f},
                                                {HealSkillIncrease, 0.75f},
                                                {PhysicalDamageReduction, 0.75f},
                                                {CritDamage, 11.5f},
                                                {MagicalDamageReduction, 0.75f},
                                                {TotalDamageReduction, 0.75f}};
    for (const AttributeType attribute : EnumValues<AttributeType>) {
        Add(attribute, 10);
        EXPECT_EQ(Sheet.GetValue(attribute), limits.contains(attribute) ? limits.at(attribute) : 10)
            << NameOf(attribute);
        // Brings the flat sum to 10 - 20 = -10, below zero even with the starting value of
        // CritDamage, so the result must be held at 0.
        Add(attribute, -20);
        EXPECT_EQ(Sheet.GetValue(attribute), 0) << NameOf(attribute);
    }
}

TEST_F(AttributeSystemTest, ModifiersGoByIdentityIdOrSource) {
    // The same modifier object is added twice and counts twice: 1 + 1, two Twins of 10 and the
    // Gem's 100 make 122.
    const auto shared = Add(MaxHP, 1);
    Sheet.AddModifier(shared);
    Add(MaxHP, 10, ModifierType::Flat, "Twin");
    Add(MaxHP, 10, ModifierType::Flat, "Twin");
    Sheet.AddModifier({MaxHP, ModifierType::Flat, ModifierSource::Gem, 100, "Gem"});
    EXPECT_EQ(Sheet.GetValue(MaxHP), 122);

    // Removing by identity takes away one of the two entries. Removing by id takes both Twins at
    // once, from 121 to 101.
    Sheet.RemoveModifier(shared);
    EXPECT_EQ(Sheet.GetValue(MaxHP), 121);
    Sheet.RemoveModifiersByUniqueId("Twin");
    EXPECT_EQ(Sheet.GetValue(MaxHP), 101);
    Sheet.RemoveModifiersBySource(ModifierSource::Gem);
    EXPECT_EQ(Sheet.GetValue(MaxHP), 1);
    // A modifier changed in place doesn't tell the sheet, so SetDirty has to force the
    // recalculation. One entry of it is left, hence 7.
    shared->Value = 7;
    Sheet.SetDirty();
    EXPECT_EQ(Sheet.GetValue(MaxHP), 7);
    Sheet.ClearAllModifiers();
    EXPECT_EQ(Sheet.GetValue(MaxHP), 0);
}

TEST_F(AttributeSystemTest, ABatchOfChangesIsAnnouncedOnceUnlessItWasReadFirst) {
    const EventSpy changes(Events::AttributeChanged);
    Add(MaxHP, 1);
    Add(MaxMP, 1);
    // Two changes to different attributes, then two frames: the first frame announces them
    // together and the second has nothing to add.
    RunFrames(2);
    EXPECT_EQ(changes.Count, 1);

    Add(MaxHP, 1);
    // Reading recalculates at once and clears the pending change, so the next frame announces
    // nothing and the count stays at 1.
    EXPECT_EQ(Sheet.GetValue(MaxHP), 2);
    RunFrame();
    EXPECT_EQ(changes.Count, 1);
}

TEST_F(AttributeSystemTest, PointsBecomeStatsAndAResetRefundsThem) {
    Add(CultivationSpeed, 1);
    // The six allocations below use 1 + 2 + 3 + 4 + 10 + 100 = 120 points and leave 2.
    Sheet.AddAvailablePoints(122);
    for (const auto& [attribute, points] :
         {std::pair{Strength, 1}, {Spirit, 2}, {Constitution, 3}, {Root, 4}, {Agility, 10}, {Wisdom, 100}})
        EXPECT_TRUE(Sheet.AllocatePoint(attribute, points));
    // Refused in turn: more points than the 2 left, zero points, a negative number, and an
    // attribute that doesn't take points.
    for (const auto& [attribute, points] : {std::pair{Strength, 3}, {Strength, 0}, {Strength, -1}, {MaxHP, 1}})
        EXPECT_FALSE(Sheet.AllocatePoint(attribute, points));

    EXPECT_EQ(Sheet.AvailablePoints(), 2);
    // The CultivationSpeed of 1.1 includes the flat 1 added at the start.
    for (const auto& [attribute, value] : std::map<AttributeType, float>{{PhysicalAttack, 5},
                                                                         {MagicalAttack, 10},
                                                                         {MaxMP, 20},
                                                                         {MaxHP, 60},
                                                                         {PhysicalDefense, 12},
                                                                         {MagicalDefense, 12},
                                                                         {Speed, 20},
                                                                         {DodgeRate, 0.01f},
                                                                         {CultivationSpeed, 1.1f}})
        EXPECT_FLOAT_EQ(Sheet.GetValue(attribute), value) << NameOf(attribute);

    // The 120 spent points join the 2 unspent ones, and the stats that came from them are gone.
    Sheet.ResetAllPoints();
    EXPECT_EQ(Sheet.AvailablePoints(), 122);
    EXPECT_EQ(Sheet.GetValue(MaxHP), 0);
}

TEST_F(AttributeSystemTest, OddSavedPointsNeitherMultiplyNorOverflow) {
    // Points saved on MaxHP, which can't be allocated, still return on a reset: 1 + 2 + 5 = 8. The
    // second reset finds nothing allocated and must not refund again.
    Sheet.RestorePoints(1, {{Strength, 2}, {MaxHP, 5}});
    EXPECT_EQ(Sheet.GetValue(PhysicalAttack), 10);
    Sheet.ResetAllPoints();
    Sheet.ResetAllPoints();
    EXPECT_EQ(Sheet.AvailablePoints(), 8);

    constexpr int Most = std::numeric_limits<int>::max();
    // Each count is already the largest int, so one more point, or the refund's sum of all three,
    // would overflow. Both are expected to stop at that largest value.
    Sheet.RestorePoints(Most, {{Strength, Most}, {Root, Most}});
    EXPECT_TRUE(Sheet.AllocatePoint(Strength, 1));
    EXPECT_EQ(Sheet.GetAllocatedPoints(Strength), Most);
    Sheet.ResetAllPoints();
    EXPECT_EQ(Sheet.AvailablePoints(), Most);
}

TEST(AttributeFormulaTest, PassivesScaleAbsoluteStatsAndAddToRates) {
    EXPECT_FLOAT_EQ(AttributeFormula::ApplyPassiveBonus(MaxHP, 200, 0.05f), 210);
    EXPECT_FLOAT_EQ(AttributeFormula::ApplyPassiveBonus(Block, 200, 0.05f), 210);
    EXPECT_FLOAT_EQ(AttributeFormula::ApplyPassiveBonus(CritRate, 0.2f, 0.05f), 0.25f);
}

} // namespace
} // namespace Qavo

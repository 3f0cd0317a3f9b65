/*
 * Checks the multipliers between elements, the ladder of spirit root tiers and the text shown for
 * a root. The ladder is walked from the empty slot upwards, which tests the successor, the linear
 * step and the conversion of old ranks against one another.
 */
#include "SpiritRoot/SpiritRootSystem.h"
#include "SpiritRoot/SpiritRootTier.h"

#include <gtest/gtest.h>

namespace Qavo {
namespace {

// The table is indexed by the position of the enumerators, so a new element needs its own row and
// column here.
TEST(SpiritRootTest, EachElementOvercomesOneAndYieldsToOne) {
    // A row per attack and a column per defence: none, metal, wood, water, fire, earth.
    // clang-format off
    constexpr float Expected[6][6] = {
        {1, 1,    1,    1,    1,    1},
        {1, 1,    1.3f, 1,    0.8f, 1},
        {1, 0.8f, 1,    1,    1,    1.3f},
        {1, 1,    1,    1,    1.3f, 0.8f},
        {1, 1.3f, 1,    0.8f, 1,    1},
        {1, 1,    0.8f, 1.3f, 1,    1},
    };
    // clang-format on
    for (const FiveElement attack : EnumValues<FiveElement>)
        for (const FiveElement defense : EnumValues<FiveElement>)
            EXPECT_EQ(SpiritRootSystem::CalculateElementMultiplier(attack, defense),
                      Expected[IndexOf(attack)][IndexOf(defense)])
                << NameOf(attack) << " on " << NameOf(defense);
}

TEST(SpiritRootTest, TheLadderHas110TiersWhoseStepIsTheOldRank) {
    int step = 0;
    // The empty slot lies below the first tier, and the walk ends when the top has no successor.
    for (auto tier = SpiritRootTier::TryGetNext({}); tier; tier = SpiritRootTier::TryGetNext(*tier)) {
        // An assertion, so that a wrong step ends the walk at once; a ladder that ran in a circle
        // would otherwise loop forever.
        ASSERT_EQ(SpiritRootTier::GetLinearStep(*tier), ++step);
        EXPECT_EQ(SpiritRootTier::MigrateLegacyRank(step), *tier);
    }
    EXPECT_EQ(step, 110);
    // Old ranks outside 1 to 110 are pulled to the nearest end: 0 to the first tier and 999 to the
    // last, the tenth step of the eleventh.
    EXPECT_EQ(SpiritRootTier::MigrateLegacyRank(0), (SpiritRootTierSlot{1, 1}));
    EXPECT_EQ(SpiritRootTier::MigrateLegacyRank(999), (SpiritRootTierSlot{11, 10}));
    EXPECT_EQ(SpiritRootTier::GetLingQiCostForTargetState({2, 1}), 6534);
}

TEST(SpiritRootTest, DisplayLines) {
    // Rank 0 reads as a discarded root and shows no step, whatever the tier.
    EXPECT_EQ(SpiritRootTier::GetDisplayLine(FiveElement::Metal, {5, 0}), "金系废弃灵根");
    EXPECT_EQ(SpiritRootTier::GetDisplayLine(FiveElement::Water, {5, 7}), "水系上品灵根 7阶");
    // An unknown element and a tier above 11 still give a readable line, in which the step
    // survives.
    EXPECT_EQ(SpiritRootTier::GetDisplayLine(static_cast<FiveElement>(-1), {12, 1}), "未知灵根 1阶");
}

} // namespace
} // namespace Qavo

/*
 * Pins the numbers of the cave's formulas with tables of inputs and expected results. Several rows
 * sit right before and on a level or stage where a formula changes, so a shifted breakpoint makes
 * a row fail. The manager tests build on the same figures, such as the cap of 2100 and the rate of
 * 0.55 per second at level 1.
 */
#include "Cave/CaveFormula.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Qavo {
namespace {

using namespace CaveFormula;

TEST(CaveFormulaTest, TheStoreAndItsRateGrowWithTheArray) {
    // The first row spells out the pair type so that the bare braces can follow it. Level 0 holds
    // nothing, and 900 gives the same cap as 500, so levels above 500 add nothing.
    for (const auto& [level, cap] : {std::pair{0, 0},
                                     {1, 2100},
                                     {2, 2104},
                                     {10, 2652},
                                     {50, 23203},
                                     {99, 95764},
                                     {100, 97000},
                                     {500, 1265000},
                                     {900, 1265000}})
        EXPECT_EQ(GetMaxLingQi(level), cap) << level;
    EXPECT_FLOAT_EQ(GetLingQiPerSecond(1, 1), 0.55f);
    EXPECT_FLOAT_EQ(GetLingQiPerSecond(500, 15), 135.4725f);
}

TEST(CaveFormulaTest, DeepStagesMultiplyCultivationAndSlowDownPast8000) {
    // From 2000 the first factor is 1.08 plus 0.00035 per stage: 4999 gives 1.08 + 2999 * 0.00035
    // = 2.12965. The second starts at 5000 with 1.1 and gains 0.00045 per stage. Past 8000 both
    // gain just 0.00012.
    for (const auto& [stage, deep, veryDeep] : {std::tuple{1999, 1.0f, 1.0f},
                                                {2000, 1.08f, 1.0f},
                                                {4999, 2.12965f, 1.0f},
                                                {5000, 2.13f, 1.1f},
                                                {8000, 3.18f, 2.45f},
                                                {8001, 3.18012f, 2.45012f}}) {
        EXPECT_FLOAT_EQ(ComputeOfflineDeepMultiplier(stage), deep) << stage;
        EXPECT_FLOAT_EQ(ComputeOfflineVeryDeepMultiplier(stage), veryDeep) << stage;
    }
}

TEST(CaveFormulaTest, UpgradePrices) {
    using Price = std::tuple<std::int64_t, std::string_view, int, std::string_view, int>;
    // The coin price is 10000 times the square of the target level, and the secondary materials
    // repeat every three levels. Targets 16 and 17 still have a price and ids, but both counts are
    // 0.
    for (const auto& [target, price] : {std::pair{2, Price{40000, "cave_mat_t1", 5, "cave_mat_sec_a", 3}},
                                        {6, {360000, "cave_mat_t2", 7, "cave_mat_sec_b", 4}},
                                        {10, {1000000, "cave_mat_t2", 9, "cave_mat_sec_c", 5}},
                                        {11, {1210000, "cave_mat_t3", 9, "cave_mat_sec_a", 5}},
                                        {16, {2560000, "cave_mat_t1", 0, "cave_mat_sec_c", 0}},
                                        {17, {2890000, "cave_mat_t1", 0, "cave_mat_sec_a", 0}}})
        EXPECT_EQ(Price(GetCaveUpgradeLingBiCost(target), GetCavePrimaryMaterialIdForTargetLevel(target),
                        GetCavePrimaryMaterialCountForTargetLevel(target),
                        GetCaveSecondaryMaterialIdForTargetLevel(target),
                        GetCaveSecondaryMaterialCountForTargetLevel(target)),
                  price);

    for (const auto& [level, counts] : {std::pair{1, std::array{7, 8, 10}},
                                        {2, {7, 8, 10}},
                                        {3, {8, 9, 11}},
                                        {10, {11, 13, 16}},
                                        {100, {64, 82, 101}},
                                        {200, {151, 193, 236}},
                                        {499, {692, 886, 1081}}})
        EXPECT_EQ(GetSpiritArrayMaterialCounts(level), counts) << level;
}

} // namespace
} // namespace Qavo

/*
 * Checks how equipment comes into being: its price, the reading of its id, the rolls for quality,
 * base values and affixes, and the lookup of affixes and gems by stored name. Several tests rest
 * on saving and comparing the random state. It shows which calls draw nothing, and it lets one
 * test rewind and repeat a piece's draws by hand. Adding, dropping or reordering a draw in the
 * generator therefore fails here even if the pieces still look right.
 */
#include "Engine/Random.h"
#include "Equipment/AffixSystem.h"
#include "Save/SaveData.h"
#include "Support/GearTest.h"

#include <cmath>
#include <regex>
#include <set>

namespace Qavo {
namespace {

using EquipmentGenerationTest = GearTest;
using enum EquipmentQuality;

TEST_F(EquipmentGenerationTest, SellPricesFollowRealmAndQuality) {
    std::vector<int> firstRealm;
    firstRealm.reserve(EnumCount<EquipmentQuality>);
    for (const EquipmentQuality quality : EnumValues<EquipmentQuality>)
        firstRealm.push_back(EquipmentDatabase::CalcSellPrice(1, quality));
    // Quality adds to the price in even steps, 53 or 54 each at this realm, and does not multiply
    // it from one quality to the next.
    EXPECT_EQ(firstRealm, (std::vector{324, 378, 432, 485, 539, 592}));
    EXPECT_EQ(EquipmentDatabase::CalcSellPrice(10, Common), 5795);
    EXPECT_EQ(EquipmentDatabase::CalcSellPrice(10, Legendary), 10051);
    // Either side of the two steps of the price factor.
    for (const auto& [realm, price] : {std::pair{5, 1247}, {6, 1509}, {15, 31169}, {16, 36621}})
        EXPECT_EQ(EquipmentDatabase::CalcSellPrice(realm, Common), price) << realm;
}

TEST_F(EquipmentGenerationTest, AnUnknownRealmOrSlotMakesNothingAndDrawsNothing) {
    // Compared at the end of the test, so the successful lookups by id must not draw either.
    const Random::State before = Random::GetState();
    // Realms run from 1 to 19 and slots from 0 to 4; these lie just outside.
    for (const auto& [realm, slot] : {std::pair{0, 0}, {20, 0}, {1, 5}, {1, -1}})
        EXPECT_FALSE(EquipmentDatabase::CreateEquipment(realm, slot));
    for (const char* id : {"", "equip_r3", "equip_r3_", "equip_r3_s5_abcdef", "equip_r0_s1_abcdef", "equip_rX_s1",
                           "equip_r99999999999_s1", "gem_r1_s1"})
        EXPECT_FALSE(EquipmentDatabase::FindById(id, Common)) << id;
    // Each number is read after its part's first letter, whatever that is, and what follows the slot's is not read.
    using Kind = EquipmentDatabase::PieceKind;
    // In the third row " +7" and "2 " are read as numbers with blanks and a plus sign allowed.
    // Letters directly after the slot's digit spoil the number, while an underscore ends it. The
    // doubled underscore leaves an empty part where the slot should stand.
    const std::pair<std::string, std::optional<Kind>> ids[] = {
        {"equip_r3_s2", Kind{3, 2}},
        {"equip_r19_s4_abcdef", Kind{19, 4}},
        {"equip_r +7_x2 __", Kind{7, 2}},
        {"equip_r1_s3" + std::string(1'000'000, '_'), Kind{1, 3}},
        {"equip_r1_s3_" + std::string(1'000'000, 'a'), Kind{1, 3}},
        {"equip_r1_s3" + std::string(1'000'000, 'a'), std::nullopt},
        {"equip_r1__s3", std::nullopt},
        {"equip_r1", std::nullopt},
    };
    for (const auto& [id, kind] : ids) {
        // Shortened so that a failure does not print a million characters.
        EXPECT_EQ(EquipmentDatabase::ReadId(id), kind) << id.substr(0, 20);
        // Both functions have to agree on which ids are readable.
        EXPECT_EQ(EquipmentDatabase::FindById(id, Common).has_value(), kind.has_value());
    }
    EXPECT_EQ(Random::GetState(), before);
}

TEST_F(EquipmentGenerationTest, AStoredIdRebuildsThePieceAndTakesOnlySavedValuesThatFit) {
    EquipmentData chest = EquipmentDatabase::FindById("equip_r3_s2_0a1b2c", Treasure).value();
    EXPECT_EQ(chest.Id, "equip_r3_s2_0a1b2c");
    EXPECT_EQ(chest.EquipmentName, "玄黄袍");
    EXPECT_EQ(chest.Description, "玄黄套装·袍，宝品质。");

    // Two saved values cannot be matched to three attributes, so none is applied and the computed
    // ones stay.
    EquipmentDatabase::TryApplySavedMainAttributes(chest, {.MainAttrBaseValues = {1, 2}});
    ASSERT_EQ(chest.BaseAttributes.size(), 3U);
    // The base of 350 grows by 1.55 for each realm above the first, twice for realm 3, and by 1.4
    // for the quality, giving about 1177.
    EXPECT_FLOAT_EQ(chest.BaseAttributes[0].BaseValue, 350 * 1.55f * 1.55f * 1.4f);
    EquipmentDatabase::TryApplySavedMainAttributes(chest, {.MainAttrBaseValues = {1, 2, 3}});
    EXPECT_EQ(chest.BaseAttributes[2].Attribute, AttributeType::MagicalDefense);
    EXPECT_EQ(chest.BaseAttributes[2].BaseValue, 3);

    // Numbers outside 0 to 5 read as Common.
    for (const auto& [number, quality] : {std::pair{-1, Common}, {5, Legendary}, {6, Common}})
        EXPECT_EQ(EquipmentDatabase::QualityFromSaveInt(number), quality);
}

TEST_F(EquipmentGenerationTest, APieceDrawsQualityThenVarianceThenCountThenRowAndValuePerAffix) {
    const Random::State start = Random::GetState();
    const EquipmentInstance boots(EquipmentDatabase::CreateEquipment(19, 4).value());
    // Taken once the piece is complete, to be compared with the state after the replay.
    const Random::State end = Random::GetState();
    EXPECT_EQ(boots.Data.EquipmentName, "至尊靴");
    EXPECT_TRUE(std::regex_match(boots.Data.Id, std::regex("equip_r19_s4_[0-9a-f]{6}")));
    EXPECT_TRUE(std::regex_match(boots.UniqueId, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")));

    // From here on the test repeats the generator's draws, and each statement has to stay in its
    // place: one draw out of turn shifts all that follow.
    Random::SetState(start);
    const EquipmentQuality quality = EquipmentDatabase::RollQuality();
    ASSERT_EQ(boots.Data.Quality, quality);
    const EquipmentData plain = Definition(EquipmentSlot::Boots, quality, 19);
    // Each base value has a variance draw of its own, up to a quarter either way.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(boots.Data.BaseAttributes.at(i).BaseValue,
                  plain.BaseAttributes[i].BaseValue * Random::Range(0.75f, 1.25f));
    // The 9 is exclusive, so a piece has at most 8 affixes.
    ASSERT_EQ(std::ssize(boots.Affixes), Random::Range(AffixSystem::GetMinAffixCount(quality), 9));

    // Has to equal the sum of the weights in the boots' pool. With a larger number the walk below
    // could run past the last row.
    constexpr int TotalWeight = 256;
    for (const auto& [row, value] : boots.Affixes) {
        const AffixData* const* picked = AffixPool::GetPoolForSlot(EquipmentSlot::Boots).data();
        // Picks a row by weight. With weights 10 and 20, a roll of 15 passes the first row,
        // leaving 5, which falls within the second.
        for (int roll = Random::Range(0, TotalWeight); roll >= (*picked)->Weight; ++picked)
            roll -= (*picked)->Weight;
        ASSERT_EQ(row, *picked);
        const float drawn = AffixSystem::GetQualityMultiplier(quality) * Random::Range(row->MinValue, row->MaxValue);
        // Rows that start at 1 or more grow with the realm, here by 18 steps of 1.55. Those that
        // start below 1 stay as drawn.
        EXPECT_FLOAT_EQ(value, row->MinValue >= 1 ? drawn * std::pow(1.55f, 18.0f) : drawn) << row->AffixName;
    }
    // Nothing else was drawn, so the two ids take no values from this sequence.
    EXPECT_EQ(Random::GetState(), end);
}

TEST_F(EquipmentGenerationTest, ManyPiecesKeepTheSharesOfQualitiesAndTheBoundsOfAffixes) {
    constexpr int Pieces = 4000;
    constexpr std::array Shares{0.4, 0.3, 0.18, 0.08, 0.03, 0.01};
    constexpr std::array MinAffixes{2U, 2U, 3U, 3U, 4U, 5U};
    // One multiset of affix counts per quality: its size is the number of pieces, its ends the
    // fewest and the most affixes.
    std::array<std::multiset<std::size_t>, Shares.size()> affixCounts;
    std::set<std::string> rolledNames;
    for (int i = 0; i < Pieces; ++i) {
        // Goes through all five slots in turn, since affixes are drawn from a pool that depends on
        // the slot.
        const EquipmentInstance piece(EquipmentDatabase::CreateEquipment(1, i % 5).value());
        affixCounts[IndexOf(piece.Data.Quality)].insert(piece.Affixes.size());
        for (const AffixInstance& affix : piece.Affixes)
            rolledNames.insert(affix.Data->AffixName);
    }

    for (std::size_t q = 0; q < Shares.size(); ++q) {
        const double expected = Shares[q] * Pieces;
        // Allows about three standard deviations: 1600 ± 120 for the commonest quality, 40 ± 19
        // for the rarest.
        ASSERT_NEAR(static_cast<double>(affixCounts[q].size()), expected, 3 * std::sqrt(expected)) << q;
        EXPECT_EQ(*affixCounts[q].begin(), MinAffixes[q]);
        EXPECT_EQ(*affixCounts[q].rbegin(), 8U);
    }
    // The table has 51 rows, and the two named below must not turn up on a new piece.
    EXPECT_EQ(rolledNames.size(), 49U);
    EXPECT_FALSE(rolledNames.contains("冷却缩减") || rolledNames.contains("修炼速度"));
}

TEST_F(EquipmentGenerationTest, LockedAffixesCountTowardTheThreeUsesOfARow) {
    // With a single row to choose from, the limit on repeats is certain to be reached.
    const AffixPool::Rows oneRow = AffixPool::GetPoolForSlot(EquipmentSlot::Helmet).first(1);
    const std::vector<AffixInstance> locked{{oneRow[0], 1}, {oneRow[0], 2}};

    const std::vector affixes = AffixSystem::GenerateAffixesLocked(oneRow, Common, 1, locked, 8);

    // Eight were asked for, but the two locked affixes have used the row twice, which leaves one
    // more.
    ASSERT_EQ(affixes.size(), 3U);
    EXPECT_EQ(affixes[1], locked[1]);
    EXPECT_GE(affixes[2].FinalValue, 60);
    // An empty pool ends with no affixes although three were wanted.
    EXPECT_TRUE(AffixSystem::GenerateAffixesInternal({}, Common, 1, 3).empty());
}

TEST_F(EquipmentGenerationTest, StoredNamesFindTheirAffixesAndGems) {
    ASSERT_EQ(AffixPool::All().size(), 51U);
    // Comparing addresses also shows that the names are distinct: a repeated one would find the
    // same row for both.
    for (const AffixData& row : AffixPool::All())
        EXPECT_EQ(AffixPool::FindAffixBySaveName(row.AffixName), &row);
    EXPECT_EQ(AffixPool::FindAffixBySaveName("生命上限%"), &AffixPool::All()[0]);
    EXPECT_FALSE(AffixPool::FindAffixBySaveName(""));

    ASSERT_EQ(GemDatabase::All().size(), 32U);
    for (const GemData& gem : GemDatabase::All())
        EXPECT_EQ(GemDatabase::FindByItemId(gem.ItemId()), &gem);
    EXPECT_EQ(GemDatabase::FindByItemId("gem_hp_4")->Value, 10000);
    // The item id needs its gem_ prefix; the short id used in sockets does not count.
    EXPECT_FALSE(GemDatabase::FindByItemId("hp_4"));
}

} // namespace
} // namespace Qavo

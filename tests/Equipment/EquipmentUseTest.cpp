/*
 * Follows a piece in use: worn, enhanced, set with gems, refined and reforged. Most checks read
 * the player's attack, because it shows whether the piece's modifiers were added once, renewed
 * after a change and removed again. The Sword helper gives pieces with known affixes so that the
 * sums come out exactly. Refusals are checked for their message and for leaving piece and stones
 * untouched.
 */
#include "Core/EconomyManager.h"
#include "Equipment/AffixPool.h"
#include "Equipment/EquipmentManager.h"
#include "Equipment/EquipmentRefineManager.h"
#include "Equipment/GemSystem.h"
#include "Support/GearTest.h"
#include "Support/Shorthand.h"

namespace Qavo {
namespace {

using namespace EquipmentRefineManager;
using enum EquipmentSlot;

class EquipmentUseTest : public GearTest {
protected:
    static EquipmentManager& Worn() { return EquipmentManager::Get(); }
    static GemSystem& Gems() { return GemSystem::Get(); }

    /// 80 physical attack, and affixes of 1, 2, 3... more.
    static Piece Sword(int affixCount) {
        Piece sword = MakePiece(Weapon);
        // The rolled affixes would make the attack unpredictable. Sword(2) comes to 80 + 1 + 2.
        sword->Affixes.clear();
        for (int i = 1; i <= affixCount; ++i)
            sword->Affixes.push_back({AffixPool::FindAffixBySaveName("物理攻击"), static_cast<float>(i)});
        return sword;
    }

    // Listens from the start of each test, so the counts include the wearing done as preparation.
    EventSpy<> _changes{Events::EquipmentChanged};
};

TEST_F(EquipmentUseTest, AWornPieceCountsOnceAndLeavesNothingBehind) {
    const Piece sword = Sword(2);
    sword->GemSockets = {"patk_1", "unknown", "hp_1"};
    EXPECT_FALSE(Worn().Equip(sword, Helmet));
    EXPECT_EQ(_changes.Count, 0);

    ASSERT_TRUE(Worn().Equip(sword, Weapon));
    // Wearing the same piece again must not add its modifiers a second time.
    ASSERT_TRUE(Worn().Equip(sword, Weapon));
    // 80 from the sword, 1 + 2 from its affixes and 70 from patk_1. The unknown gem adds nothing,
    // and hp_1 raises another attribute.
    EXPECT_EQ(PlayerAttack(), 80 + 3 + 70);
    EXPECT_EQ(sword->RegisteredModifierIds.size(), 6U);
    // Ids carry the piece's unique id and the socket index, which keeps two pieces with the same
    // gem apart.
    EXPECT_EQ(sword->RegisteredModifierIds.back(), "Gem_" + sword->UniqueId + "_S2");

    ASSERT_TRUE(Worn().Equip(Sword(0), Weapon));
    EXPECT_EQ(PlayerAttack(), 80);
    Worn().StripAllEquipmentForLoad();
    EXPECT_EQ(PlayerAttack(), 0);
    EXPECT_FALSE(Worn().Unequip(Weapon));
    EXPECT_EQ(_changes.Count, 3);
}

TEST_F(EquipmentUseTest, EnhancingCostsCoinsUpToTheTopLevel) {
    const Piece sword = Sword(0);
    ASSERT_TRUE(Worn().Equip(sword, Weapon));
    // One level below the top, so a single success reaches it.
    sword->EnhanceLevel = 9;
    EconomyManager::Get().SetLingBi(100);
    EXPECT_FALSE(Worn().Enhance(*sword, 101));
    EXPECT_TRUE(Worn().Enhance(*sword, 30));
    // Refused for the level and not the price, as 70 coins are left.
    EXPECT_FALSE(Worn().Enhance(*sword, 30));
    // At the top level the 80 has grown by half.
    EXPECT_EQ(PlayerAttack(), 120);
    EXPECT_EQ(EconomyManager::Get().LingBi(), 70);
}

TEST_F(EquipmentUseTest, APieceTakesOneGemOfAKindAndOnlyAWornOneRaisesThePlayer) {
    const Piece worn = Sword(0);
    ASSERT_TRUE(Worn().Equip(worn, Weapon));
    EXPECT_TRUE(Gems().SocketGem(*Sword(0), 0, Gem("patk_4"), false));
    EXPECT_EQ(PlayerAttack(), 80);

    // Created after the sword is worn, so that only the gem work is counted.
    const EventSpy sheetChanges(Events::AttributeChanged);
    const EventSpy gemChanges(Events::GemChanged);
    EXPECT_TRUE(Gems().SocketGem(*worn, 1, Gem("patk_1"), false));
    EXPECT_EQ(sheetChanges.Count, 1);
    EXPECT_EQ(PlayerAttack(), 150);
    // In turn: a second gem of the patk kind, a socket already filled, and indices on either side
    // of 0 to 2.
    for (const auto& [socket, id] : {std::pair{0, "patk_2"}, {1, "matk_1"}, {-1, "matk_1"}, {3, "matk_1"}})
        EXPECT_FALSE(Gems().SocketGem(*worn, socket, Gem(id), false)) << socket;
    EXPECT_FALSE(Gems().UnsocketGem(*worn, 0, false));
    EXPECT_EQ(Gems().UnsocketGem(*worn, 1, false), "patk_1");
    EXPECT_EQ(PlayerAttack(), 80);
    EXPECT_EQ(gemChanges.Count, 2);

    EXPECT_EQ(GemSystem::Synthesize(Gem("matk_3")), &Gem("matk_4"));
    EXPECT_FALSE(GemSystem::Synthesize(Gem("matk_4")));
}

TEST_F(EquipmentUseTest, ARefusedRefineSaysWhyAndTakesNoStone) {
    // Where several reasons apply, the order of the checks decides: the first row has no affixes
    // either, yet the limit is reported. The price doubles with each earlier refine, so three
    // locks cost 4 at first and 4 × 16 = 64 after four refines.
    const struct {
        int Affixes;
        int RefineCount;
        std::vector<int> Locks;
        const char* Message;
    } cases[] = {
        {0, 5, {}, "洗练/重铸次数已达上限 5"},
        {0, 0, {}, "该装备没有可洗练的词缀"},
        {5, 0, {7}, "锁定词缀索引非法"},
        {5, 0, {2, 2}, "重复锁定同一词缀"},
        {6, 0, {0, 1, 2, 3}, "最多锁定 3 条词缀"},
        {2, 0, {0, 1}, "已全部锁定，无可洗练词缀"},
        {5, 0, {0, 1, 2}, "洗练石不足（需要 4，拥有 3）"},
        {5, 1, {0, 1}, "洗练石不足（需要 4，拥有 3）"},
        {5, 4, {0, 1, 2}, "洗练石不足（需要 64，拥有 3）"},
    };
    // One stone short of the cheapest price among the last three rows.
    Put(0, ItemDatabase::RefineStone, 3);
    for (const auto& [affixes, refineCount, locks, message] : cases) {
        const Piece sword = Sword(affixes);
        sword->RefineCount = refineCount;
        const Outcome outcome = TryRefine(*sword, locks, false);
        EXPECT_FALSE(outcome);
        EXPECT_EQ(outcome.Message, message);
        EXPECT_EQ(sword->Affixes, Sword(affixes)->Affixes);
        EXPECT_EQ(sword->RefineCount, refineCount);
    }
    EXPECT_EQ(TryReforge(*Sword(2), false).Message, "重铸石不足（需要 1，拥有 0）");
    EXPECT_EQ(Ring().GetTotalCountOfItem(RefineStoneItemId), 3);
}

TEST_F(EquipmentUseTest, ARefineKeepsTheLockedAffixesInFrontAndUpdatesTheWearer) {
    const Piece sword = Sword(5);
    // Left unlocked, so an attack below 1000 later proves that the old modifier is gone from the
    // player.
    sword->Affixes[1].FinalValue = 1000;
    const std::vector before = sword->Affixes;
    ASSERT_TRUE(Worn().Equip(sword, Weapon));
    Put(0, ItemDatabase::RefineStone, 2);

    // The locks are given out of order, and the kept affixes follow the order given: 3 first, then
    // 0.
    ASSERT_TRUE(TryRefine(*sword, std::array{3, 0}, false));

    ASSERT_EQ(sword->Affixes.size(), 5U);
    EXPECT_EQ(sword->Affixes[0], before[3]);
    EXPECT_EQ(sword->Affixes[1], before[0]);
    EXPECT_LT(PlayerAttack(), 1000);
    // Two locks on a first refine cost exactly the two stones, which frees their slot.
    EXPECT_EQ(Ring().UsedSlots(), 0);
    EXPECT_EQ(_changes.Count, 1 + 2);
}

TEST_F(EquipmentUseTest, FiveReforgesCostDoubleEachAndUseThePieceUp) {
    const Piece sword = MakePiece(Weapon, EquipmentQuality::Legendary);
    Put(0, ItemDatabase::ReforgeStone, 100);
    // The costs are 1, 2, 4, 8 and 16, taking 100 down to 69.
    for (const int left : {99, 97, 93, 85, 69}) {
        // Emptied each time, so that the count below can only come from the new roll.
        sword->Affixes.clear();
        ASSERT_TRUE(TryReforge(*sword, true));
        EXPECT_GE(sword->Affixes.size(), 5U);
        EXPECT_EQ(Ring().GetTotalCountOfItem(ReforgeStoneItemId), left);
    }
    // The limit refuses the sixth, as 69 stones would still cover a price of 32.
    EXPECT_FALSE(TryReforge(*sword, true));
    EXPECT_EQ(_changes.Count, 5);
}

} // namespace
} // namespace Qavo

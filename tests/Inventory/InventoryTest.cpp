/*
 * Checks the slot rules of the player's ring: how items stack, how equipment takes slots, and how
 * selling, consuming, growing and selling on arrival change it. A test lays out slots with Put,
 * which announces no change, then calls the operations and compares slot counts, coins and the
 * number of announcements. State carries over from step to step within a test, so the steps cannot
 * be reordered. The last two tests leave the ring alone and check the auto-sell settings and the
 * item definitions.
 */
#include "Core/EconomyManager.h"
#include "Inventory/AutoSellEquipmentSettings.h"
#include "Save/SaveData.h"
#include "Skill/SkillDatabase.h"
#include "Support/GearTest.h"
#include "Support/Shorthand.h"

#include <limits>

namespace Qavo {
namespace {

using namespace ItemDatabase;
using enum EquipmentQuality;
using enum EquipmentSlot;

// Serves both as a request far beyond what can fit and as a stack size at which 32-bit sums would
// overflow.
constexpr int Largest = std::numeric_limits<int>::max();

class InventoryTest : public GearTest {
protected:
    // Reads from slot 0 upwards without a bounds check, so the ring must have at least this many
    // slots.
    static std::vector<int> Counts(int slots) {
        std::vector<int> counts;
        counts.reserve(slots);
        for (int index = 0; index < slots; ++index)
            counts.push_back(Ring().Slots()[index].Count);
        return counts;
    }

    EventSpy<> _changes{Events::InventoryChanged};
};

TEST_F(InventoryTest, StacksAreToppedUpBeforeEmptySlotsAreTaken) {
    Put(1, TaiYiZhenShui, 5000);
    // Slot 1 is already above the limit of 999 and must be passed over, so the first 5 go to slot
    // 3.
    Put(3, TaiYiZhenShui, 10);
    EXPECT_EQ(Ring().AddItem(TaiYiZhenShui, 5), 5);
    EXPECT_EQ(Counts(4), (std::vector{0, 5000, 0, 15}));
    // Slot 3 takes 984 to reach 999; the other 1016 fill slot 0 with 999 and leave 17 for slot 2.
    EXPECT_EQ(Ring().AddItem(TaiYiZhenShui, 2000), 2000);
    EXPECT_EQ(Counts(4), (std::vector{999, 5000, 17, 999}));
    EXPECT_EQ(Ring().AddItem(TaiYiZhenShui, 0), 0);
    EXPECT_EQ(_changes.Count, 2);
}

TEST_F(InventoryTest, AFullRingTakesOnlyWhatFitsItsStacks) {
    Put(7, RenShen, 990);
    FillRing();
    EXPECT_EQ(Ring().AddEquipmentItem(Definition(Helmet)), 0);
    EXPECT_EQ(Ring().AddEquipmentWithInstance(MakePiece(Helmet)), 0);
    EXPECT_EQ(_changes.Count, 0);

    EXPECT_TRUE(Ring().HasRoomFor(RenShen));
    // 990 + 9 = 999, so 9 is all that the one open stack can take of the huge request.
    EXPECT_EQ(Ring().AddItem(RenShen, Largest), 9);
    EXPECT_FALSE(Ring().HasRoomFor(RenShen));
    EXPECT_EQ(Ring().AddItem(HeShouWu, 5), 0);
    // Both AddItem calls announce, even the one that placed nothing, unlike the refused equipment
    // above.
    EXPECT_EQ(_changes.Count, 2);
}

TEST_F(InventoryTest, EquipmentTakesASlotAndAPieceEach) {
    const ItemData sword = CreateEquipmentItem(Definition(Weapon));
    EXPECT_EQ(Ring().AddItem(sword, 2), 2);
    // A count of 3 is cut to 1, because a slot holds a single piece.
    Put(2, sword, 3);
    EXPECT_EQ(Counts(4), (std::vector{1, 1, 1, 0}));
    EXPECT_NE(Ring().GetEquipmentInstance(0)->UniqueId, Ring().GetEquipmentInstance(1)->UniqueId);
    EXPECT_TRUE(Ring().GetEquipmentInstance(2));

    // Discarding more than is there empties the slot, and the piece's instance goes with it.
    EXPECT_TRUE(Ring().DiscardItem(1, 5));
    EXPECT_FALSE(Ring().GetEquipmentInstance(1));
    EXPECT_EQ(Ring().AddEquipmentItem(RenShen, Definition(Weapon)), 0);
    // Slot 1 is empty by now, so the second entry found is the piece in slot 2.
    EXPECT_EQ(Ring().GetItemsByType(ItemType::Equipment).at(1).Index, 2);
    EXPECT_TRUE(Ring().GetItemsByType(ItemType::Gem).empty());
}

TEST_F(InventoryTest, SellingPaysForWhatIsThere) {
    Put(0, JingLianShi, 20);
    // Zero and negative counts, an empty slot and indices outside the filled part must all be
    // refused without touching the stack in slot 0.
    for (const auto& [index, count] : {std::pair{0, 0}, {0, -3}, {1, 1}, {-1, 1}, {100, 1}}) {
        EXPECT_FALSE(Ring().SellItem(index, count));
        EXPECT_FALSE(Ring().RemoveItem(index, count));
    }
    // 50 are asked for but 20 are sold, at 15 coins each: 300.
    EXPECT_TRUE(Ring().SellItem(0, 50));
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Ring().UsedSlots(), 0);

    // Restored stacks keep their counts, however large.
    Put(0, XianZunDan, Largest);
    Put(1, XianZunDan, Largest);
    Put(2, XianZunDan, Largest);
    EXPECT_EQ(Ring().GetTotalCountOfItem(XianZunDan.Id), 3LL * Largest);
    // The amount equals one whole stack, so slot 0 is emptied and slots 1 and 2 are left for the
    // sales below.
    EXPECT_TRUE(Ring().TryConsumeItemById(XianZunDan.Id, Largest));
    EXPECT_EQ(Ring().GetTotalCountOfItem(XianZunDan.Id), 2LL * Largest);
    EXPECT_TRUE(Ring().SellItem(1, Largest));
    EXPECT_TRUE(Ring().SellItem(2, Largest));
    EXPECT_EQ(Coins(), 300 + 2 * 120000LL * Largest);
    EXPECT_EQ(Ring().UsedSlots(), 0);
}

// The limit is inclusive: Common and Treasure are sold for 324 + 432 = 756, while the Immortal
// piece and the stack that is not equipment stay. The second sale finds nothing and so announces
// nothing.
TEST_F(InventoryTest, ABatchSaleTakesPiecesUpToAQualityAndAnnouncesOnce) {
    Put(0, MakePiece(Helmet, Common));
    Put(1, MakePiece(Helmet, Immortal));
    Put(2, MakePiece(Helmet, Treasure));
    Put(3, RenShen, 4);

    const BatchSale sale = Ring().BatchSellEquipment(Treasure);

    EXPECT_EQ(sale.SoldCount, 2);
    EXPECT_EQ(sale.Income, 324 + 432);
    EXPECT_EQ(Coins(), sale.Income);
    EXPECT_EQ(Counts(4), (std::vector{0, 1, 0, 4}));
    EXPECT_EQ(Ring().BatchSellEquipment(Treasure).SoldCount, 0);
    EXPECT_EQ(_changes.Count, 1);
}

TEST_F(InventoryTest, ConsumingTakesTheWholeAmountOrNothing) {
    Put(0, CaveMatTier1, 5);
    Put(2, CaveMatTier1, 4);
    EXPECT_FALSE(Ring().TryConsumeItemById("cave_mat_t1", 10));
    EXPECT_TRUE(Ring().TryConsumeItemById("", 0));
    // The id comes from slot 0's own data, and the call empties that slot while it still has 2 of
    // the 7 to take from slot 2.
    EXPECT_TRUE(Ring().TryConsumeItemById(Ring().Slots()[0].Data->Id, 7));
    EXPECT_EQ(Counts(3), (std::vector{0, 0, 2}));
    EXPECT_EQ(_changes.Count, 2);
}

TEST_F(InventoryTest, TheRingGrowsToItsLimitAndIsNotPaidForBeyond) {
    EXPECT_FALSE(Ring().Expand());
    EXPECT_FALSE(Ring().ExpandCapacity(0));
    EconomyManager::Get().SetXianYuan(25);
    EXPECT_TRUE(Ring().Expand());
    EXPECT_EQ(Ring().Capacity(), 110);
    // The request is cut down to the limit of 1000 slots. After that Expand must fail before it
    // charges, so the 15 left of the 25 stay.
    EXPECT_TRUE(Ring().ExpandCapacity(Largest));
    EXPECT_FALSE(Ring().Expand());
    EXPECT_EQ(EconomyManager::Get().XianYuan(), 15);

    Put(999, MakePiece(Boots));
    // Clearing for a load empties the slots but keeps the capacity.
    Ring().ClearAllSlotsForLoad();
    EXPECT_EQ(Ring().FreeSlots(), 1000);
}

TEST_F(InventoryTest, AutoSellTakesNewPiecesOfTheChosenQualitiesButNeverOneThatWasWorn) {
    AutoSellEquipmentSettings::SetQualityEnabled(Spiritual, true);
    // Choosing a quality does nothing until the main switch is on, so this piece stays.
    EXPECT_EQ(Ring().AddEquipmentItem(Definition(Helmet, Spiritual)), 1);
    AutoSellEquipmentSettings::SetEnabled(true);
    EXPECT_EQ(Ring().AddEquipmentItem(Definition(Helmet, Treasure)), 1);
    // A piece that arrives with its instance is exempt, though its quality is chosen.
    EXPECT_EQ(Ring().AddEquipmentWithInstance(MakePiece(Helmet, Spiritual)), 1);
    EXPECT_EQ(Ring().AddItem(JinWenShi, 1), 1);
    EXPECT_EQ(Coins(), 0);

    // The call still reports 1 taken, but the piece turns into 378 coins at once and the ring
    // stays at 4 used slots.
    EXPECT_EQ(Ring().AddEquipmentItem(Definition(Helmet, Spiritual)), 1);
    EXPECT_EQ(Coins(), 378);
    EXPECT_EQ(Ring().UsedSlots(), 4);
}

TEST_F(InventoryTest, AutoSellSettingsKeepSixBitsAndAnnounceOnlyTheSwitch) {
    const EventSpy switches(Events::AutoSellEquipmentChanged);
    // 255 is cut to the six known bits, 63. Switching Common off clears bit 0 and leaves 62, and
    // quality 6 lies outside the mask and changes nothing.
    AutoSellEquipmentSettings::RestoreFromSave({.AutoSellEquipmentEnabled = true, .AutoSellEquipmentQualityMask = 255});
    AutoSellEquipmentSettings::SetEnabled(true);
    AutoSellEquipmentSettings::SetQualityEnabled(Common, false);
    AutoSellEquipmentSettings::SetQualityEnabled(static_cast<EquipmentQuality>(6), true);

    SaveData saved;
    AutoSellEquipmentSettings::CopyToSave(saved);
    EXPECT_TRUE(saved.AutoSellEquipmentEnabled);
    EXPECT_EQ(saved.AutoSellEquipmentQualityMask, 62);
    EXPECT_EQ(switches.Count, 1);
}

TEST_F(InventoryTest, ItemsAreFoundByIdAndBuiltForGemsAndSkills) {
    // Comparing pointers also catches two items that share an id, since the lookup could return
    // only one of them.
    ASSERT_EQ(All().size(), 54U);
    for (const ItemData* item : All())
        EXPECT_EQ(FindFixedById(item->Id), item);
    EXPECT_EQ(GetRealmDan(9), &DuJieDanItem);
    EXPECT_EQ(GetRealmDan(19), &XianZunDan);
    EXPECT_FALSE(GetRealmDan(0) || GetRealmDan(20));
    EXPECT_EQ(GetItemNameOrId("mat_001"), "mat_001");
    EXPECT_EQ(GetItemNameOrId("array_mat_b"), "阵纹灵砂");
    EXPECT_EQ(ItemData::GetQualityName(static_cast<EquipmentQuality>(6)), "?");

    const ItemData gem = CreateGemItem(Gem("crit_3"));
    EXPECT_EQ(gem.Description, "暴击伤害宝石 Lv.3，暴击伤害 +25.0%");
    EXPECT_EQ(gem.Quality, Treasure);
    EXPECT_EQ(gem.SellPrice, 90);
    EXPECT_EQ(CreateGemItem(Gem("hp_1")).Description, "生命宝石 Lv.1，生命上限 +500");

    const ItemData book =
        CreateSkillBook({.Id = "n01", .Name = "吐纳", .Description = "调息。", .Type = SkillType::Passive});
    EXPECT_EQ(book.Description, "[被动技能] 调息。 使用后学习此技能。");
    EXPECT_EQ(book.SellPrice, 30);
    // The book leads back to the skill through its own id, which differs from the skill's: the
    // plain "n01" finds nothing.
    EXPECT_EQ(FindSkillByBookId(book.Id)->Id, "n01");
    EXPECT_FALSE(FindSkillByBookId("n01"));
}

} // namespace
} // namespace Qavo

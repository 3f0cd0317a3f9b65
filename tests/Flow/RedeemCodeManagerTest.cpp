/*
 * Redeems codes in a fresh world and compares the reward lines with the balances, cultivation and
 * inventory slots that they claim to have changed. A helper folds the result into one string, the
 * joined rewards or the refusal, so success and failure are checked in the same way.
 */
#include "Flow/RedeemCodeManager.h"

#include "Core/EconomyManager.h"
#include "Engine/Strings.h"
#include "Inventory/InventoryManager.h"
#include "Inventory/ItemDatabase.h"
#include "Realm/RealmManager.h"
#include "Save/SaveManager.h"
#include "Support/WorldTest.h"

namespace Qavo {
namespace {

using RedeemCodeManagerTest = WorldTest;

/// The reward lines, or the refusal.
std::string Redeem(const std::string& code) {
    const auto [result, lines] = RedeemCodeManager::Get().TryRedeem(code);
    return result ? Join(lines, "|") : result.Message;
}

TEST_F(RedeemCodeManagerTest, EachCodeGrantsItsGiftOnce) {
    const struct {
        std::string Code, Lines;
        std::int64_t LingBi, XianYuan;
        float XiuWei;
        int Pieces;
    } gifts[] = {
        {"803716552", "灵币 +10万|仙缘 +300|修为 +5000|炼气装备 ×5（随机品质）", 100'000, 300, 5000, 5},
        {"6283905", "灵币 +20万|仙缘 +180", 200'000, 180},
        {"7351", "仙缘 +1000", 0, 1000},
        {"9385", "灵币 +20万|仙缘 +1200", 200'000, 1200},
        {"内部校验码3071", "灵币 +100000万|仙缘 +1000000000|修为 +1E+11", 1'000'000'000, 1'000'000'000, 1e11f},
        {"青霄剑主7263", "灵币 +500万|仙缘 +8000|修为 +3000000", 5'000'000, 8000, 3e6f},
    };
    for (const auto& gift : gifts) {
        // A fresh world for each gift clears the balances and the used codes, so the totals below
        // belong to this gift alone.
        Start();
        SaveManager::Get().SetPlayerName(" 青霄剑主 ");
        // The plain space before the code and the ideographic one after it must be ignored. The
        // bare code then counts as the same one, already used.
        EXPECT_EQ(Redeem(" " + gift.Code + "\u3000"), gift.Lines);
        EXPECT_EQ(Redeem(gift.Code), "该兑换码已使用过");
        EXPECT_EQ(EconomyManager::Get().LingBi(), gift.LingBi);
        EXPECT_EQ(EconomyManager::Get().XianYuan(), gift.XianYuan);
        EXPECT_EQ(RealmManager::Get().CurrentCultivation(), gift.XiuWei);
        EXPECT_EQ(InventoryManager::Get().UsedSlots(), gift.Pieces);
        EXPECT_FALSE(SaveManager::Get().HasSave()) << "nothing is saved outside a game session";
    }
}

TEST_F(RedeemCodeManagerTest, ARefusalRecordsNothing) {
    EXPECT_EQ(Redeem(""), "请输入兑换码");
    EXPECT_EQ(Redeem("  "), "兑换码无效");
    // Full-width digits are not converted, so this is not the code 7351.
    EXPECT_EQ(Redeem("７３５１"), "兑换码无效");
    EXPECT_EQ(Redeem("青霄剑主7263"), "该兑换码仅限角色名为「青霄剑主」的玩家使用");
    EXPECT_TRUE(RedeemCodeManager::Get().RedeemedCodes().empty());
    EXPECT_EQ(EconomyManager::Get().XianYuan(), 0);
}

TEST_F(RedeemCodeManagerTest, CountsOnlyThePiecesThatFindRoom) {
    InventoryManager& ring = InventoryManager::Get();
    // The full stacks take slots 0 to 97. Of the gift's five pieces only two find room, in slots
    // 98 and 99, and the reward line must say two.
    ASSERT_GT(ring.AddItem(ItemDatabase::RefineStone, 98 * ItemData::StackLimit), 0);
    EXPECT_TRUE(Redeem("803716552").ends_with("炼气装备 ×2（随机品质）"));
    EXPECT_TRUE(ring.GetEquipmentInstance(98)->Data.Id.starts_with("equip_r1_s0"));
    EXPECT_TRUE(ring.GetEquipmentInstance(99)->Data.Id.starts_with("equip_r1_s1"));
}

} // namespace
} // namespace Qavo

/*
 * Buys in the market and in the mall by tapping through the game's UI, then compares the balance,
 * the contents of the ring and the tip. Coins pay in the market and immortal fate in the mall, and
 * both shops build their panel from the same template, which is why breaking it concerns both.
 * Goods go through a popup where the amount is chosen, while skill books are bought with a single
 * tap. The last test needs no game: it calls the builder of the skill figures directly.
 */
#include "Engine/Ui/Text.h"
#include "Save/SaveData.h"
#include "Save/SaveManager.h"
#include "Skill/SkillDatabase.h"
#include "Skill/SkillManager.h"
#include "Support/FloatingText.h"
#include "Support/TradeTest.h"
#include "UI/MarketUI.h"

#include <gmock/gmock.h>

namespace Qavo {
namespace {

using namespace ItemDatabase;

class ShopUITest : public TradeTest {
protected:
    static constexpr const char* FirstBuy = "MarketItemCell_0/Buy";

    [[nodiscard]] std::string Tip() const { return TextOf("Tip"); }
};

TEST_F(ShopUITest, EveryTabOfTheMarketSellsAtItsPrice) {
    // ItemId and Tip are compared as beginnings, so the gem row can leave open which gem is on
    // offer. Names are aligned left unless a row says otherwise, as the books do.
    const struct {
        const char* Label;
        int Price;
        const char* ItemId;
        const char* Tip;
        TextAlign NameAlign = TextAlign::Left;
    } tabs[]{
        {"1000灵币", 1'000, "con_020", "购买了 空鸣石 x1"},
        {"180,000灵币", 180'000, "cave_mat_t1", "购买了 洞府灵材·甲 x1"},
        {"600灵币", 600, "book_n01", "获得了 火球术 秘籍！", TextAlign::Center},
        {"7000灵币", 7'000, "book_np01", "获得了 刚猛 秘籍！", TextAlign::Center},
        {"5000灵币", 5'000, "gem_", "购买了 "},
    };
    // More than 32 bits can hold, so a balance cut to an int would show in the first comparison.
    std::int64_t coins = 5'000'000'000;
    EconomyManager::Get().SetLingBi(coins);
    Tap("MarketBtn");
    for (int index = 0; const auto& tab : tabs) {
        Tap("MarketPanel/Tab_" + std::to_string(index));
        EXPECT_EQ(LitTabs("MarketPanel"), std::to_string(index));
        EXPECT_EQ(TextOf(FirstBuy), tab.Label);
        EXPECT_EQ(Find("MarketItemCell_0/Name")->Get<Text>()->GetAlign(), tab.NameAlign);
        Tap(FirstBuy);
        // A book has no popup: the first tap has bought it already.
        if (!std::string_view(tab.ItemId).starts_with("book_"))
            Tap("Box/Buy");
        coins -= tab.Price;
        EXPECT_EQ(TextOf("CoinText"), "灵币: " + std::to_string(coins));
        EXPECT_TRUE(Tip().starts_with(tab.Tip)) << Tip();
        // The ring starts empty and each purchase takes the next slot, so the tab's index is also
        // the slot's. It is incremented here, after its last use in the round.
        EXPECT_TRUE(Ring().Slots()[index++].Data.value().Id.starts_with(tab.ItemId));
    }
    EXPECT_EQ(Coins(), coins);

    // The first tap closes the market and the second opens it again, with the last tab still
    // chosen.
    TapEach({"MarketBtn", "MarketBtn"});
    EXPECT_EQ(LitTabs("MarketPanel"), "4");
    EXPECT_EQ(TextOf("MarketItemCell_3/Buy"), "1080000灵币");
}

TEST_F(ShopUITest, TheAmountStaysBetweenOneAndWhatTheBalanceAffords) {
    // The item costs 1,000. With 2,500 coins the amount stops at 2. With 999 it stays at 1, though
    // that is more than the balance. In the last row 2^32 pieces are affordable, which would be 0
    // in 32 bits; computed in full, it allows 1 + 1 + 10 = 12.
    const struct {
        std::int64_t Coins;
        const char* Total;
    } cases[]{{2'500, "总价: 2000"}, {999, "总价: 1000"}, {std::int64_t{1000} << 32, "总价: 12000"}};
    Tap("MarketBtn");
    for (const auto& [coins, total] : cases) {
        EconomyManager::Get().SetLingBi(coins);
        TapEach({FirstBuy, "P1", "P10"});
        EXPECT_EQ(TextOf("Total"), total);
        // From 12 the steps lead to 2, then 1, and the last one must not go below it.
        TapEach({"M10", "M1", "M1"});
        EXPECT_EQ(TextOf("Box/Amount"), "数量: 1");
        Tap("Box/Cancel");
        EXPECT_EQ(Coins(), coins);
    }
}

TEST_F(ShopUITest, ShortOfCoinsNothingIsBought) {
    EconomyManager::Get().SetLingBi(599);
    TapEach({"MarketBtn", FirstBuy, "Box/Buy"});
    EXPECT_EQ(Tip(), "灵币不足！");
    // The popup opens even when one piece is too dear. The refusal comes on Buy, and its tip has
    // to be drawn above the popup to be read.
    EXPECT_TRUE(IsBareTextOn(*Find("MarketPanel"), "Tip")) << "over the buy popup, which stays open";
    // The book costs 600, one coin more than there is, and is refused without a popup.
    TapEach({"Box/Cancel", "MarketPanel/Tab_2", FirstBuy});
    EXPECT_EQ(Coins(), 599);
    EXPECT_EQ(Ring().UsedSlots(), 0);
}

TEST_F(ShopUITest, OnlyWhatFitsIntoTheRingIsPaidFor) {
    EconomyManager::Get().SetLingBi(20'000);
    // Slot 0 has room for four more and FillRing leaves no other space. The purchase asks for 11,
    // which 20,000 coins would cover, but 4 are delivered and 4,000 coins are charged.
    Put(0, KongMingShi, ItemData::StackLimit - 4);
    FillRing();
    TapEach({"MarketBtn", FirstBuy, "P10", "Box/Buy"});
    EXPECT_EQ(Tip(), "购买了 空鸣石 x4");
    TapEach({FirstBuy, "Box/Buy"});
    EXPECT_EQ(Tip(), "纳戒已满！");
    // With the ring full, the direct purchase of a book must be refused too, so the balance stays
    // at 16,000.
    TapEach({"MarketPanel/Tab_2", FirstBuy});
    EXPECT_EQ(Coins(), 16'000);
    EXPECT_EQ(Held(KongMingShi), ItemData::StackLimit);
}

TEST_F(ShopUITest, TheMallChargesImmortalFateAndSaves) {
    EconomyManager::Get().SetLingBi(1'000);
    EconomyManager::Get().SetXianYuan(25);
    // A stone costs 10, so 25 allows two: adding ten stops there, and 5 remain.
    TapEach({"XianYuanBtn", "MarketItemCell_1/Buy", "P10"});
    EXPECT_EQ(TextOf("XianYuanMallPanel/Tab_0"), "材料");
    EXPECT_FALSE(Find("XianYuanMallPanel/Tab_1"));
    EXPECT_EQ(TextOf("Total"), "总价: 20 仙缘");
    Tap("Box/Buy");
    // The purchase is saved by the running game, so a few frames pass before the save is loaded.
    RunFrames(3);
    EXPECT_EQ(TextOf("CoinText"), "仙缘: 5");
    EXPECT_EQ(SaveManager::Get().Load().value().XianYuan, 5);

    // The first item costs more than the 5 left, and the coins must not be used in their place.
    TapEach({FirstBuy, "Box/Buy"});
    EXPECT_EQ(Tip(), "仙缘不足！");
    EXPECT_EQ(Held(RefineStone), 2);
    EXPECT_EQ(Held(ReforgeStone), 0);
    EXPECT_EQ(Coins(), 1'000);
}

TEST_F(ShopUITest, ALearnedSkillIsNotForSaleButShowsItsDetail) {
    SkillManager::Get().ForceLearnSkill(*SkillDatabase::FindById("n01"));
    TapEach({"MarketBtn", "MarketPanel/Tab_2", "MarketItemCell_0/CellDetail"});
    // A learned skill has a status in place of the buy button, while its detail can still be
    // opened.
    EXPECT_FALSE(Find(FirstBuy));
    EXPECT_EQ(TextOf("MarketItemCell_0/Status"), "已学会");
    EXPECT_EQ(TextOf("Box/Subtitle"), "[主动] 直接伤害");
    EXPECT_EQ(TextOf("Box/Stats"),
              "冷却回合: 4\n法力消耗: 20\n目标数量: 2\n伤害倍率: 120%\n标签: 群体\n需求境界: 炼气");
    Tap("Box/Close");
    EXPECT_FALSE(Find("MarketSkillDetailPopup"));
}

TEST_F(ShopUITest, EverySkillsDescriptionStaysClearOfItsFigures) {
    Tap("MarketBtn");
    for (const auto& [tab, skills] : {std::pair{"MarketPanel/Tab_2", SkillDatabase::MarketActives()},
                                      std::pair{"MarketPanel/Tab_3", SkillDatabase::MarketPassives()}}) {
        Tap(tab);
        for (std::size_t index = 0; index < skills.size(); ++index) {
            const std::string cell = "MarketItemCell_" + std::to_string(index);
            // A tap needs the cell in view. Cells further down have a more negative Y, and
            // ScrollTo takes the distance from the top as a positive number, hence the minus.
            Find("ScrollArea")->Get<ScrollView>()->ScrollTo(-Find(cell)->Rect().AnchoredPosition.Y);
            Tap(cell + "/CellDetail");
            EXPECT_TRUE(Find("Box/Description")->Get<Text>()->FitsItsRectangle()) << TextOf("Box/Title");
            Tap("Box/Close");
        }
    }
}

TEST_F(ShopUITest, ABrokenPanelTemplateIsReportedInTheShopsName) {
    std::string panel = Assets.Read("UI/Prefabs/MarketPanel.xml");
    // The 7 is the length of "Tab_{i}". Under their new name the market cannot find its tabs. The
    // asset is changed before Relaunch, so that the new run reads it.
    Assets.Write("UI/Prefabs/MarketPanel.xml", panel.replace(panel.find("Tab_{i}"), 7, "Plain{i}"));
    Relaunch();
    TapEach({"MarketBtn", "XianYuanBtn"});
    EXPECT_THAT(Log.TakeErrors(), testing::ElementsAre(testing::StartsWith("[MarketUI]")));
    EXPECT_EQ(TextOf("MarketItemCell_1/Name"), RefineStone.Name) << "the mall needs no tab";

    for (const bool isMissing : {false, true}) {
        BreakTemplate("MarketPanel", isMissing);
        TapEach({"MarketBtn", "XianYuanBtn"});
        // One error from each shop, in the order of the taps.
        const auto errors = Log.TakeErrors();
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_TRUE(errors[0].starts_with("[MarketUI]"));
        EXPECT_TRUE(errors[1].starts_with("[XianYuanMallUI]"));
    }
}

TEST(MarketSkillDetailTest, EachFigureHasALineOnlyWhenItApplies) {
    // These three lines come first for an active skill even when they are 0. Passive skills go
    // without them.
    const std::string head = "冷却回合: 0\n法力消耗: 0\n目标数量: 0\n";
    // Fields not named in a row keep their defaults and must not produce a line. A shield based on
    // the caster's defense shows that formula instead of the multiplier. Signs are kept, as in
    // -12.5%, and a bonus is flat for 破防 but a percentage for 暴击率: 0.5 becomes +50.0%.
    const std::pair<SkillData, std::string> cases[]{
        {{.TargetCount = AllTargets}, "冷却回合: 0\n法力消耗: 0\n目标: 全体"},
        {{.DoTMultiplier = 0.3f,
          .DoTDuration = 2,
          .DoTUsesSeparateDamageType = true,
          .DoTDamageType = DamageType::True},
         head + "持续伤害: 30%/回合 × 2回合 (真实)"},
        {{.ShieldMultiplier = 1, .ShieldDuration = 3, .ShieldFromCasterDefense = true},
         head + "护盾: 施法者 80%物理防御+100%法术防御 ×3回合"},
        {{.ShieldMultiplier = 1.5f, .ShieldDuration = 3}, head + "护盾倍率: 150% 持续3回合"},
        {{.BuffValue = -0.125f, .BuffDuration = 2}, head + "属性变化: -12.5% 持续2回合"},
        {{.TauntDuration = 2, .EffectDuration = 3}, head + "嘲讽: 2回合"},
        {{.Type = SkillType::Passive, .BonusAttribute = AttributeType::ArmorBreak, .BonusValue = 50}, "加成: 破防 +50"},
        {{.Type = SkillType::Passive, .BonusAttribute = AttributeType::CritRate, .BonusValue = 0.5f},
         "加成: 暴击率 +50.0%"},
    };
    for (const auto& [skill, lines] : cases)
        EXPECT_EQ(MarketUI::BuildMarketSkillDetailStats(skill), lines + "\n需求境界: 凡人");
}

} // namespace
} // namespace Qavo

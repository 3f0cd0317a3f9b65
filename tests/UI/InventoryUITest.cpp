/*
 * Plays through the inventory panel by tapping: a test puts items into numbered ring slots, opens
 * the panel, selects a cell and then checks the tip, the coins and what the ring still holds.
 * Slots and cells are different things: Put takes a slot of the ring, while Cell counts what the
 * current tab shows. Many tests change the ring behind the panel's back, to check that an action
 * looks at the slot again before it touches anything.
 */
#include "UI/InventoryUI.h"

#include "Engine/Scene.h"
#include "Engine/Ui/Text.h"
#include "Equipment/EquipmentManager.h"
#include "Realm/RealmManager.h"
#include "Skill/SkillDatabase.h"
#include "Skill/SkillManager.h"
#include "Support/Shorthand.h"
#include "Support/TradeTest.h"

namespace Qavo {
namespace {

using namespace ItemDatabase;
using enum EquipmentQuality;
using enum EquipmentSlot;

class InventoryUITest : public TradeTest {
protected:
    static std::string Cell(int index) { return "InventoryItemCell_" + std::to_string(index); }
    static Piece Worn() { return EquipmentManager::Get().GetEquipment(Weapon); }

    // Equips through the manager and not through the panel, so an open panel is not told about it.
    static Piece Wear(Piece piece) {
        EXPECT_TRUE(EquipmentManager::Get().Equip(piece, piece->Data.Slot));
        return piece;
    }

    /// Opens the panel anew and taps its first cell.
    void SelectFirst() {
        // The button toggles, so an open panel has to be closed first; a single tap would leave it
        // shut and Cell(0) out of reach.
        if (Find("InventoryPanel"))
            Tap("InventoryBtn");
        TapEach({"InventoryBtn", Cell(0)});
    }

    [[nodiscard]] std::string Tip() const { return TextOf("InventoryPanel/FloatTip"); }
};

TEST_F(InventoryUITest, TabsFilterAndTheLastTabAndSelectionComeBack) {
    // The gaps between the slots are deliberate: on its own tab each of these items must appear as
    // cell 0, whatever its slot.
    Put(0, BaiZhi, 5);
    Put(3, XiuWeiDan, 7);
    const Piece piece = Put(4, MakePiece(Weapon));
    Put(9, CreateGemItem(GemDatabase::All().front()), 2);
    Tap("InventoryBtn");
    EXPECT_EQ(TextOf("Capacity"), "储物上限: 4/100");
    EXPECT_TRUE(Find(Cell(3)));

    const std::pair<std::string, std::string> nameAndButton[]{{"修为丹x7", "使用"},
                                                              {piece->Data.EquipmentName, "详情"},
                                                              {"白芷x5", ""},
                                                              {GemDatabase::All().front().GemName + "x2", ""}};
    // The tab number goes up inside the LitTabs check, so the lines after it must not use it.
    for (int tab = 1; const auto& [name, button] : nameAndButton) {
        TapEach({"InventoryPanel/Tab_" + std::to_string(tab), Cell(0)});
        EXPECT_EQ(LitTabs("InventoryPanel"), std::to_string(tab++));
        EXPECT_EQ(TextOf(Cell(0) + "/Name"), name);
        EXPECT_EQ(Find(Cell(0) + "/Name")->Get<Text>()->GetAlign(), TextAlign::Center);
        // One item of each kind was put in, so a second cell would mean that the filter let
        // another kind through.
        EXPECT_FALSE(Find(Cell(1)));
        EXPECT_EQ(Find("xiangqing") ? TextOf("xiangqing") : "", button);
    }

    // Closes the panel with the pill selected. After reopening no cell is tapped, so the
    // description and the button can only come from the remembered selection.
    TapEach({"InventoryPanel/Tab_1", Cell(0), "InventoryBtn"});
    EXPECT_FALSE(Find("xiangqing"));
    Tap("InventoryBtn");
    EXPECT_EQ(LitTabs("InventoryPanel"), "1");
    EXPECT_EQ(TextOf("DescBg/Desc"), "修为丹 [道具]\n品质：灵品\n使用后获得100修为。\n出售价: 10灵币");
    EXPECT_TRUE(Find("xiangqing"));
}

TEST_F(InventoryUITest, NamesEachPieceInItsQualityColourAsItIs) {
    const std::pair<EquipmentQuality, Color> qualities[]{
        {Legendary, {0.9f, 0.2f, 0.2f}}, {Immortal, {0.7f, 0.3f, 0.9f}}, {Treasure, {0.3f, 0.5f, 0.9f}}};
    for (int index = 0; const auto& [quality, color] : qualities)
        Put(index++, MakePiece(Weapon, quality));
    Tap("InventoryBtn");
    for (int index = 0; const auto& [quality, color] : qualities) {
        // The index goes up in the next check, after this tap has used it.
        Tap(Cell(index));
        EXPECT_EQ(Find(Cell(index++) + "/Name")->Get<Text>()->GetColor(), color);
        EXPECT_TRUE(Find("DescBg/Desc")->Get<Text>()->GetText().starts_with("<color=#" + color.ToHex() + ">"));
    }
}

TEST_F(InventoryUITest, SellsTheTypedNumberWithinTheStack) {
    // An untouched input sells the whole stack of 5. Zero, a negative number and a lone minus sign
    // all become 1, and 77 is cut to the 5 that are there.
    const std::pair<const char*, int> typedAndSold[]{{"", 5}, {"3", 3}, {"0", 1}, {"-3", 1}, {"-", 1}, {"77", 5}};
    for (const auto& [typed, sold] : typedAndSold) {
        SCOPED_TRACE(typed);
        Put(0, XiuWeiDan, 5);
        const std::int64_t before = Coins();
        SelectFirst();
        TapEach({"Sell", "Box/Input"});
        if (*typed)
            Type(typed);
        Tap("Box/Confirm");
        EXPECT_EQ(Held(XiuWeiDan), 5 - sold);
        EXPECT_EQ(Coins() - before, sold * 10);
        // The selection is dropped after a sale even if some of the stack is left, as with 3 of 5.
        EXPECT_EQ(TextOf("DescBg/Desc").find("修为丹"), std::string::npos);
    }
}

TEST_F(InventoryUITest, ASingleItemSellsAtOnceAndADiscardDropsOneUnpaid) {
    Put(0, XiuWeiDan, 2);
    SelectFirst();
    // Cancel leaves both pills. The first Discard drops one and ends the selection, so the second
    // Discard and the last Sell change nothing.
    TapEach({"Sell", "Box/Cancel", "Discard", "Discard", "Sell"});
    EXPECT_EQ(Held(XiuWeiDan), 1);
    EXPECT_EQ(Coins(), 0);
    // With one pill left there is no number to ask for, so Sell pays its 10 coins without a box.
    TapEach({Cell(0), "Sell"});
    EXPECT_EQ(Held(XiuWeiDan), 0);
    EXPECT_EQ(Coins(), 10);
}

TEST_F(InventoryUITest, SellsInBulkUpToTheChosenQuality) {
    std::vector<Piece> pieces;
    pieces.reserve(EnumCount<EquipmentQuality>);
    for (const EquipmentQuality quality : EnumValues<EquipmentQuality>)
        pieces.push_back(Put(static_cast<int>(quality), MakePiece(Boots, quality)));
    Tap("InventoryBtn");
    // The buttons go upwards in quality, and each sells everything up to its own. As the lower
    // pieces are already gone, exactly one is sold per round, which makes its price the whole
    // gain.
    for (int sold = 0; const char* button : {"BtnCommon", "BtnSpiritual", "BtnTreasure", "BtnImmortal", "BtnDivine"}) {
        const std::int64_t before = Coins();
        const int price = pieces[sold++]->Data.SellPrice;
        TapEach({"InventoryPanel/B", button});
        EXPECT_EQ(Tip(), "批量出售 1 件装备，获得 " + std::to_string(price) + " 灵币");
        EXPECT_EQ(Coins() - before, price);
    }
    // The piece that remains is of a quality that even BtnDivine does not reach.
    TapEach({"InventoryPanel/B", "BtnDivine"});
    EXPECT_EQ(Tip(), "没有可出售的装备");
    EXPECT_EQ(TextOf("Capacity"), "储物上限: 1/100");

    // The popup is left open on purpose: hiding the panel must take it along.
    Tap("InventoryPanel/B");
    Scene::Current().FindComponent<InventoryUI>()->Hide();
    EXPECT_FALSE(Find("BatchSellPopup"));
}

TEST_F(InventoryUITest, ABookIsUsedUpOnlyWhenItsSkillIsLearned) {
    const SkillData& skill = *SkillDatabase::FindById("n03");
    const ItemData book = CreateSkillBook(skill);
    // Two books, so that one is left to try again after the skill has been learned.
    Put(0, book, 2);
    SelectFirst();
    Tap("xiangqing");
    EXPECT_EQ(Tip(), SkillManager::FormatLearnRealmRequiredMessage(skill));
    ReachRealm(2);
    // No new tap on the cell is needed here, since a refusal keeps the selection.
    Tap("xiangqing");
    EXPECT_EQ(Tip(), "学习了 毒雾！");
    EXPECT_TRUE(SkillManager::Get().HasLearned("n03"));
    TapEach({Cell(0), "xiangqing"});
    EXPECT_EQ(Tip(), "已学习 毒雾，无法重复学习");
    EXPECT_EQ(Held(book), 1);
}

TEST_F(InventoryUITest, PillsStartAtTheWholeStack) {
    Put(0, XiuWeiDan, 7);
    const float before = RealmManager::Get().CurrentCultivation();
    SelectFirst();
    // P10 cannot go beyond the 7 pills held, so M1 brings the number to 6, worth 100 points each.
    TapEach({"xiangqing", "P10", "M1"});
    EXPECT_EQ(TextOf("Box/Amount"), "数量: 6");
    Tap("Box/Confirm");
    EXPECT_EQ(Tip(), "消耗 6 个修为丹，增加 600 点修为");
    EXPECT_FLOAT_EQ(RealmManager::Get().CurrentCultivation() - before, 600);
    EXPECT_EQ(Held(XiuWeiDan), 1);
}

TEST_F(InventoryUITest, EachStoneWorksToTheEdgesOfItsWindow) {
    constexpr const char* DiGangRefusal = "地罡石仅在容量201~350格阶段可用（可扩至351格）！";
    const struct {
        int Capacity;
        const ItemData& Stone;
        int Used;
        const char* Tip;
    } steps[]{
        {100, KongMingShi, 11, "纳戒扩容至111格！"},
        {200, DiGangShi, 0, DiGangRefusal},
        {200, KongMingShi, 1, "纳戒扩容至201格！"},
        {201, KongMingShi, 0, "空鸣石仅在容量100~200格阶段可用（可扩至201格）！"},
        {201, DiGangShi, 11, "纳戒扩容至212格！"},
        {350, TianXingShi, 0, "天星石仅在容量351~999格阶段可用！"},
        {350, DiGangShi, 1, "纳戒扩容至351格！"},
        {351, DiGangShi, 0, DiGangRefusal},
        {351, TianXingShi, 11, "纳戒扩容至362格！"},
        {999, TianXingShi, 1, "纳戒扩容至1000格！"},
        {1000, KongMingShi, 0, "纳戒已达上限1000格！"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Tip);
        // Grows the ring by the difference, so the steps must be in rising order: after the first
        // one leaves 111, the second adds 89 to reach 200.
        Ring().ExpandCapacity(step.Capacity - Ring().Capacity());
        Put(0, step.Stone, 12);
        SelectFirst();
        Tap("xiangqing");
        // A refusal comes straight from the use button, with no popup to confirm.
        if (step.Used > 0)
            TapEach({"P10", "Box/Confirm"});
        EXPECT_EQ(Tip(), step.Tip);
        EXPECT_EQ(Ring().Capacity(), step.Capacity + step.Used);
        EXPECT_EQ(Held(step.Stone), 12 - step.Used);
    }
}

TEST_F(InventoryUITest, APopupDoesNothingOnceItsSlotHasChanged) {
    const std::pair<const ItemData&, const char*> itemAndOpener[]{
        {XiuWeiDan, "Sell"}, {XiuWeiDan, "xiangqing"}, {KongMingShi, "xiangqing"}};
    const float cultivation = RealmManager::Get().CurrentCultivation();
    for (const auto& [item, opener] : itemAndOpener) {
        // Two ways for a slot to change: fewer of the same item, or plenty of another. The second
        // shows that a large enough count is not sufficient.
        for (const auto& [now, count] : {std::pair{&item, 2}, std::pair{&RenShen, 9}}) {
            Put(0, item, 5);
            SelectFirst();
            Tap(opener);
            // A stone popup starts at 1, which 2 remaining stones could still cover. Raising the
            // number to the 5 held at the time makes it too large for them.
            if (Find("P10"))
                Tap("P10");
            Put(0, *now, count);
            Tap("Box/Confirm");
            EXPECT_EQ(Held(*now), count);
        }
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Ring().Capacity(), 100);
    EXPECT_EQ(RealmManager::Get().CurrentCultivation(), cultivation);
}

TEST_F(InventoryUITest, APieceThatDropsIntoTheSelectedSlotIsNotSoldUnseen) {
    for (const char* action : {"Sell", "Discard"}) {
        Put(0, MakePiece(Weapon));
        SelectFirst();
        // The new piece is of the same slot and made in the same way, so only its identity tells
        // it from the selected one.
        const Piece twin = Put(0, MakePiece(Weapon));
        Tap(action);
        EXPECT_EQ(Ring().GetEquipmentInstance(0), twin);
    }
}

TEST_F(InventoryUITest, WearingFromAFullRingKeepsTheReplacedPiece) {
    ReachRealm(1);
    const Piece candidate = Put(0, MakePiece(Weapon, Divine));
    // Comes after the candidate has its slot, and leaves no free one: the replaced piece can only
    // go where the candidate was.
    FillRing();
    SelectFirst();
    Tap("xiangqing");
    EXPECT_FALSE(Find("BtnReplace")) << "nothing is worn to compare it with";
    Tap("Panel/Close");

    const Piece replaced = Wear(MakePiece(Weapon));
    // The swap ends the selection, so this Sell must not touch the replaced piece that now lies in
    // slot 0.
    TapEach({"xiangqing", "BtnReplace", "Sell"});
    EXPECT_EQ(Worn(), candidate);
    EXPECT_EQ(Ring().GetEquipmentInstance(0), replaced);
    EXPECT_EQ(TextOf(Cell(0) + "/Name"), replaced->Data.EquipmentName);
    EXPECT_FALSE(Find("xiangqing"));
}

TEST_F(InventoryUITest, TheGridShowsWhatIsLeftOnceATooltipCloses) {
    Put(0, MakePiece(Weapon));
    Put(1, RefineStone, 5);
    SelectFirst();
    Tap("xiangqing");
    // Changes the ring directly while the tooltip is open; closing it has to redraw the grid, with
    // 5 - 2 = 3 stones.
    Ring().RemoveItem(1, 2);
    Tap("Panel/Close");
    EXPECT_EQ(TextOf(Cell(1) + "/Name"), "洗练石x3");
}

TEST_F(InventoryUITest, ARefusalToWearIsShownOnTheRing) {
    ReachRealm(1);
    const Piece worn = Wear(MakePiece(Weapon));
    // The last argument asks for more than the realm reached above, so the better quality does not
    // help.
    Put(0, MakePiece(Weapon, Divine, 5));
    SelectFirst();
    TapEach({"xiangqing", "BtnReplace"});
    EXPECT_EQ(Tip(), "境界不足，无法穿戴！");
    EXPECT_EQ(Worn(), worn);
}

TEST_F(InventoryUITest, ATapKeepsTheScrollPositionAndATabStartsAtTheTop) {
    FillRing();
    Tap("InventoryBtn");
    Drag({540, 1420}, {540, 1040});
    // Lets the list come to rest, as the offset is compared exactly further down.
    Wait(3);
    // The reference is used again after a selection and a change of tab, so the panel must keep
    // this same list object through both.
    const ScrollView& list = *Find("ScrollArea")->Get<ScrollView>();
    const float offset = list.Offset();
    // Had the list not moved, the comparison after the tap would prove nothing.
    ASSERT_GT(offset, 0);
    TapAt({400, 1210});
    EXPECT_TRUE(Shows("白芷 [材料]"));
    EXPECT_EQ(list.Offset(), offset);
    Tap("InventoryPanel/Tab_3");
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(InventoryUITest, ABrokenPanelTemplateIsReportedAndShowsNothing) {
    for (const bool isMissing : {false, true}) {
        BreakTemplate("InventoryPanel", isMissing);
        Tap("InventoryBtn");
        EXPECT_FALSE(Scene::Current().FindComponent<InventoryUI>()->IsOpen());
        EXPECT_EQ(Log.TakeErrors().size(), 1u);
    }
}

TEST_F(InventoryUITest, OnlyTheStonesReportAQuantityPopupThatLacksItsParts) {
    BreakTemplate("InventoryExpandPopup", false);
    // Both uses need the broken popup and neither may consume anything, but a pill fails silently
    // while a stone logs one error.
    const std::pair<const ItemData&, std::size_t> itemAndErrors[]{{XiuWeiDan, 0}, {KongMingShi, 1}};
    for (const auto& [item, errors] : itemAndErrors) {
        Put(0, item, 5);
        SelectFirst();
        Tap("xiangqing");
        EXPECT_FALSE(Find("InventoryExpandPopup"));
        EXPECT_EQ(Log.TakeErrors().size(), errors) << item.Name;
        EXPECT_EQ(Held(item), 5);
    }
}

} // namespace
} // namespace Qavo

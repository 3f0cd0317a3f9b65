/*
 * Exercises the companion panel from the player's side: cards are selected, buttons tapped, and
 * labels, tips and popups compared with the managers that hold the real state. The fixture has the
 * panel open when a test begins. Card 0 is the player and cards 1 to 5 are companions, and the
 * selected card decides whom the other buttons act on. Parties, pills and cultivation are set up
 * directly through the managers, so each test starts close to the rule it checks.
 */
#include "UI/CompanionPanelUI.h"

#include "Attribute/AttributeSystem.h"
#include "Combat/CombatManager.h"
#include "Combat/CombatUnit.h"
#include "Core/EconomyManager.h"
#include "Engine/Numbers.h"
#include "Inventory/InventoryManager.h"
#include "Inventory/ItemDatabase.h"
#include "Realm/RealmManager.h"
#include "Support/CharacterPanelTest.h"
#include "Support/FloatingText.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo {
namespace {

class CompanionPanelUITest : public CharacterPanelTest {
protected:
    static void GiveCultivation(float amount) { RealmManager::Get().AddCultivation(amount, false); }

    static void GivePills(int realm, int count) {
        // A ring without room for the whole count fails here. The assertion leaves only this
        // helper, and the test itself runs on.
        ASSERT_EQ(InventoryManager::Get().AddItem(*ItemDatabase::GetRealmDan(realm), count), count);
    }

    std::string Figures() const {
        // Joins the five labels without separators, in the order that FiguresOf follows, so that
        // the two strings can be compared directly.
        return TextOf("AtkText") + TextOf("FtkText") + TextOf("HpText") + TextOf("PhysDefText") + TextOf("MagDefText");
    }

    static std::string FiguresOf(const CombatUnit& unit) {
        // Repeats the wording and rounding of the panel's labels. A change to either on the panel
        // has to be made here too, or the fight comparison fails.
        return fmt::format("物理攻击:{}法术攻击:{}生命:{}物防:{}法防:{}", RoundToInt64(unit.PhysicalAttack),
                           RoundToInt64(unit.MagicalAttack), RoundToInt64(unit.MaxHP),
                           RoundToInt64(unit.PhysicalDefense), RoundToInt64(unit.MagicalDefense));
    }
};

TEST(CompanionPanelNumbers, ChangeUnitAtTenThousandAndAtAHundredMillion) {
    // The cases sit on both sides of the first change of unit: 9999 keeps one decimal, while 10000
    // is divided by ten thousand and gets two. 123456789 is divided by a hundred million, giving
    // 1.23.
    const std::pair<float, const char*> cases[] = {{9999, "9999.0"}, {1e4f, "1.00万"}, {123456789.0f, "1.23亿"}};
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(CompanionPanelUI::FormatNumber(value), shown);
}

TEST_F(CompanionPanelUITest, ShowsANewCharactersNameAsTypedAndRefusesEmptyPlaces) {
    // The name holds a markup tag, which has to appear as typed instead of turning the label bold.
    EXPECT_EQ(TextOf("CharSlot_0"), "<b>青云\n凡人");
    Tap("ReplaceBtn");
    EXPECT_EQ(Tip(), "主角不可更换");

    Tap("CharSlot_3");
    EXPECT_EQ(TextOf("CharSlot_3"), "空");
    EXPECT_EQ(Figures(), "物理攻击:0法术攻击:0生命:0物防:0法防:0");
    EXPECT_EQ(TextOf("BreakthroughCostText"), "消耗修为:-");
    for (const char* button : {"BreakthroughBtn", "UseDanBtn", "DetailBtn", "MoreAttrBtn"}) {
        // All four buttons give the same words, so the previous tip must be gone before the next
        // tap, or it could pass for the new one.
        Wait(2);
        Tap(button);
        EXPECT_EQ(Tip(), "该槽位没有角色") << button;
    }
    TapText("上阵");
    EXPECT_EQ(Tip(), "没有可替换的伙伴");
}

TEST_F(CompanionPanelUITest, BreakthroughUpdatesTheCardAndTheOpenAllocationPanel) {
    // Opened first, so that the breakthrough has to refresh a panel already on screen.
    Tap("DetailBtn");
    Tap("BreakthroughBtn");
    EXPECT_EQ(Tip(), "修为不足！");

    GiveCultivation(1234567);
    Wait(1.1);
    // 1234567 divided by ten thousand is 123.4567, shown as 123.46. The cost stays below ten
    // thousand and so keeps its single decimal.
    EXPECT_EQ(TextOf("BreakthroughCostText"), "消耗修为:100.0/123.46万");
    Tap("BreakthroughBtn");
    const std::string realm = RealmManager::Get().GetRealmName(1, 0);
    EXPECT_EQ(TextOf("BreakthroughPopup"), "突破成功！" + realm);
    EXPECT_TRUE(IsBareTextOn(*Find("CompanionPanel"), "BreakthroughPopup"));
    EXPECT_EQ(Find("BreakthroughPopup")->Rect(), Anchors(0.1f, 0.4f, 0.9f, 0.5f));
    const Text& result = *Find("BreakthroughPopup")->GetInChildren<Text>();
    EXPECT_EQ(result.FontSize(), 35);
    EXPECT_FALSE(result.IsBold());
    EXPECT_EQ(TextOf("CharSlot_0"), "<b>青云\n" + realm);
    // Without this, the label check below would also pass if the breakthrough had given no points.
    EXPECT_GT(AttributeSystem::Get().AvailablePoints(), 0);
    EXPECT_EQ(TextOf("AvailablePoints"), fmt::format("可用点数: {}", AttributeSystem::Get().AvailablePoints()));
    Wait(2.1);
    EXPECT_FALSE(Find("BreakthroughPopup"));
}

TEST_F(CompanionPanelUITest, FailureIsShownAndRaisesTheNextChance) {
    UseParty({.Realm = {17, 0}});
    GiveCultivation(1e20f);
    // Each attempt may succeed, so it is repeated until the first failure. The huge amount of
    // cultivation keeps the attempts from stopping for lack of it.
    for (int attempt = 0; attempt < 20 && !Shows("突破失败！修为损失..."); ++attempt)
        Tap("BreakthroughBtn");
    ASSERT_EQ(TextOf("BreakthroughPopup"), "突破失败！修为损失...");
    // The loop stops at the first failure, so exactly one bonus of five points is due on top of
    // the manager's rate: a rate of 0.30 would read 35.0%.
    EXPECT_EQ(TextOf("SuccessRateText"),
              fmt::format("成功率:{:.1f}%", (RealmManager::Get().GetSuccessRate() + 0.05f) * 100));
}

TEST_F(CompanionPanelUITest, CardsNameEachCompanionInItsRarityColour) {
    const struct {
        CompanionRarity Rarity;
        Color Name;
    } rarities[]{
        {CompanionRarity::Red, {0.85f, 0.2f, 0.2f}}, {CompanionRarity::Purple, {0.6f, 0.3f, 0.8f}},
        {CompanionRarity::Blue, {0.3f, 0.6f, 0.9f}}, {CompanionRarity::Gold, {0.83f, 0.66f, 0.29f}},
        {CompanionRarity::Rainbow, {1, 0.4f, 0.7f}},
    };
    // Counting starts at 1 because card 0 is the player. Each companion joins at the next free
    // place, so the five rarities fill cards 1 to 5 in the order listed.
    for (int place = 1; const auto& [rarity, color] : rarities) {
        const auto found = std::ranges::find(CompanionPool::All(), rarity, &CompanionTemplate::Rarity);
        ASSERT_TRUE(CompanionManager::Get().ToggleFormation(Own(found->Name)));
        const Text& label = *Find(fmt::format("CharSlot_{}", place++))->GetInChildren<Text>();
        EXPECT_EQ(label.ShownText(), found->Name + "\n" + RealmManager::Get().GetCurrentRealmName());
        EXPECT_EQ(label.GetColor(), color) << found->Name;
    }
}

TEST_F(CompanionPanelUITest, CompanionBreaksThroughOnThePlayersCultivationButNotPastThePlayer) {
    UseParty({.Realm = {1, 0}});
    CompanionData& companion = Own("拾荒少年");
    ASSERT_TRUE(CompanionManager::Get().ToggleFormation(companion));
    GiveCultivation(5000);
    Tap("CharSlot_1");
    const float before = RealmManager::Get().CurrentCultivation();
    Tap("BreakthroughBtn");
    EXPECT_EQ(TextOf("CharSlot_1"), "拾荒少年\n" + RealmManager::Get().GetCurrentRealmName());
    // The companion's step costs the player 100. The tolerance of 5 leaves room for cultivation
    // gained while the taps run.
    EXPECT_NEAR(RealmManager::Get().CurrentCultivation(), before - 100, 5);
    // The first step brought the companion level with the player, so a second would go past.
    Tap("BreakthroughBtn");
    EXPECT_EQ(Tip(), "伙伴境界不能超过主角！");
}

TEST_F(CompanionPanelUITest, TheTopOfTheLadderSaysSoAndTakesNoPill) {
    UseParty({.Realm = {19, 9}});
    // With a pill in the ring, the refusal cannot be due to having none, and the count read at the
    // end shows that it was not used up.
    GivePills(19, 1);
    for (const char* button : {"BreakthroughBtn", "UseDanBtn"}) {
        Wait(2);
        Tap(button);
        EXPECT_EQ(Tip(), "已达最高境界！") << button;
    }
    EXPECT_EQ(TextOf("RealmDanText"), "仙尊境丹药: 1");
}

TEST_F(CompanionPanelUITest, PillsRaiseTheSelectedCharactersChanceUntilItIsCertain) {
    UseParty({.Realm = {3, 9}, .Companions = {"拾荒少年"}});
    const ItemData& pill = *ItemDatabase::GetRealmDan(3);
    EXPECT_EQ(TextOf("BreakthroughBtn"), "渡劫");
    // The party has one companion, so card 2 is empty.
    Tap("CharSlot_2");
    EXPECT_EQ(TextOf("BreakthroughBtn"), "渡劫") << "an empty place leaves the label as it was";
    Tap("CharSlot_0");
    Tap("UseDanBtn");
    EXPECT_EQ(Tip(), "没有" + pill.Name + "！");

    GivePills(3, 1500);
    Tap("UseDanBtn");
    EXPECT_EQ(Tip(), "使用了" + pill.Name + "，成功率+3%");
    EXPECT_EQ(TextOf("RealmDanText"), "金丹境丹药: 1499");

    Tap("CharSlot_1");
    int taken = 0;
    // At 3 points a pill, 34 pills are enough even from zero, since 34 times 3 is 102. The bound
    // keeps the loop finite if the rate never reaches its cap.
    for (; taken < 34 && TextOf("SuccessRateText") != "成功率:100.0%"; ++taken)
        Tap("UseDanBtn");
    Tap("UseDanBtn");
    EXPECT_EQ(Tip(), "成功率已满，无需服丹");
    // The refused tap is not counted in taken, so this also shows that it used no pill.
    EXPECT_EQ(InventoryManager::Get().GetTotalCountOfItem(pill.Id), 1499 - taken);
    // The player took one pill before the companion was selected, and the companion's pills must
    // not add to that bonus.
    EXPECT_FLOAT_EQ(RealmManager::Get().PendingElixirSuccessBonus(), 0.03f);
}

TEST_F(CompanionPanelUITest, PointsAreSpentWholeAndResetForImmortalFate) {
    AttributeSystem& player = AttributeSystem::Get();
    // Goes through the confirmation box and returns the tip that follows, whether the reset was
    // made or refused.
    const auto reset = [this] {
        Tap("ResetBtn");
        Tap("ConfirmReset/Box/Ok");
        return Tip();
    };
    player.RestorePoints(12, {});
    // Enough for one reset at 100 but not for two: 150 falls to 50, and the last attempt is
    // refused.
    EconomyManager::Get().SetXianYuan(150);
    Tap("DetailBtn");
    EXPECT_EQ(reset(), "当前没有已分配的属性点");

    const std::string unspent = Figures();
    Tap("Row0/Add10");
    EXPECT_EQ(Tip(), "力量加10点成功！");
    EXPECT_NE(Figures(), unspent);
    // Two points are left after the first ten. A request for ten is refused outright instead of
    // spending those two.
    Tap("Row5/Add10");
    EXPECT_EQ(Tip(), "点数不够！");
    EXPECT_TRUE(Shows("力量加10点成功！")) << "each tip lives out its own time";
    Tap("Row5/Add1");
    // Of 12 points, 10 went to row 0 and 1 to row 5, so 1 remains.
    EXPECT_EQ(TextOf("Row0/Value") + " " + TextOf("Row5/Value") + " " + TextOf("AvailablePoints"), "10 1 可用点数: 1");

    EXPECT_EQ(reset(), "属性点已重置");
    EXPECT_EQ(Figures(), unspent);
    EXPECT_EQ(player.AvailablePoints(), 12);
    Tap("Row1/Add1");
    EXPECT_EQ(reset(), "仙缘不足");
    EXPECT_EQ(player.GetTotalAllocatedPoints(), 1);
    EXPECT_EQ(EconomyManager::Get().XianYuan(), 50);
}

TEST_F(CompanionPanelUITest, AllocationFollowsTheSelectedCard) {
    CompanionData& companion = Own("拾荒少年");
    companion.AvailablePoints = 3;
    ASSERT_TRUE(CompanionManager::Get().ToggleFormation(companion));
    Tap("DetailBtn");
    Tap("CharSlot_1");
    EXPECT_TRUE(Shows("◇ 拾荒少年 属性加点 ◇"));
    // Row 5 is open to the player only. A companion sees a dash there and gets no button to add
    // points.
    EXPECT_EQ(TextOf("Row5/Value"), "—");
    EXPECT_FALSE(Find("Row5/Add1"));
    Tap("Row2/Add1");
    EXPECT_EQ(companion.GetAllocatedPoints(AttributeType::Constitution), 1);

    Tap("CharSlot_0");
    EXPECT_TRUE(Find("Row5/Add1"));
    // Selecting an empty card closes the allocation panel, as there is nobody to allocate for.
    Tap("CharSlot_2");
    EXPECT_FALSE(Find("AttributeAllocatePanel"));
}

TEST_F(CompanionPanelUITest, FullSheetListsFortyAttributes) {
    Tap("MoreAttrBtn");
    const SceneObject& content = *Find("FullAttrMorePanel/Dialog/Scroll/Viewport/Content");
    EXPECT_EQ(content.ChildCount(), 6 + 40);
    EXPECT_FLOAT_EQ(content.Size().Y, 993);
    for (const char* line : {"◇ 主角 全部属性 ◇", "生命上限: 100", "暴击率: 1.0%", "── 回复/生存 ──", "击杀回蓝: 0"})
        EXPECT_TRUE(Shows(line)) << line;
    Tap("FullAttrMorePanel/Dialog/Close");
    EXPECT_FALSE(Find("FullAttrMorePanel"));
}

TEST_F(CompanionPanelUITest, TheNextFightUsesTheShownFiguresAndTheySurviveARestart) {
    UseParty(TypicalParty({12, 3}));
    // Reads the panel one card at a time, because the labels show only the selected character.
    const auto partyFigures = [this] {
        std::vector<std::string> figures;
        for (int card = 0; card < 6; ++card) {
            Tap(fmt::format("CharSlot_{}", card));
            figures.push_back(Figures());
        }
        return figures;
    };
    const std::vector<std::string> shown = partyFigures();

    Relaunch();
    Wait(0.2);
    std::vector<std::string> fighting;
    // Units must come in card order, and there must be six of them, because whole lists are
    // compared.
    for (const auto& unit : CombatManager::Get().GetPlayerUnits())
        fighting.push_back(FiguresOf(*unit));
    EXPECT_EQ(fighting, shown);
    EXPECT_EQ(partyFigures(), shown);
}

TEST_F(CompanionPanelUITest, CompanionsJoinAtTheEndAndInheritTheRealmOfWhomTheyReplace) {
    UseParty({.Realm = {4, 2}, .Companions = {"拾荒少年"}});
    Own("采药童子");
    Own("流浪剑客");
    // The tapped card is 4, but the newcomer takes card 2, the first free place after the
    // companion on card 1.
    Tap("CharSlot_4");
    Tap("ReplaceBtn");
    TapText("采药童子");
    EXPECT_EQ(Tip(), "采药童子 已上阵");
    // A companion who fills an empty place starts at the lowest realm, unlike the replacement
    // below, who takes over realm 4, 2.
    EXPECT_EQ(TextOf("CharSlot_2"), "采药童子\n凡人");
    EXPECT_EQ(TextOf("ReplaceBtn"), "---");

    Tap("CharSlot_1");
    TapText("更换");
    // A second press must not leave a second popup behind.
    Find("ReplaceBtn")->Get<Button>()->OnClick.Emit();
    TapText("流浪剑客");
    EXPECT_EQ(Tip(), "已替换为 流浪剑客");
    EXPECT_EQ(TextOf("CharSlot_1"), "流浪剑客\n" + RealmManager::Get().GetRealmName(4, 2));
    EXPECT_FALSE(Find("CompanionReplacePopup"));
}

TEST_F(CompanionPanelUITest, AStaleCandidateListChangesNothing) {
    CompanionManager& companions = CompanionManager::Get();
    CompanionData& first = Own("拾荒少年");
    CompanionData& second = Own("采药童子");
    Own("流浪剑客");
    Tap("CharSlot_3");
    Tap("ReplaceBtn");
    // The companion joins behind the open list's back. The list's cell must not toggle the same
    // companion out of the formation again.
    ASSERT_TRUE(companions.ToggleFormation(first));
    Tap("CompanionPickCell_0");
    EXPECT_TRUE(first.IsInFormation);

    Tap("CharSlot_1");
    Tap("ReplaceBtn");
    // Here the one to be replaced has already been swapped out, so the pick must neither touch the
    // companion now on card 1 nor show a tip.
    ASSERT_TRUE(companions.ReplaceCompanion(first, second));
    TapText("流浪剑客");
    EXPECT_EQ(companions.GetByCharIndex(1).get(), &second);
    EXPECT_FALSE(Find("CompanionPanel/FloatTip"));
}

TEST_F(CompanionPanelUITest, TipsAreDroppedWhileItIsHidden) {
    // The first tap hides the panel and the second brings it back, so the tip is published while
    // nobody could see it.
    Tap("CompanionBtn");
    EventCenter::Publish(Events::FloatTip, "无人看见");
    Tap("CompanionBtn");
    EXPECT_FALSE(Shows("无人看见"));
}

TEST_F(CompanionPanelUITest, AMissingTemplateIsLoggedAndOpensNothing) {
    struct Case {
        const char* Template;
        const char* Button;
    };
    UseParty({.Realm = {1, 0}, .Companions = {"拾荒少年"}});
    // A companion outside the party gives the replacement list a candidate, so that it has a cell
    // to build.
    Own("采药童子");
    for (const auto& [name, button] : {Case{"AttributeAllocatePanel", "DetailBtn"},
                                       {"FullAttrMorePanel", "MoreAttrBtn"},
                                       {"CompanionPickCell", "ReplaceBtn"},
                                       {"RecruitPanel", "RecruitBtn"},
                                       {"SkillDetailPanel", "ActiveSkillSlot_0"}}) {
        Assets.Delete(fmt::format("UI/Prefabs/{}.xml", name));
        // Card 1 is occupied, so the buttons get past the refusal that an empty place gives and
        // reach the missing template.
        Tap("CharSlot_1");
        Tap(button);
        // Taking the errors also clears them, so the count of one holds for each template
        // separately.
        const std::vector<std::string> errors = Log.TakeErrors();
        ASSERT_EQ(errors.size(), 1) << name;
        EXPECT_NE(errors[0].find(name), std::string::npos);
    }
}

} // namespace
} // namespace Qavo

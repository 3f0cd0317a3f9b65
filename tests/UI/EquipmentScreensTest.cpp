/*
 * Covers the chain of equipment popups that starts at a character's equipment slots: the picker,
 * the comparison, the tooltip with its gem sockets, and the panel that rerolls affixes. Pieces,
 * gems and stones are put into numbered places of the ring, then worn, socketed or rerolled by
 * taps. Checks read both the screen and the underlying pieces, and some relaunch the game to see
 * that the result was kept. Several tests change the ring while a popup is open, since a popup's
 * choice may no longer match what lies in its place.
 */
#include "Combat/CombatManager.h"
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPool.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Text.h"
#include "Equipment/AffixPool.h"
#include "Equipment/EquipmentExchange.h"
#include "Equipment/EquipmentManager.h"
#include "Support/GameTest.h"
#include "Support/GearTest.h"
#include "Support/LateGame.h"
#include "Support/Party.h"
#include "Support/ScreenFaults.h"
#include "Support/Shorthand.h"
#include "UI/EquipmentTooltip.h"

namespace Qavo {
namespace {

using enum EquipmentSlot;

class EquipmentScreensTest : public WithGear<GameTest> {
protected:
    void SetUp() override {
        LaunchNewCharacter();
        BuildParty({.Realm = {1, 1}, .Companions = {CompanionPool::All().front().Name}});
        // The spy is created only now, so tips shown during launch and party setup are not among
        // its payloads.
        Tips.emplace(Events::FloatTip);
    }

    static SceneObject& Host() { return *Scene::Current().FindObject("CompanionPanel"); }
    // Relies on the one companion that SetUp places. With an empty formation there would be no
    // front element.
    static CompanionData& Companion() { return *CompanionManager::Get().FormationCompanions().front(); }
    static Piece WornWeapon() { return EquipmentManager::Get().GetEquipment(Weapon); }
    static void PutGem(int index, std::string_view id) { Put(index, ItemDatabase::CreateGemItem(Gem(id)), 1); }

    static Piece Wear(Piece piece, CompanionData* companion = nullptr) {
        // Uses the real exchange through ring place 0, so anything lying there is overwritten and
        // the wearer must meet the piece's requirements. A null companion means the player.
        EXPECT_TRUE(EquipmentExchange::WearFromRing(companion, 0, Put(0, piece)));
        return piece;
    }

    void OpenWornWeapon() {
        // Slot 3 holds the weapon. One must be worn, or the picker has no current row to tap.
        Tap("EquipSlot_3");
        Tap("CurrentRow/Detail");
    }

    void ReplaceWeaponByFirstCell() {
        Tap("EquipSlot_3");
        // Cell 0 is the first weapon found in the ring, not ring place 0. Where several weapons
        // lie in the ring, their order decides which one is worn.
        Tap("EquipmentPickerCell_0");
        Tap("BtnReplace");
    }

    bool IsEnabled(std::string_view path) const { return Find(path)->Get<Control>()->IsInteractable(); }

    /// No label of the popup is cut short or drawn smaller than it should be.
    void ExpectRoomForEveryText(std::string_view popup) {
        // Gives the layout time to settle before sizes are read.
        RunFrames(2);
        const SceneObject& root = *Find(popup);
        EXPECT_EQ(FindScreenFaults(root), Texts{});
        for (const Label& label : Labels()) {
            if (label.Source->Owner().IsUnder(root)) {
                // Wrapped text that outgrows its box shows up as a preferred height above the
                // box's own.
                EXPECT_LE(label.Source->PreferredHeight(), label.Source->Owner().Size().Y) << label.Path;
            }
        }
    }

    std::optional<EventSpy<std::string>> Tips;
};

TEST_F(EquipmentScreensTest, WearsSwapsAndTakesOffForThePlayerAndForACompanion) {
    // The cast gives both list entries the same pointer type. Null runs the whole sequence for the
    // player, and the second pass repeats it for the companion.
    for (CompanionData* const wearer : {static_cast<CompanionData*>(nullptr), &Companion()}) {
        Tap(wearer ? "CharSlot_1" : "CharSlot_0");
        Ring().ClearAllSlotsForLoad();
        // A helmet makes the ring non-empty, so the hint has to come from filtering by slot.
        Put(0, MakePiece(Helmet));
        Tap("EquipSlot_3");
        EXPECT_EQ(TextOf("EmptyHint"), "纳戒中没有该类型装备");
        EXPECT_FALSE(Shows("尚未穿戴"));
        // Y grows upwards, so this is the title's lower edge minus the hint's upper edge.
        const float gap = Find("EquipmentPickerPanel/Panel/Title")->WorldPlacement().Bounds().Min.Y -
                          Find("EquipmentPickerPanel/Panel/EmptyHint")->WorldPlacement().Bounds().Max.Y;
        EXPECT_LT(gap, 60) << "the words take the room of the worn piece's row";
        Tap("EquipmentPickerPanel/Panel/Close");

        const Piece first = Put(1, MakePiece(Weapon));
        const Piece second = Put(2, MakePiece(Weapon, EquipmentQuality::Divine));
        Tap("EquipSlot_3");
        Tap("EquipmentPickerCell_0");
        // Going back from the comparison has to leave the picker usable, which the next tap on the
        // same cell relies on.
        TapText("返回");
        Tap("EquipmentPickerCell_0");
        TapText("穿戴装备");
        EXPECT_EQ(EquipmentExchange::GetWorn(wearer, Weapon), first);
        EXPECT_EQ(TextOf("EquipSlotLabel_3"), "伊始剑");

        ReplaceWeaponByFirstCell();
        EXPECT_EQ(EquipmentExchange::GetWorn(wearer, Weapon), second);
        // The first sword returns to place 1, which it left empty when it was worn, and not to
        // place 2, which the second has just left.
        EXPECT_EQ(Ring().GetEquipmentInstance(1), first);

        Tap("EquipSlot_3");
        Tap("CurrentRow/Unequip");
        // Place 0 holds the helmet and place 1 the first sword, so the piece taken off lands in
        // place 2.
        EXPECT_EQ(Ring().GetEquipmentInstance(2), second);
        EXPECT_EQ(TextOf("EquipSlotLabel_3"), "武器");
        EXPECT_FALSE(Find("EquipmentPickerPanel"));
    }
}

TEST_F(EquipmentScreensTest, AnEmptyPlaceNeitherShowsNorOpensThePlayersGear) {
    Wear(MakePiece(Weapon));
    // Only card 1 has a companion, so card 4 is empty. The slot must show its plain name and not
    // the sword the player wears.
    Tap("CharSlot_4");
    EXPECT_EQ(TextOf("EquipSlotLabel_3"), "武器");
    Tap("EquipSlot_3");
    EXPECT_FALSE(Find("EquipmentPickerPanel"));
}

TEST_F(EquipmentScreensTest, AFullRingSwapsButRefusesToTakeOffOrUnsocket) {
    // The gem goes into the piece worn first. The last check finds it in the chosen one, because a
    // swap carries socketed gems over to the new piece.
    Wear(MakePiece(Weapon))->GemSockets[0] = "patk_1";
    const Piece chosen = Put(5, MakePiece(Weapon));
    // Done after the chosen sword is in place, so no place is free. A swap still works because the
    // old piece can take the place of the new one.
    FillRing();
    ReplaceWeaponByFirstCell();
    EXPECT_TRUE(Ring().GetEquipmentInstance(5));

    Tap("EquipSlot_3");
    Tap("CurrentRow/Unequip");
    OpenWornWeapon();
    Tap("SocketRow0");
    Tap("Unsocket");
    EXPECT_EQ(Tips->Payloads, (Texts{"纳戒已满！", "纳戒已满！"}));
    EXPECT_EQ(WornWeapon(), chosen);
    EXPECT_EQ(chosen->GemSockets[0], "patk_1");
}

TEST_F(EquipmentScreensTest, RefusesAHigherRealmAndAChoiceThatWentStale) {
    const Piece worn = Wear(MakePiece(Weapon));
    // The piece asks for realm 2 while the party is at realm 1.
    Put(0, MakePiece(Weapon, EquipmentQuality::Common, 2));
    ReplaceWeaponByFirstCell();
    EXPECT_EQ(Tips->Payloads, Texts{"境界不足，无法穿戴！"});

    Put(0, MakePiece(Weapon));
    Tap("EquipSlot_3");
    Tap("EquipmentPickerCell_0");
    // Replaces the chosen sword by another of the same kind. The choice holds for that very piece,
    // so an equal one in its place must not be worn.
    Put(0, MakePiece(Weapon));
    Tap("BtnReplace");
    Tap("EquipSlot_3");
    // The same change one step earlier: the picker is open but no cell has been tapped, and the
    // comparison must not open at all.
    const Piece dropped = Put(0, MakePiece(Weapon));
    Tap("EquipmentPickerCell_0");
    EXPECT_FALSE(Find("EquipmentComparePanel"));
    Tap("EquipmentPickerPanel/Panel/Close");

    PutGem(1, "patk_1");
    OpenWornWeapon();
    Tap("SocketRow0");
    // Boots now lie where the offered gem was. The tap must neither fill the socket nor use up the
    // boots.
    Put(1, MakePiece(Boots));
    Tap("GemCell0");
    EXPECT_EQ(WornWeapon(), worn);
    EXPECT_EQ(worn->GemSockets[0], "");
    EXPECT_EQ(Ring().GetEquipmentInstance(0), dropped);
    EXPECT_TRUE(Ring().GetEquipmentInstance(1));
}

TEST_F(EquipmentScreensTest, SocketsOneGemOfAKindForTheNextFightAndTheNextRun) {
    const Piece sword = MakePiece(Weapon);
    sword->Affixes.clear();
    Wear(sword);
    PutGem(1, "patk_1");
    PutGem(2, "patk_2");
    PutGem(3, "hp_1");
    const float bare = PlayerAttack();
    OpenWornWeapon();
    Tap("SocketRow0");
    Tap("GemCell0");
    EXPECT_EQ(TextOf("SocketRow0"), "  孔1: 1级物理攻击宝石 +70");
    EXPECT_GT(PlayerAttack(), bare);

    Tap("SocketRow1");
    EXPECT_EQ(TextOf("GemCell0/Stat"), "+500 生命上限");
    // Only the health gem is offered, although patk_2 is still in the ring: a piece takes one gem
    // of a kind, and it already holds patk_1.
    EXPECT_FALSE(Find("GemCell1"));
    Tap("GemCell0");
    Tap("SocketRow1");
    Tap("Unsocket");
    EXPECT_EQ(Ring().GetTotalCountOfItem("gem_hp_1"), 1);

    const float socketed = PlayerAttack();
    // Waits for two layout resets, taken as one fight's end and the next one's start, so the units
    // read below were built after the gem was set. The limit of 120 keeps a stalled fight from
    // hanging the test.
    EventSpy startsAndEnds(Events::CombatBattleLayoutReset);
    for (int second = 0; second < 120 && startsAndEnds.Count < 2; ++second)
        Wait(1);
    EXPECT_FLOAT_EQ(CombatManager::Get().GetPlayerUnits()[0]->PhysicalAttack, socketed);

    Relaunch();
    Wait(1);
    EXPECT_EQ(WornWeapon()->GemSockets, (std::array<std::string, 3>{"patk_1", "", ""}));
    EXPECT_FLOAT_EQ(PlayerAttack(), socketed);
}

TEST_F(EquipmentScreensTest, ACompanionsGemsAndRollsShowInItsFiguresAndLeaveThePlayerAlone) {
    const Piece sword = MakePiece(Weapon);
    // A single attack affix with a value set by hand makes the reroll visible in the companion's
    // attack figure.
    sword->Affixes = {{AffixPool::FindAffixBySaveName("物理攻击"), 9000}};
    Wear(sword, &Companion());
    PutGem(1, "patk_4");
    Put(2, ItemDatabase::ReforgeStone, 1);
    const float before = PlayerAttack();
    Tap("CharSlot_1");
    OpenWornWeapon();
    Tap("SocketRow2");
    Tap("GemCell0");
    const std::string socketed = TextOf("AtkText");
    Tap("xilian");
    Tap("BtnReforge");
    Tap("BtnConfirm");
    EXPECT_NE(TextOf("AtkText"), socketed);
    EXPECT_EQ(sword->GemSockets[2], "patk_4");
    EXPECT_EQ(sword->RefineCount, 1);
    // The player's attack was read before any change, so neither the gem nor the reroll may have
    // leaked into it.
    EXPECT_EQ(PlayerAttack(), before);
}

TEST_F(EquipmentScreensTest, RefiningKeepsLockedAffixesAndEveryRollClearsTheLocks) {
    const Piece sword = Wear(MakePiece(Weapon, EquipmentQuality::Legendary));
    // A copy, because the rolls below change the sword's own list.
    const std::vector<AffixInstance> before = sword->Affixes;
    Put(1, ItemDatabase::RefineStone, 5);
    Put(2, ItemDatabase::ReforgeStone, 2);
    OpenWornWeapon();
    Tap("xilian");
    // Locked out of order on purpose, to show that the kept affixes follow their row order and not
    // the order of the taps.
    for (const char* lock : {"AffixRow3/Lock", "AffixRow1/Lock", "AffixRow2/Lock"})
        Tap(lock);
    // Three locks are the limit, so the fourth row can no longer be locked.
    EXPECT_FALSE(IsEnabled("AffixRow0/Lock"));
    // Refining costs one stone plus one for each lock, so three locks make 4. Locks do not affect
    // the price of reforging.
    EXPECT_EQ(TextOf("Cost"), "重铸消耗：1 重铸石    洗练消耗：4 洗练石（锁 3 条）");
    Tap("BtnRefine");
    Tap("BtnCancel");
    EXPECT_EQ(sword->Affixes, before);

    Tap("BtnRefine");
    Tap("BtnConfirm");
    // The locked affixes 1 to 3 move to the front, at 0 to 2, in their old order. This needs at
    // least four affixes to begin with.
    EXPECT_TRUE(std::equal(&before[1], &before[3] + 1, sword->Affixes.begin()));
    // Of 5 refining stones one roll took 4, leaving 1, so the cancelled attempt cost nothing.
    EXPECT_EQ(TextOf("StoneBalance"), "重铸石：2    洗练石：1");
    EXPECT_FALSE(IsEnabled("BtnRefine"));

    Tap("AffixRow0/Lock");
    Tap("BtnReforge");
    Tap("BtnConfirm");
    // With two rolls made, the base price has risen from 1 to 4 for both kinds. The lock set just
    // before was cleared by the reforge, so it adds nothing.
    EXPECT_EQ(TextOf("Cost"), "重铸消耗：4 重铸石    洗练消耗：4 洗练石（锁 0 条）");
    EXPECT_EQ(Tips->Payloads, (Texts{"洗练成功！", "重铸成功！"}));
    Tap("EquipmentRefinePanel/Panel/BtnClose");
    Tap("EquipmentTooltipPanel/Panel/Close");

    Relaunch();
    Wait(1);
    // The old pointer still holds the state from before the relaunch, so it serves as the expected
    // value for the piece loaded anew.
    EXPECT_EQ(WornWeapon()->Affixes, sword->Affixes);
    EXPECT_EQ(WornWeapon()->RefineCount, 2);
}

TEST_F(EquipmentScreensTest, WarnsWhenAllAffixesAreLockedAndWhenTheUsesAreSpent) {
    const Piece sword = Wear(MakePiece(Weapon));
    sword->Affixes.resize(1);
    // One use short of the limit of 5, so a single reforge spends the last.
    sword->RefineCount = 4;
    Put(1, ItemDatabase::RefineStone, 99);
    Put(2, ItemDatabase::ReforgeStone, 99);
    OpenWornWeapon();
    Tap("xilian");
    EXPECT_FALSE(Find("Warning"));
    Tap("AffixRow0/Lock");
    EXPECT_TRUE(Shows("已锁定全部词缀"));
    EXPECT_FALSE(IsEnabled("BtnRefine"));
    // With its only affix locked, refining has nothing to change. Reforging ignores locks and
    // stays open.
    Tap("BtnReforge");
    Tap("BtnConfirm");
    EXPECT_TRUE(Shows("已达 5 次上限"));
    // There are plenty of stones left, so it is the limit on uses that disables both buttons.
    EXPECT_FALSE(IsEnabled("BtnRefine") || IsEnabled("BtnReforge"));
}

TEST_F(EquipmentScreensTest, EveryPopupHasRoomForTheLateGame) {
    BuildLateGame();
    // Every kind but the worn piece's other one, whose longest figures are the gems' longest lines.
    for (int i = 0; i < 49; ++i)
        PutGem(i, GemDatabase::All()[4 + i % 28].Id);
    // The 49 gem entries above wrap round 28 kinds, with entry 28 the same as entry 0, and are one
    // more than the gem picker's 48 cells.
    Put(50, ItemDatabase::RefineStone, 999);
    Tap("EquipSlot_2");
    ExpectRoomForEveryText("EquipmentPickerPanel");
    EXPECT_LT(Find("EquipmentPickerCell_0")->Parent()->ChildCount(), 30);
    Tap("EquipmentPickerCell_1");
    ExpectRoomForEveryText("EquipmentComparePanel");
    Tap("EquipmentComparePanel/Panel/BtnClose");
    Tap("CurrentRow/Detail");
    ExpectRoomForEveryText("EquipmentTooltipPanel");

    // Empties the log of earlier warnings, so that the check below sees only what the gem picker
    // reports.
    std::ignore = Log.TakeWarnings();
    Tap("SocketRow2");
    ExpectRoomForEveryText("EquipmentGemPickerPanel");
    EXPECT_EQ(Log.TakeWarnings(), Texts{"[EquipmentTooltip] 可用宝石种类超过预制体格子数 48，仅显示前 48 种。"});
    Tap("EquipmentGemPickerPanel/Panel/Close");
    Tap("xilian");
    // Row 7 is the eighth affix, so the panel is measured with a long list and a lock set.
    Tap("AffixRow7/Lock");
    ExpectRoomForEveryText("EquipmentRefinePanel");
    Tap("BtnRefine");
    ExpectRoomForEveryText("EquipmentRefineConfirmPopup");
}

TEST_F(EquipmentScreensTest, TheComparisonWorksWithoutItsTemplateAndKeepsItsSizeOnAWideWindow) {
    Assets.Delete("UI/Prefabs/EquipmentComparePanel.xml");
    SetWindowSize(1200, 1600);
    Wear(MakePiece(Weapon));
    const Piece chosen = Put(0, MakePiece(Weapon));
    Tap("EquipSlot_3");
    Tap("EquipmentPickerCell_0");
    EXPECT_EQ(TextOf("Right/Header"), "所选装备\n伊始剑\n[凡品] 武器");
    // The size has to be the fixed one even though the panel is built in code and the window is
    // unusually wide.
    const Vec2 size = Find("EquipmentComparePanel/Panel")->WorldPlacement().Bounds().Size();
    EXPECT_NEAR(size.X, 994, 0.01f);
    EXPECT_NEAR(size.Y, 1690, 0.01f);
    Tap("BtnReplace");
    EXPECT_EQ(WornWeapon(), chosen);
}

TEST_F(EquipmentScreensTest, TheTooltipAddsRowsThatItsTemplateLacks) {
    Assets.Write("UI/Prefabs/EquipmentTooltipPanel.xml", R"(
        <Node name="EquipmentTooltipPanel"><Node name="Panel">
          <Text name="Body" top="0" height="10"/>
          <Node name="SocketList" height="270"/>
          <Node name="CustomRow" bottom="0" height="90"/>
        </Node></Node>)");
    Assets.Delete("UI/Prefabs/EquipmentGemPickerPanel.xml");
    // Cleared here so that the seven counted below come from showing the tooltip.
    std::ignore = Log.TakeWarnings();
    int presses = 0;
    // The five buttons share one counter by reference, so it has to outlive the tooltip. A single
    // press must raise it by exactly one.
    EquipmentTooltip::Show(Host(), MakePiece(Weapon),
                           std::vector(5, EquipmentTooltip::ActionButton{"用", [&] { ++presses; }}), false);
    EXPECT_EQ(Log.TakeWarnings().size(), 7u);
    Tap("Action3");
    EXPECT_EQ(presses, 1);
    // The template has no socket rows of its own, so tapping this one shows that an added row
    // responds. It then reports the deleted gem picker as an error.
    Tap("SocketRow2");
    EXPECT_EQ(Log.TakeErrors(), Texts{"[EquipmentTooltip] 缺少 EquipmentGemPickerPanel 预制体。"
                                      "请确认 assets/UI/Prefabs/EquipmentGemPickerPanel.xml 存在。"});
}

} // namespace
} // namespace Qavo

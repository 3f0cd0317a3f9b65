/*
 * Tests what the battle area shows of a fight: damage labels, lunging cards, the card grid, reward
 * lines, countdowns and the victory popup. Many tests set up a fight that hardly moves and publish
 * combat events by hand, so that the display is checked apart from the damage sums; others strike
 * the enemies down and let the game carry on from the win. Results are read back from the scene
 * objects. Labels, lunges and popups run on the virtual clock, so the waits between an event and a
 * check are part of what is tested.
 */
#include "Combat/CombatManager.h"
#include "Combat/DamageDisplayArgs.h"
#include "Enemy/StageCalculator.h"
#include "Engine/Numbers.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Input.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextLayout.h"
#include "Engine/Ui/Toggle.h"
#include "Equipment/EquipmentData.h"
#include "Realm/RealmManager.h"
#include "Support/Fights.h"
#include "Support/FloatingText.h"
#include "Support/MainScreenTest.h"
#include "Support/Party.h"
#include "Support/ScreenFaults.h"
#include "Support/Shorthand.h"

namespace Qavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class BattleAreaUITest : public MainScreenTest {
protected:
    void SetUp() override { LaunchNewCharacter(); }

    // The pointer belongs to the current fight's units, so it has to be fetched again after Face
    // starts another fight. A wrong index throws.
    static const CombatUnit* Ally(int index) { return Combat().GetPlayerUnits().at(index).get(); }
    static const CombatUnit* Enemy(int index) { return Combat().GetEnemyUnits().at(index).get(); }

    /// A fight that stands still before its first turn for a moment, against enemies that cannot be beaten.
    static void Face(int enemyCount) {
        const auto enemy = std::make_shared<EnemyData>(EnemyData{.EnemyName = "木人", .BaseStats = {.MaxHP = 1e12f}});
        BeginFight(std::make_shared<StageData>(
                       StageData{.StageName = "演武场", .NormalSpawns = {{.Enemy = enemy, .Count = enemyCount}}}),
                   FightKind::Normal);
    }

    // Sends the display event without a blow being struck, so a test can pick any amount, even a
    // negative one.
    static void Show(const CombatUnit* attacker, const CombatUnit* target, DamageResult result, std::string name = "",
                     bool shielded = false) {
        EventCenter::Publish(Events::CombatDamageDisplay, {attacker, target, result, std::move(name), shielded});
    }

    void WinTheFight() {
        // Zero health alone ends nothing. Frames have to run until the fight notices and leaves
        // InProgress.
        StrikeDownEnemies();
        while (Combat().CurrentState() == BattleState::InProgress)
            RunFrame();
    }

    // A lunge under way is one child of AttackAnimLayer, so the count is 0 when all cards are at
    // home.
    int Lunges() const { return Find("BattleArea")->Find("AttackAnimLayer")->ChildCount(); }
    const Text& LabelAt(std::string_view path) const { return *Find(path)->GetInChildren<Text>(); }

    /// A label at the size that was asked for, with nothing under it.
    static void ExpectBareLabel(const SceneObject& label, const LayoutRect& anchors) {
        EXPECT_EQ(label.Rect().AnchorMin, anchors.AnchorMin);
        EXPECT_EQ(label.Rect().AnchorMax, anchors.AnchorMax);
        // The one child is the text; a second would be a backing. A failed ASSERT leaves only this
        // helper, and the calling test goes on.
        ASSERT_EQ(label.ChildCount(), 1);
        const Text& text = *label.GetInChildren<Text>();
        EXPECT_EQ(text.GetAlign(), TextAlign::Center);
        // Reads the size from the laid-out glyphs, where shrinking to fit would show.
        for (const TextLayout::Glyph& glyph : text.Layout().Glyphs)
            EXPECT_EQ(glyph.Style.FontSize, 35);
    }

    // Copies the names and layout rectangles in child order, so that comparing two snapshots finds
    // a missing card, a moved one and a changed order alike.
    std::vector<std::pair<std::string, LayoutRect>> Cards(std::string_view side) const {
        std::vector<std::pair<std::string, LayoutRect>> cards;
        cards.reserve(Find(side)->ChildCount());
        for (int i = 0; i < Find(side)->ChildCount(); ++i)
            cards.emplace_back(Find(side)->Child(i).Name(), Find(side)->Child(i).Rect());
        return cards;
    }
};

TEST_F(BattleAreaUITest, EachKindOfEventHasItsLabelAndOnlyBlowsLunge) {
    constexpr Color Critical{1, 0.7f, 0.1f};
    // The amounts also try the printing of numbers: 0x1p33 is 8589934592, more than 32 bits hold,
    // and 1234.5 has to come out as 1234. Negative damage is shown as a gain, so -30 under 水幕结界
    // reads +30盾. Where the result is empty the name decides: 持续伤害 gives -0 and a lunge, 嘲讽 gives
    // its own name and none.
    const struct {
        DamageResult Result;
        const char* Skill;
        bool Shielded;
        const char* Label;
        Color Tint;
        int Lunges;
    } cases[]{
        {{.FinalDamage = 0x1p33f}, "", false, "-8589934592", {1, 0.3f, 0.2f}, 1},
        {{.FinalDamage = 1234.5f, .IsCritical = true}, "火球术", true, "-1234!(盾)", Critical, 1},
        {{.FinalDamage = 7, .IsCritical = true, .DamageType = DamageType::True}, "", false, "-7!", White, 1},
        {{}, "持续伤害", false, "-0", {0.6f, 0.2f, 0.8f}, 1},
        {{.IsDodged = true}, "", false, "闪避", {0.8f, 0.8f, 0.8f}, 1},
        {{}, "嘲讽", false, "嘲讽", {1, 0.5f, 0}, 0},
        {{}, "沉默", false, "沉默", {0.5f, 0.8f, 1}, 0},
        {{.FinalDamage = -30}, "水幕结界", false, "+30盾", {0.3f, 0.7f, 1}, 0},
        {{.FinalDamage = -0x1p33f}, "", false, "+8589934592", {0.3f, 1, 0.4f}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        // A new fight clears the labels and lunges of the case before, so the checks below see
        // this event alone.
        Face(1);
        Show(Ally(0), Enemy(0), c.Result, c.Skill, c.Shielded);
        const Text& label = LabelAt("EnemySlot_0/DmgPopup");
        EXPECT_EQ(label.GetText(), c.Label);
        EXPECT_EQ(label.GetColor(), c.Tint);
        EXPECT_EQ(label.IsBold(), c.Result.IsCritical);
        ExpectBareLabel(*Find("EnemySlot_0/DmgPopup"), Anchors(0.1f, 0.6f, 0.9f, 1.3f));
        // The skill's name rises over the attacker. A missing label reads as an empty text, so the
        // cases without a name pass through the same check.
        EXPECT_EQ(Find("PlayerSlot_0/DmgPopup") ? TextOf("PlayerSlot_0/DmgPopup") : "", c.Skill);
        if (Find("PlayerSlot_0/DmgPopup")) {
            EXPECT_EQ(LabelAt("PlayerSlot_0/DmgPopup").GetColor(), (Color{0.83f, 0.66f, 0.29f}));
            EXPECT_FALSE(LabelAt("PlayerSlot_0/DmgPopup").IsBold());
        }
        EXPECT_EQ(Lunges(), c.Lunges);
    }
}

TEST_F(BattleAreaUITest, ALabelRisesOverItsCardAndFadesInTheSecondHalfOfItsTime) {
    Face(1);
    // Without a running fight, no turn adds labels of its own during the waits.
    Combat().ForceStopCombatAndIntermission();
    Show(nullptr, Enemy(0), {.FinalDamage = 1});
    const SceneObject& label = *Find("EnemySlot_0/DmgPopup");
    const Box card = Find("EnemySlot_0")->WorldPlacement().Bounds();
    const float start = label.WorldPlacement().Bounds().Min.Y;
    EXPECT_NEAR(start, card.Min.Y + card.Size().Y * 0.6f, 2);
    // A label lives 1.2 seconds and is opaque for the first 0.6. After that it fades evenly: at
    // 0.9 half of the fade is left, 0.5, and at 1.14 a tenth, 0.06 / 0.6.
    const struct {
        double At;
        float Alpha;
    } moments[]{{0.3, 1}, {0.6, 1}, {0.9, 0.5f}, {1.14, 0.1f}};
    double now = 0;
    for (const auto& [at, alpha] : moments) {
        SCOPED_TRACE(at);
        // The moments count from the start of the label, so each round waits only for the
        // difference.
        Wait(at - now);
        now = at;
        // The rise is even, 80 units in 1.2 seconds: 20 at 0.3 and 60 at 0.9.
        EXPECT_NEAR(label.WorldPlacement().Bounds().Min.Y - start, 80 * at / 1.2, 1.5);
        EXPECT_NEAR(label.Get<CanvasGroup>()->Alpha(), alpha, 0.03f);
    }
    // The top row's labels reach over the resource bar, and stay on the screen.
    EXPECT_GT(label.WorldPlacement().Bounds().Max.Y, Find("BattleArea")->WorldPlacement().Bounds().Max.Y);
    EXPECT_LT(label.WorldPlacement().Bounds().Max.Y, Scene::Current().ScreenSize().Y);
    // This makes 1.24 seconds, past the label's life. The reference to it must not be used from
    // here on.
    Wait(0.1);
    EXPECT_FALSE(Find("DmgPopup"));
}

TEST_F(BattleAreaUITest, EveryBlowOfAnAreaSkillIsNamedAndTheLabelsOfOneFrameOverlap) {
    Face(7);
    // Seven enemies share six cards, so target 6 has none. Five events give five names over the
    // attacker but only four damage labels, three on the first card and one on the last: nine in
    // all.
    for (const int target : {0, 0, 0, 5, 6})
        Show(Ally(0), Enemy(target), {.FinalDamage = 5}, "万剑诀");
    EXPECT_THAT(TextsUnder("PlayerSlot_0/DmgPopup"), ElementsAre("万剑诀", "万剑诀", "万剑诀", "万剑诀", "万剑诀"));
    // The five events share an attacker and a frame, and start a single lunge.
    EXPECT_EQ(Lunges(), 1);
    EXPECT_EQ(Cards("EnemySide").size(), 6u);
    EXPECT_EQ(TextsUnder("DmgPopup").size(), 9u);

    for (const char* card : {"PlayerSlot_0", "EnemySlot_0"}) {
        SCOPED_TRACE(card);
        std::vector<Box> places;
        for (const Label& label : Labels())
            if (label.Path.find(std::string(card) + "/DmgPopup") != std::string::npos)
                places.push_back(label.Source->Owner().WorldPlacement().Bounds());
        ASSERT_GE(places.size(), 3u);
        // No frame has run since the events, so none of the labels has risen yet and all must lie
        // in the same place.
        for (const Box& place : places)
            EXPECT_EQ(place, places.front());
    }
}

TEST_F(BattleAreaUITest, EveryCardCoversItsAnchorsAtScaleOneAndATallerBattleKeepsTheirHeight) {
    // Two columns and three rows, filled from the top left, row by row. Y grows upwards, so the
    // top row has the largest values.
    constexpr LayoutRect SlotAnchors[]{
        Anchors(0.02f, 0.67333f, 0.49f, 0.98f),    Anchors(0.51f, 0.67333f, 0.98f, 0.98f),
        Anchors(0.02f, 0.34667f, 0.49f, 0.65333f), Anchors(0.51f, 0.34667f, 0.98f, 0.65333f),
        Anchors(0.02f, 0.02f, 0.49f, 0.32667f),    Anchors(0.51f, 0.02f, 0.98f, 0.32667f),
    };
    // Has to be measured before the window changes, as the height that cards keep in the taller
    // one.
    const float referenceHeight = Find("EnemySide")->WorldPlacement().Bounds().Size().Y;
    for (const auto& [width, height] : {std::pair{1080, 1920}, {600, 1400}}) {
        SetWindowSize(width, height);
        for (const int count : {1, 2, 3, 6}) {
            SCOPED_TRACE(testing::Message() << width << 'x' << height << ", " << count << " enemies");
            Face(count);
            for (const char* side : {"PlayerSide", "EnemySide"}) {
                const Box field = Find(side)->WorldPlacement().Bounds();
                // A new character fights alone, so the player's side has one card however many
                // enemies there are.
                const int cards = std::string_view(side) == "EnemySide" ? count : 1;
                ASSERT_EQ(Find(side)->ChildCount(), cards);
                for (int i = 0; i < cards; ++i) {
                    const SceneObject& card = Find(side)->Child(i);
                    const Box box = card.WorldPlacement().Bounds();
                    const LayoutRect& anchors = SlotAnchors[i];
                    const float middle = (anchors.AnchorMin.Y + anchors.AnchorMax.Y) / 2;
                    // A card's middle follows the field, but its height comes from the reference
                    // field. The first slot is always 0.30667 of the reference height, centred at
                    // 0.82667 of the actual one.
                    const float cardHeight = (anchors.AnchorMax.Y - anchors.AnchorMin.Y) * referenceHeight;
                    EXPECT_EQ(card.Rect().Scale, (Vec2{1, 1}));
                    EXPECT_NEAR(box.Min.X, field.Min.X + anchors.AnchorMin.X * field.Size().X, 0.01f) << i;
                    EXPECT_NEAR(box.Max.X, field.Min.X + anchors.AnchorMax.X * field.Size().X, 0.01f) << i;
                    EXPECT_NEAR(box.Center().Y, field.Min.Y + middle * field.Size().Y, 0.01f) << i;
                    EXPECT_NEAR(box.Size().Y, cardHeight, 0.01f) << i;
                    // Only in this window does the field have the reference height, so only here
                    // do the upper and lower edges meet the anchors as well.
                    if (width == 1080) {
                        EXPECT_NEAR(box.Min.Y, field.Min.Y + anchors.AnchorMin.Y * field.Size().Y, 0.01f) << i;
                        EXPECT_NEAR(box.Max.Y, field.Min.Y + anchors.AnchorMax.Y * field.Size().Y, 0.01f) << i;
                    }
                }
            }
        }
    }
}

TEST_F(BattleAreaUITest, OverlappingLungesComeHomeInTheirOrder) {
    Face(4);
    const auto home = Cards("EnemySide");
    Combat().ForceStopCombatAndIntermission();
    // Both places are taken before a card moves, since a lunge changes them.
    const Vec2 start = Find("EnemySlot_2")->WorldPosition();
    const Vec2 target = Find("PlayerSlot_0")->WorldPosition();
    // The lunges start three frames apart and out of slot order, so they overlap, and each card
    // has to find its own place among siblings that are partly away.
    for (const int attacker : {2, 0, 1}) {
        Show(Enemy(attacker), Ally(0), {.FinalDamage = 1});
        RunFrames(3);
    }
    // Nine frames, 0.15 seconds, after its start the first card has covered 85 percent of the way
    // to its target.
    EXPECT_NEAR(Find("EnemySlot_2")->WorldPosition().X, start.X + (target.X - start.X) * 0.85f, 0.1f);
    Wait(0.5);
    EXPECT_EQ(Cards("EnemySide"), home);
}

TEST_F(BattleAreaUITest, AFightThatEndsOrRestartsOrAResizeInMidLungeLeavesNothingBehind) {
    BuildParty(TypicalParty({10, 5}));
    Face(5);
    const auto home = Cards("PlayerSide");
    Show(Ally(1), Enemy(4), {.FinalDamage = 1}, "万剑诀");
    // Four frames are too few for a lunge to end, so the new fight begins while the card is away
    // from its side.
    RunFrames(4);
    Face(2);
    EXPECT_EQ(Lunges(), 0);
    EXPECT_EQ(Cards("PlayerSide"), home);
    EXPECT_EQ(Cards("EnemySide").size(), 2u);
    EXPECT_THAT(TextsUnder("DmgPopup"), IsEmpty());

    Show(Ally(3), Enemy(1), {.FinalDamage = 1}, "万剑诀");
    RunFrames(4);
    Combat().ForceStopCombatAndIntermission();
    EXPECT_EQ(Cards("PlayerSide"), home);
    // Longer than the 1.2 seconds of a label. The cards are compared again afterwards, because a
    // lunge that was cut off must not move one later.
    Wait(1.3);
    EXPECT_EQ(Cards("PlayerSide"), home);
    EXPECT_FALSE(Find("BattleArea")->FindDescendant("DmgPopup"));

    Show(Ally(3), Enemy(1), {.FinalDamage = 1});
    RunFrames(4);
    // The way of a lunge is measured between places that the resize makes obsolete, so it has to
    // be dropped rather than finished.
    SetWindowSize(600, 1400);
    RunFrame();
    EXPECT_EQ(Lunges(), 0) << "the card does not fly on to where the cards were";
    EXPECT_EQ(Cards("PlayerSide"), home);
}

TEST_F(BattleAreaUITest, AfterAWonFightTheFallenLeaveAndTheNextIsCountedDown) {
    WinTheFight();
    EXPECT_THAT(TextsUnder("RewardFloat"), testing::Contains("灵币 +1"));
    EXPECT_EQ(TextOf("StageProgressText"), "第1关  寻找怪物中 1.2..");
    // The waits add up from the win: at 0.4 seconds the fallen still stand, at 0.7 they are gone,
    // and at 1.3, past the countdown of 1.2, the next enemies are there.
    Wait(0.4);
    EXPECT_TRUE(Find("EnemySlot_0"));
    Wait(0.3);
    EXPECT_FALSE(Find("EnemySlot_0"));
    Wait(0.6);
    EXPECT_TRUE(Find("EnemySlot_0"));
    EXPECT_EQ(TextOf("StageProgressText"), "第1关");

    // Turns 44 and 45 lie on either side of the point from which the label warns of the limit of
    // 50, by the count and by another colour.
    EventCenter::Publish(Events::CombatTurnChanged, 44);
    EXPECT_EQ(LabelAt("StageProgressText").GetColor(), White);
    EventCenter::Publish(Events::CombatTurnChanged, 45);
    EXPECT_EQ(TextOf("StageProgressText"), "第1关  回合 45/50");
    EXPECT_NE(LabelAt("StageProgressText").GetColor(), White);
}

TEST_F(BattleAreaUITest, AChallengeWaitsForTheFightAndItsVictoryLeadsToTheNextStage) {
    Tap("ChallengeBtn");
    EXPECT_EQ(TextOf("FloatText"), "本场结束后再挑战首领");
    EXPECT_TRUE(IsBareTextOn(*Find("BattleArea"), "FloatText"));
    WinTheFight();
    EXPECT_THAT(TextOf("StageProgressText"), StartsWith("即将挑战首领 1."));
    // Outlasts the countdown, so the second tap falls into the boss fight itself and gets the
    // other answer.
    Wait(1.3);
    Tap("ChallengeBtn");
    EXPECT_EQ(TextOf("FloatText"), "已在挑战中");

    WinTheFight();
    EXPECT_EQ(TextOf("VictoryPopupPanel/Countdown"), "距离下场战斗还有3秒");
    // The popup stays for 3 seconds and rounds what is left upwards: after 2.2 seconds 0.8 remain,
    // shown as 1. After 3.1 it has closed and the next stage runs.
    Wait(0.2);
    EXPECT_FALSE(Find("EnemySlot_0"));
    Wait(2);
    EXPECT_EQ(TextOf("VictoryPopupPanel/Countdown"), "距离下场战斗还有1秒");
    Wait(0.9);
    EXPECT_FALSE(Find("VictoryPopup"));
    EXPECT_TRUE(Find("EnemySlot_0"));
    EXPECT_EQ(TextOf("StageProgressText"), "第2关");
}

TEST_F(BattleAreaUITest, AVictoryLiesAboveAnOpenDialogAndTakesTheTapsThatLandOnIt) {
    Combat().ChallengeBoss();
    const auto reachable = [this] {
        std::vector<std::string> paths;
        for (const Reachable& control : Controls())
            paths.push_back(control.Path);
        return paths;
    };
    Tap("SettingsBtn");
    // Paths and boxes are copied while only the dialog is open, to be compared with what can be
    // reached after the win.
    std::vector<std::pair<std::string, Box>> before;
    for (const std::string& path : reachable())
        before.emplace_back(path, Find(path)->WorldPlacement().Bounds());
    WinTheFight();
    ASSERT_TRUE(Find("VictoryPopup"));
    ASSERT_TRUE(Find("VictoryPopup")->Get<Canvas>());
    EXPECT_EQ(Find("VictoryPopup")->Get<Canvas>()->SortingOrder(), 32000);

    const Box shade = Find("VictoryPopup")->WorldPlacement().Bounds();
    EXPECT_TRUE(Input::HitTest(shade.Center()).Object->IsUnder(*Find("VictoryPopup")));
    const std::vector<std::string> after = reachable();
    int covered = 0;
    for (const auto& [path, bounds] : before) {
        // A control is covered when its whole box lies within the shade. One that sticks out, even
        // in part, is expected to stay reachable.
        const bool isCovered = shade.Intersection(bounds) == bounds;
        covered += isCovered ? 1 : 0;
        EXPECT_EQ(std::ranges::count(after, path) > 0, !isCovered) << path;
    }
    // The loop proves both halves only if there was at least one covered control and at least one
    // free one.
    EXPECT_GT(covered, 0);
    EXPECT_LT(covered, std::ssize(before));
}

TEST_F(BattleAreaUITest, TheVictoryShadesTheBattleFromEdgeToEdgeAroundAPanelOfTheReferenceSize) {
    // Against the first window the second is taller in proportion and the third wider. The shade
    // has to reach both edges of the screen in each, while the panel keeps its size.
    for (const auto& [width, height] : {std::pair{1080, 1920}, {600, 1400}, {1200, 1600}}) {
        SCOPED_TRACE(testing::Message() << width << 'x' << height);
        SetWindowSize(width, height);
        Combat().ChallengeBoss();
        WinTheFight();
        ASSERT_TRUE(Find("VictoryPopup"));
        const Box shade = Find("VictoryPopup")->WorldPlacement().Bounds();
        const Box panel = Find("VictoryPopupPanel")->WorldPlacement().Bounds();
        EXPECT_EQ(shade.Min.X, 0);
        EXPECT_EQ(shade.Max.X, Scene::Current().ScreenSize().X);
        EXPECT_GT(shade.Min.Y, Find("ChallengeBtn")->WorldPlacement().Bounds().Max.Y);
        EXPECT_LT(shade.Max.Y, Find("BattleArea")->WorldPlacement().Bounds().Max.Y);
        EXPECT_NEAR(panel.Size().X, 972, 0.01f);
        EXPECT_NEAR(panel.Size().Y, 560, 0.01f);
        EXPECT_NEAR(panel.Center().X, shade.Center().X, 0.01f);
        EXPECT_NEAR(panel.Center().Y, shade.Center().Y, 0.01f);
        // Outlasts the popup's 3 seconds, so the next round cannot find this one's popup.
        Wait(3.5);
    }
}

TEST_F(BattleAreaUITest, TheSwitchesActAtOnceAndAutoSellSurvivesARestart) {
    WinTheFight();
    Tap("AutoChallengeBtn");
    EXPECT_EQ(TextOf("AutoChallengeBtn"), "停止挑战");
    EXPECT_THAT(TextOf("StageProgressText"), StartsWith("即将挑战首领"));
    // Lets the boss fight begin. Switching off during it passes without a message, and switching
    // on again reports that the challenge already runs.
    Wait(1.3);
    Tap("AutoChallengeBtn");
    EXPECT_EQ(TextOf("AutoChallengeBtn"), "自动挑战");
    EXPECT_FALSE(Find("FloatText"));
    Tap("AutoChallengeBtn");
    EXPECT_EQ(TextOf("FloatText"), "已在挑战中");

    Tap("AutoSellEnabledToggle");
    // Read before the restart, to show that the tap itself saved the choice. The toggle is then
    // checked in the new run.
    EXPECT_TRUE(Saved().AutoSellEquipmentEnabled);
    Relaunch();
    Wait(0.3);
    EXPECT_TRUE(Find("AutoSellEnabledToggle")->Get<Toggle>()->IsOn());
}

TEST_F(BattleAreaUITest, RewardsKeepAllTheirDigitsAndABossDropWaitsForOnePopup) {
    // Both amounts need more than 32 bits. The cultivation shown is not the base amount, so the
    // expected text comes from the game's own conversion; 0x1p40 is the same number as 1LL << 40.
    const StageData stage{.BossReward = {.LingShi = 5'000'000'000, .XiuWei = 1LL << 40}};
    const std::string granted = std::to_string(RoundToInt64(RealmManager::GetGrantedCultivationFromBase(0x1p40f)));
    const EquipmentData sword{.EquipmentName = "青锋剑", .Quality = EquipmentQuality::Divine};
    EventCenter::Publish(Events::CombatRewardGained, stage.BossReward);
    EventCenter::Publish(Events::CombatEquipDrop, sword);
    const auto lines = ElementsAre("灵币 +5000000000", "修为 +" + granted, "装备: 青锋剑");
    EXPECT_THAT(TextsUnder("RewardFloat"), lines);
    std::vector<const SceneObject*> floats;
    for (int i = 0; i < Find("BattleArea")->ChildCount(); ++i)
        if (const SceneObject& child = Find("BattleArea")->Child(i); child.Name() == "RewardFloat")
            floats.push_back(&child);
    // The lines rise in steps of 0.06, but the equipment line leaves one step free: it spans 0.68
    // to 0.76.
    const float offsets[]{0, 0.06f, 0.18f};
    ASSERT_EQ(floats.size(), std::size(offsets));
    for (std::size_t line = 0; line < floats.size(); ++line) {
        SCOPED_TRACE(line);
        ExpectBareLabel(*floats[line], Anchors(0.3f, 0.5f + offsets[line], 0.7f, 0.58f + offsets[line]));
        EXPECT_TRUE(floats[line]->GetInChildren<Text>()->IsBold());
    }

    // During a boss fight a drop adds no line of its own. It is kept for the popup, and the first
    // win uses it up, so the second shows an empty line.
    Combat().ChallengeBoss();
    EventCenter::Publish(Events::CombatEquipDrop, sword);
    EXPECT_THAT(TextsUnder("RewardFloat"), lines);
    EventCenter::Publish(Events::CombatBattleWon, stage);
    EXPECT_EQ(TextOf("XiuWeiLine"), "修为  +" + granted);
    EXPECT_EQ(TextOf("EquipLine"), "装备  青锋剑");
    EXPECT_EQ(LabelAt("EquipLine").GetColor(), sword.GetQualityColor());
    EventCenter::Publish(Events::CombatBattleWon, stage);
    EXPECT_EQ(LabelAt("EquipLine").GetText(), "");
}

TEST_F(BattleAreaUITest, ALateFightOfSixAgainstSixShowsNoFault) {
    SaveManager::Get().SetPlayerName("太上无极玄天道尊");
    BuildParty(TypicalParty({19, 9}));
    BeginFight(StageCalculator::GetStage(18'999), FightKind::Boss);
    Tap("CaveBtn");
    // Looks at the screen every quarter second for ten seconds of the fight. The ASSERT stops at
    // the first look with a fault, instead of repeating it at each later one.
    for (int look = 0; look < 40; ++look) {
        Wait(0.25);
        ASSERT_THAT(FindScreenFaults(*Find("Canvas")), IsEmpty());
    }
}

TEST_F(BattleAreaUITest, TheEnemyCardsComeBackWhenTheVictoryPopupCloses) {
    // With the fight stopped, the win consists of the event alone. The popup has to hide the cards
    // while it is open and give them back after its 3 seconds.
    Combat().ForceStopCombatAndIntermission();
    EventCenter::Publish(Events::CombatBattleWon, StageData{});
    EXPECT_FALSE(Find("EnemySlot_0"));
    Wait(3.1);
    EXPECT_FALSE(Find("VictoryPopup"));
    EXPECT_TRUE(Find("EnemySlot_0"));
}

TEST_F(BattleAreaUITest, WithoutTheVictoryTemplateTheGameGoesOn) {
    // Deleted after the launch and before the win, which is when the template is needed.
    Assets.Delete("UI/Prefabs/VictoryPopupPanel.xml");
    Combat().ChallengeBoss();
    WinTheFight();
    // Taking the expected error matters beyond the check, since one left in the log fails the test
    // at its end.
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(StartsWith("[BattleAreaUI] 缺少 VictoryPopupPanel")));
    EXPECT_FALSE(Find("VictoryPopup"));
    // Longer than the popup would have stayed, so the next stage has to start without it.
    Wait(4);
    EXPECT_THAT(TextOf("StageProgressText"), StartsWith("第2关"));
}

} // namespace
} // namespace Qavo

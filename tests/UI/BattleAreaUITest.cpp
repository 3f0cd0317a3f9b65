#include "Combat/CombatManager.h"
#include "Combat/DamageDisplayArgs.h"
#include "Enemy/StageCalculator.h"
#include "Engine/Numbers.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Text.h"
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

    static const CombatUnit* Ally(int index) { return Combat().GetPlayerUnits().at(index).get(); }
    static const CombatUnit* Enemy(int index) { return Combat().GetEnemyUnits().at(index).get(); }

    /// A fight that stands still before its first turn for a moment, against enemies that cannot be beaten.
    static void Face(int enemyCount) {
        const auto enemy = std::make_shared<EnemyData>(EnemyData{.EnemyName = "木人", .BaseStats = {.MaxHP = 1e12f}});
        BeginFight(std::make_shared<StageData>(
                       StageData{.StageName = "演武场", .NormalSpawns = {{.Enemy = enemy, .Count = enemyCount}}}),
                   FightKind::Normal);
    }

    static void Show(const CombatUnit* attacker, const CombatUnit* target, DamageResult result, std::string name = "",
                     bool shielded = false) {
        EventCenter::Publish(Events::CombatDamageDisplay, {attacker, target, result, std::move(name), shielded});
    }

    void WinTheFight() {
        StrikeDownEnemies();
        while (Combat().CurrentState() == BattleState::InProgress)
            RunFrame();
    }

    int Lunges() const { return Find("BattleArea")->Find("AttackAnimLayer")->ChildCount(); }
    const Text& LabelAt(std::string_view path) const { return *Find(path)->GetInChildren<Text>(); }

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
        Face(1);
        Show(Ally(0), Enemy(0), c.Result, c.Skill, c.Shielded);
        const Text& label = LabelAt("EnemySlot_0/DmgPopup");
        EXPECT_EQ(label.GetText(), c.Label);
        EXPECT_EQ(label.GetColor(), c.Tint);
        EXPECT_EQ(label.IsBold(), c.Result.IsCritical);
        EXPECT_TRUE(label.FitsItsRectangle());
        EXPECT_EQ(Find("PlayerSlot_0/DmgPopup") ? TextOf("PlayerSlot_0/DmgPopup") : "", c.Skill);
        EXPECT_EQ(Lunges(), c.Lunges);
    }
}

TEST_F(BattleAreaUITest, AnAreaSkillIsNamedOnceAndLabelsOnOneCardDoNotCoverEachOther) {
    Face(7);
    for (const int target : {0, 0, 0, 5, 6})
        Show(Ally(0), Enemy(target), {.FinalDamage = 5}, "万剑诀");
    EXPECT_THAT(TextsUnder("PlayerSlot_0/DmgPopup"), ElementsAre("万剑诀"));
    EXPECT_EQ(Lunges(), 1);
    EXPECT_EQ(Cards("EnemySide").size(), 6u);
    EXPECT_EQ(TextsUnder("DmgPopup").size(), 5u);

    std::vector<float> heights;
    for (const Label& label : Labels())
        if (label.Path.ends_with("EnemySlot_0/DmgPopup/Text"))
            heights.push_back(label.Source->Owner().WorldPosition().Y);
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_GE(heights[0] - heights[1], 35);
    EXPECT_GE(heights[1] - heights[2], 35);
}

TEST_F(BattleAreaUITest, ASideOfAnySizeStandsAboutOneCentreAndItsLabelsStayBelowTheResourceBar) {
    const Box field = Find("BattleArea")->WorldPlacement().Bounds();
    const Vec2 player = Find("PlayerSlot_0")->WorldPosition();
    for (const int count : {6, 1, 3, 2, 5}) {
        SCOPED_TRACE(count);
        Face(count);
        Box cards = Find("EnemySlot_0")->WorldPlacement().Bounds();
        for (int i = 1; i < count; ++i)
            cards = cards.Union(Find("EnemySide")->Child(i).WorldPlacement().Bounds());
        EXPECT_NEAR(cards.Center().X, ReferenceSize.X - player.X, 0.5f);
        EXPECT_NEAR(cards.Center().Y, player.Y, 0.5f);

        Combat().ForceStopCombatAndIntermission();
        Show(nullptr, Enemy(0), {.FinalDamage = 1});
        Wait(1.1);
        EXPECT_LT(Find("DmgPopup/Band")->WorldPlacement().Bounds().Max.Y, field.Max.Y);
    }
}

TEST_F(BattleAreaUITest, OverlappingLungesComeHomeInTheirOrder) {
    Face(4);
    const auto home = Cards("EnemySide");
    Combat().ForceStopCombatAndIntermission();
    const Vec2 start = Find("EnemySlot_2")->WorldPosition();
    const Vec2 target = Find("PlayerSlot_0")->WorldPosition();
    for (const int attacker : {2, 0, 1}) {
        Show(Enemy(attacker), Ally(0), {.FinalDamage = 1});
        RunFrames(3);
    }
    EXPECT_NEAR(Find("EnemySlot_2")->WorldPosition().X, start.X + (target.X - start.X) * 0.85f, 0.1f);
    Wait(0.5);
    EXPECT_EQ(Cards("EnemySide"), home);
}

TEST_F(BattleAreaUITest, AFightThatEndsOrRestartsOrAResizeInMidLungeLeavesNothingBehind) {
    BuildParty(TypicalParty({10, 5}));
    Face(5);
    const auto home = Cards("PlayerSide");
    Show(Ally(1), Enemy(4), {.FinalDamage = 1}, "万剑诀");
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
    Wait(1.3);
    EXPECT_EQ(Cards("PlayerSide"), home);
    EXPECT_FALSE(Find("BattleArea")->FindDescendant("DmgPopup"));

    Show(Ally(3), Enemy(1), {.FinalDamage = 1});
    RunFrames(4);
    SetWindowSize(600, 1400);
    RunFrame();
    EXPECT_EQ(Lunges(), 0) << "the card does not fly on to where the cards were";
    EXPECT_EQ(Cards("PlayerSide"), home);
}

TEST_F(BattleAreaUITest, AfterAWonFightTheFallenLeaveAndTheNextIsCountedDown) {
    WinTheFight();
    EXPECT_THAT(TextsUnder("RewardFloat"), testing::Contains("灵币 +1"));
    EXPECT_EQ(TextOf("StageProgressText"), "第1关  寻找怪物中 1.2..");
    Wait(0.4);
    EXPECT_TRUE(Find("EnemySlot_0"));
    Wait(0.3);
    EXPECT_FALSE(Find("EnemySlot_0"));
    Wait(0.6);
    EXPECT_TRUE(Find("EnemySlot_0"));
    EXPECT_EQ(TextOf("StageProgressText"), "第1关");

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
    Wait(1.3);
    Tap("ChallengeBtn");
    EXPECT_EQ(TextOf("FloatText"), "已在挑战中");

    WinTheFight();
    EXPECT_EQ(TextOf("VictoryPopupPanel/Countdown"), "距离下场战斗还有3秒");
    Wait(0.2);
    EXPECT_FALSE(Find("EnemySlot_0"));
    Wait(2);
    EXPECT_EQ(TextOf("VictoryPopupPanel/Countdown"), "距离下场战斗还有1秒");
    Wait(0.9);
    EXPECT_FALSE(Find("VictoryPopup"));
    EXPECT_TRUE(Find("EnemySlot_0"));
    EXPECT_EQ(TextOf("StageProgressText"), "第2关");
}

TEST_F(BattleAreaUITest, AVictoryTakesNoTapsFromAnOpenDialog) {
    Combat().ChallengeBoss();
    const auto reachable = [this] {
        std::vector<std::string> paths;
        for (const Reachable& control : Controls())
            paths.push_back(control.Path);
        return paths;
    };
    Tap("SettingsBtn");
    const auto before = reachable();
    WinTheFight();
    ASSERT_TRUE(Find("VictoryPopup"));
    EXPECT_EQ(reachable(), before);
}

TEST_F(BattleAreaUITest, TheVictoryShadesTheBattleFromEdgeToEdgeAroundAPanelOfTheReferenceSize) {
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
        Wait(3.5);
    }
}

TEST_F(BattleAreaUITest, TheSwitchesActAtOnceAndAutoSellSurvivesARestart) {
    WinTheFight();
    Tap("AutoChallengeBtn");
    EXPECT_EQ(TextOf("AutoChallengeBtn"), "停止挑战");
    EXPECT_THAT(TextOf("StageProgressText"), StartsWith("即将挑战首领"));
    Wait(1.3);
    Tap("AutoChallengeBtn");
    EXPECT_EQ(TextOf("AutoChallengeBtn"), "自动挑战");
    EXPECT_FALSE(Find("FloatText"));
    Tap("AutoChallengeBtn");
    EXPECT_EQ(TextOf("FloatText"), "已在挑战中");

    Tap("AutoSellEnabledToggle");
    EXPECT_TRUE(Saved().AutoSellEquipmentEnabled);
    Relaunch();
    Wait(0.3);
    EXPECT_TRUE(Find("AutoSellEnabledToggle")->Get<Toggle>()->IsOn());
}

TEST_F(BattleAreaUITest, RewardsKeepAllTheirDigitsAndABossDropWaitsForOnePopup) {
    const StageData stage{.BossReward = {.LingShi = 5'000'000'000, .XiuWei = 1LL << 40}};
    const std::string granted = std::to_string(RoundToInt64(RealmManager::GetGrantedCultivationFromBase(0x1p40f)));
    const EquipmentData sword{.EquipmentName = "青锋剑", .Quality = EquipmentQuality::Divine};
    EventCenter::Publish(Events::CombatRewardGained, stage.BossReward);
    EventCenter::Publish(Events::CombatEquipDrop, sword);
    const auto lines = ElementsAre("灵币 +5000000000", "修为 +" + granted, "装备: 青锋剑");
    EXPECT_THAT(TextsUnder("RewardFloat"), lines);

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

TEST_F(BattleAreaUITest, EveryLabelFitsInALateFightOfSixAgainstSix) {
    SaveManager::Get().SetPlayerName("太上无极玄天道尊");
    BuildParty(TypicalParty({19, 9}));
    BeginFight(StageCalculator::GetStage(18'999), FightKind::Boss);
    Tap("CaveBtn");
    for (int look = 0; look < 40; ++look) {
        Wait(0.25);
        ASSERT_THAT(FindScreenFaults(*Find("Canvas")), IsEmpty());
    }
}

TEST_F(BattleAreaUITest, TheEnemyCardsComeBackWhenTheVictoryPopupCloses) {
    Combat().ForceStopCombatAndIntermission();
    EventCenter::Publish(Events::CombatBattleWon, StageData{});
    EXPECT_FALSE(Find("EnemySlot_0"));
    Wait(3.1);
    EXPECT_FALSE(Find("VictoryPopup"));
    EXPECT_TRUE(Find("EnemySlot_0"));
}

TEST_F(BattleAreaUITest, WithoutTheVictoryTemplateTheGameGoesOn) {
    Assets.Delete("UI/Prefabs/VictoryPopupPanel.xml");
    Combat().ChallengeBoss();
    WinTheFight();
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(StartsWith("[BattleAreaUI] 缺少 VictoryPopupPanel")));
    EXPECT_FALSE(Find("VictoryPopup"));
    Wait(4);
    EXPECT_THAT(TextOf("StageProgressText"), StartsWith("第2关"));
}

} // namespace
} // namespace Qavo

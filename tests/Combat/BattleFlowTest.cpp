/*
 * Plays whole fights through the combat manager and checks turn order, skill choice, rewards and
 * what follows a fight. A test enters a fight, ends it with Win or Lose and lets the intermission
 * run, after which the next fight starts by itself. A boss challenge made during a fight is
 * queued, and a victory followed by the intermission turns it into a boss fight. Winning a boss
 * fight breaks the chain, and a new fight then has to be started by hand.
 */
#include "Combat/BattleCountdown.h"
#include "Companion/CompanionManager.h"
#include "Core/EconomyManager.h"
#include "Engine/Scene.h"
#include "Inventory/InventoryManager.h"
#include "Inventory/ItemDatabase.h"
#include "Realm/RealmManager.h"
#include "Skill/SkillDatabase.h"
#include "Support/ArenaTest.h"

namespace Qavo {
namespace {

using testing::ElementsAre;
using enum BossChallengeRequestResult;

class CountdownRecorder final : public Component, public BattleCountdown {
public:
    void ShowCountdown(float /*seconds*/, std::string_view stageName, std::string_view waitingLabel) override {
        Shown.push_back(std::string(stageName).append(waitingLabel));
    }
    void ShowBossChallengeCountdown(float /*seconds*/) override { Shown.emplace_back("boss"); }

    std::vector<std::string> Shown;
};

class BattleFlowTest : public ArenaTest {
protected:
    void Win() { EndWith(Combat().GetEnemyUnits()); }
    void Lose() { EndWith(Combat().GetPlayerUnits()); }
    // The victory state still holds 1.15 seconds after a win and the next fight runs 0.1 later, so
    // a shorter wait could end too early.
    void WaitOutIntermission() { Wait(1.25); }

    static BossChallengeRequestResult Challenge() { return Combat().RequestBossChallenge(true); }
    static bool IsFighting(FightKind kind) {
        return Combat().CurrentState() == BattleState::InProgress &&
               Combat().IsBossFight() == (kind == FightKind::Boss);
    }

    /// The labels of the unit's next actions, while the other side only stands there.
    std::vector<std::string> ActionsOf(const CombatUnit& unit, int count) {
        // The other side must neither act nor fall: disarming lasts for the whole fight, and a
        // million health outlasts the damage dealt in these tests.
        for (const auto& opponent : unit.IsPlayerSide ? Combat().GetEnemyUnits() : Combat().GetPlayerUnits()) {
            opponent->DisarmTurnsLeft = CombatManager::MaxTurns;
            opponent->CurrentHP = 1e6f;
        }
        PlayUntilShown(count);
        return TakeLabels();
    }

private:
    // Sets health directly instead of going through ApplyDamage, so the losers fall without
    // anything a hit would trigger.
    void EndWith(const UnitList& losers) {
        for (const auto& unit : losers)
            unit->CurrentHP = 0;
        FinishFight(*this);
    }
};

TEST_F(BattleFlowTest, TheFastestActsFirstAndATurnTakesThreeSeconds) {
    Enter({}, 1);
    // Being faster, the enemy deals its 70 first and the player's 100 follows 1.5 seconds later.
    // Turn 2 begins between 3.25 and 3.4 seconds.
    Enemy(0).Speed = 11;
    Wait(0.25);
    EXPECT_EQ(Combat().TurnCount(), 0);
    Wait(1.5);
    EXPECT_EQ(std::tie(Ally(0).CurrentHP, Enemy(0).CurrentHP), std::tuple(930, 1000));
    Wait(1.5);
    EXPECT_EQ(std::tuple(Combat().TurnCount(), Enemy(0).CurrentHP), std::tuple(1, 900));
    Wait(0.15);
    EXPECT_EQ(Combat().TurnCount(), 2);
}

TEST_F(BattleFlowTest, TheFiftyFirstTurnIsLostBeforeAnyoneActs) {
    Enter({}, 1);
    // Regaining 500 a turn outweighs the 70 and 100 lost, so neither side can fall. Fifty turns of
    // two actions give the 100 displays; turn 51 is announced, but no action follows.
    Ally(0).HPRegenPerTurn = Enemy(0).HPRegenPerTurn = 500;
    const EventSpy turns(Events::CombatTurnChanged);
    const EventSpy lost(Events::CombatBattleLost);
    EXPECT_FALSE(FinishFight(*this).IsWon);
    EXPECT_EQ(turns.Payloads.back(), 51);
    EXPECT_EQ(Displays.Count, 100);
    EXPECT_EQ(lost.Count, 1);
    EXPECT_EQ(Enemy(0).CurrentHP, 900);
    EXPECT_EQ(Ally(0).CurrentHP, 1000);
}

TEST_F(BattleFlowTest, FallingTogetherIsAVictory) {
    Enter({}, 1);
    Enemy(0).CurrentHP = 1;
    Ally(0).ActiveSkillSlots.emplace_back(*SkillDatabase::FindById("cp09_a"));
    EXPECT_TRUE(FinishFight(*this).IsWon);
}

TEST_F(BattleFlowTest, TheFirstSkillThatIsReadyAndAffordableIsCast) {
    Enter({}, 1);
    for (const char* id : {"n09", "n02", "n01"})
        Ally(0).ActiveSkillSlots.emplace_back(*SkillDatabase::FindById(id));
    // The silence takes the first action. Three casts then bring the mana from 17 down to 1, with
    // basic attacks wherever no skill can be used.
    Ally(0).CurrentMP = 17;
    Ally(0).ManaCostReduction = 0.95f;
    Ally(0).SkillSilenceTurnsLeft = 1;
    EXPECT_THAT(ActionsOf(Ally(0), 7), ElementsAre("", "越光击", "火球术", "", "越光击", "", ""));
    EXPECT_NEAR(Ally(0).CurrentMP, 1, 0.001f);
}

TEST_F(BattleFlowTest, BossSkillsComeRoundOnTheirCooldownsUnlessTheBossIsControlled) {
    const auto stage = MakeStage(1);
    // The unknown id is left out without disturbing the other two, and a normal fight gives the
    // enemy no boss skills at all.
    stage->BossSkillIds = {"heavy_strike", "unknown", "remnant"};
    Enter({}, stage);
    EXPECT_TRUE(Enemy(0).BossSkills.empty());

    Enter({}, stage, FightKind::Boss);
    // Skills begin on cooldown: 重击 comes at the fourth action and again three later, 残缺 at the
    // sixth.
    EXPECT_THAT(ActionsOf(Enemy(0), 7), ElementsAre("", "", "", "重击", "", "残缺", "重击"));

    Enter({}, stage, FightKind::Boss);
    Enemy(0).TauntTarget = &Ally(0);
    // The taunt holds back the skill but not its cooldown, so 重击, due at the fourth action, comes
    // at the fifth.
    Enemy(0).TauntTurnsLeft = 4;
    EXPECT_THAT(ActionsOf(Enemy(0), 5), ElementsAre("", "", "", "", "重击"));

    Enter({}, stage, FightKind::Boss);
    // Cooldowns run on under silence, so both skills are ready when it ends and go in list order.
    Enemy(0).SkillSilenceTurnsLeft = 5;
    EXPECT_THAT(ActionsOf(Enemy(0), 7), ElementsAre("", "", "", "", "", "重击", "残缺"));

    stage->BossSkillIds = {"heavy_strike", "demon_slash", "dream_break", "remnant"};
    Enter({}, stage, FightKind::Boss);
    // When several skills are ready the earlier id wins, so 残缺, ready at the sixth action, waits
    // until the ninth. The damage below is four basic attacks of 70, two 重击 of 200, one 天魔斩 of 350
    // and two spells of 1.
    EXPECT_THAT(ActionsOf(Enemy(0), 9), ElementsAre("", "", "", "重击", "", "天魔斩", "重击", "破梦", "残缺"));
    EXPECT_EQ(Ally(0).CurrentHP, 1e6f - 4 * 70 - 2 * 200 - 350 - 2) << "without magical attack a spell deals 1";
}

TEST_F(BattleFlowTest, AnEnemyCastsItsSpellWhileItsManaLasts) {
    const SpellData spell{.SpellName = "落雷", .DamageMultiplier = 1, .ManaCost = 40, .CooldownTurns = 2};
    const auto stage = MakeStage(1);
    // The stage keeps a bare pointer to the local spell, which therefore has to outlive the fight.
    // The null entry is skipped. Two casts use 80 mana, and what is left does not pay for a third.
    stage->NormalSpawns[0].Enemy->Spells = {nullptr, &spell};
    Enter({}, stage);
    EXPECT_THAT(ActionsOf(Enemy(0), 5), ElementsAre("落雷", "", "落雷", "", ""));
}

TEST_F(BattleFlowTest, ANormalVictoryPaysItsShareAndLeadsToTheNextFight) {
    const auto& view = Scene::Current().CreateObject("BattleView").Add<CountdownRecorder>();
    const EventSpy rewards(Events::CombatRewardGained);
    const EventSpy won(Events::CombatBattleWon);
    Enter({}, 1);
    Win();
    EXPECT_THAT(rewards.Payloads, ElementsAre(StageReward{.LingShi = 10, .XiuWei = 20}));
    EXPECT_EQ(EconomyManager::Get().LingBi(), 10);
    EXPECT_EQ(RealmManager::Get().CurrentCultivation(), RealmManager::GetGrantedCultivationFromBase(20));
    EXPECT_EQ(won.Count, 0);
    Wait(1.15);
    EXPECT_EQ(Combat().CurrentState(), BattleState::Victory);
    Wait(0.1);
    EXPECT_TRUE(IsFighting(FightKind::Normal));

    EXPECT_EQ(Challenge(), OkQueuedAfterThisFight);
    Win();
    EXPECT_THAT(view.Shown, ElementsAre("演武场寻找怪物中", "boss"));
}

TEST_F(BattleFlowTest, AQueuedChallengeSurvivesOnlyAVictory) {
    EXPECT_EQ(Challenge(), Invalid);
    Enter({}, 1);
    EXPECT_EQ(Challenge(), OkQueuedAfterThisFight);
    EXPECT_EQ(Challenge(), AlreadyQueuedAfterThisFight);
    // Defeat clears the queue, which is why the next request is accepted as new instead of being
    // reported as already queued.
    Lose();
    WaitOutIntermission();
    EXPECT_TRUE(IsFighting(FightKind::Normal));
    EXPECT_EQ(Challenge(), OkQueuedAfterThisFight);
    Win();
    WaitOutIntermission();
    EXPECT_TRUE(IsFighting(FightKind::Boss));
    EXPECT_EQ(Challenge(), AlreadyInBossFight);
}

TEST_F(BattleFlowTest, TheAutomaticChallengeIsReadWhenTheCountdownEnds) {
    Enter({}, 1);
    Combat().SetAutoChallenge(true);
    Win();
    WaitOutIntermission();
    EXPECT_TRUE(IsFighting(FightKind::Boss));
    Lose();
    WaitOutIntermission();
    EXPECT_TRUE(IsFighting(FightKind::Normal));
    Win();
    // The setting is still obeyed when it changes after the win, because it counts at the end of
    // the countdown.
    Combat().SetAutoChallenge(false);
    WaitOutIntermission();
    EXPECT_TRUE(IsFighting(FightKind::Normal));

    // Both requests start a countdown, but with the automatic challenge off, the one that does not
    // come from the button lapses when it ends.
    for (const bool fromButton : {false, true}) {
        Lose();
        EXPECT_EQ(Combat().RequestBossChallenge(fromButton), OkCountdownStarted);
        WaitOutIntermission();
        EXPECT_TRUE(IsFighting(fromButton ? FightKind::Boss : FightKind::Normal));
    }
}

TEST_F(BattleFlowTest, AFallenBossCannotBeChallengedAgain) {
    Enter({}, 1, FightKind::Boss);
    std::vector<bool> bossFlags;
    const Object listener;
    // Listeners must still see a boss fight; the flag drops after they have run.
    EventCenter::Subscribe(Events::CombatBattleWon, listener,
                           [&](const StageData&) { bossFlags.push_back(Combat().IsBossFight()); });
    Win();
    EXPECT_THAT(bossFlags, ElementsAre(true));
    EXPECT_FALSE(Combat().IsBossFight());
    EXPECT_EQ(EconomyManager::Get().XianYuan(), 10);

    EXPECT_EQ(Challenge(), Invalid);
    Wait(3);
    EXPECT_EQ(Combat().CurrentState(), BattleState::Victory);
    Combat().StartBattle(MakeStage(1));
    EXPECT_EQ(Challenge(), OkQueuedAfterThisFight);
}

TEST_F(BattleFlowTest, OnlyAForcedStopInterruptsAFight) {
    Enter({}, 1);
    Combat().StartBattle(MakeStage(2));
    EXPECT_EQ(Combat().GetEnemyUnits().size(), 1u);

    Win();
    Combat().StartBattle(MakeStage(2));
    // Copied to compare the units themselves: an intermission that still fired would replace them
    // with new ones.
    const UnitList enemies = Combat().GetEnemyUnits();
    WaitOutIntermission();
    EXPECT_EQ(Combat().GetEnemyUnits(), enemies) << "the overtaken intermission starts nothing";

    Combat().ForceStopCombatAndIntermission();
    const int shown = Displays.Count;
    Combat().StartBattle(MakeStage(0));
    Wait(5);
    EXPECT_EQ(Combat().CurrentState(), BattleState::Idle);
    EXPECT_EQ(Displays.Count, shown);
}

TEST_F(BattleFlowTest, ReplacedUnitsLastAsLongAsTheirFight) {
    Enter({}, 1);
    // A weak pointer watches the unit without keeping it alive. The replaced unit has to last
    // until its fight is over and is released by the time the next fight runs.
    const std::weak_ptr<CombatUnit> player = Combat().GetPlayerUnits().at(0);
    Enemy(0).Speed = 11;
    PlayUntilShown(1);
    Combat().SetPlayerUnits({});
    EXPECT_TRUE(Combat().GetPlayerUnits().empty());
    EXPECT_FALSE(FinishFight(*this).IsWon);
    EXPECT_FALSE(player.expired());
    WaitOutIntermission();
    EXPECT_TRUE(player.expired());
}

TEST_F(BattleFlowTest, DropsAreOfThePartysHighestRealmAndSilentWhenTheRingIsFull) {
    EventSpy drops(Events::CombatEquipDrop);
    const auto dropsOf = [&](int fights, FightKind kind) {
        drops.Payloads.clear();
        for (int i = 0; i < fights; ++i) {
            BeginFight(MakeStage(1), kind);
            Win();
        }
        return static_cast<int>(drops.Payloads.size());
    };
    BuildParty({});
    // Drops are random, hence the wide margin: 18 of 300 is 6 percent, and the 54 expected of
    // bosses is 18 percent.
    EXPECT_NEAR(dropsOf(300, FightKind::Normal), 18, 12);
    EXPECT_EQ(drops.Payloads.at(0).RequiredRealmIndex, 1);

    BuildParty({.Companions = {"拾荒少年"}});
    CompanionManager::Get().GetByCharIndex(1)->MajorIndex = 3;
    EXPECT_NEAR(dropsOf(300, FightKind::Boss), 54, 20);
    EXPECT_EQ(drops.Payloads.at(0).RequiredRealmIndex, 3);
    // Count runs on when Payloads is cleared, so it covers both batches, with one slot used per
    // drop.
    EXPECT_EQ(InventoryManager::Get().UsedSlots(), drops.Count);

    // Fills every slot. At 18 percent, 50 boss fights would drop about 9 items, yet no event may
    // come.
    std::ignore = InventoryManager::Get().AddItem(ItemDatabase::BaiZhi, 100 * ItemData::StackLimit);
    EXPECT_EQ(dropsOf(50, FightKind::Boss), 0);
}

} // namespace
} // namespace Qavo

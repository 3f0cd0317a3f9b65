/*
 * Drives a launched game frame by frame and checks how starting, loading, saving and moving on
 * through the stages fit together. A test launches through the fixture, lets simulated time pass,
 * then compares the live managers with the save read back from disk. Tests that need a won battle
 * first raise the player's attributes enormously, then run frames until the event fires.
 */
#include "Attribute/AttributeSystem.h"
#include "Combat/CombatManager.h"
#include "Core/EconomyManager.h"
#include "Enemy/StageCalculator.h"
#include "SDK/TapTapLoginGate.h"
#include "Save/SaveBridge.h"
#include "Support/FlowTest.h"
#include "Support/Shorthand.h"

#include <gmock/gmock.h>

namespace Qavo {
namespace {

using testing::ElementsAre;

class GameInitializerTest : public FlowTest {
protected:
    static int StageIndex() { return SaveBridge::Get().CurrentStageIndex; }
    static std::string NameOfStage(int index) { return StageCalculator::GetStage(index)->StageName; }

    static void MakeInvincible() {
        for (const AttributeType attribute :
             {AttributeType::MaxHP, AttributeType::PhysicalAttack, AttributeType::Speed})
            AttributeSystem::Get().AddModifier(
                {.Attribute = attribute, .Source = ModifierSource::Perk, .Value = 1e20f});
    }

    // Stops after 5000 frames of 0.1, so an event that never comes fails the assertion instead of
    // hanging the test. Two events within one frame fail it as well.
    template <class... Payload>
    void RunUntil(Event<Payload...> event) {
        const EventSpy spy(event);
        for (int frame = 0; frame < 5000 && spy.Count == 0; ++frame)
            RunFrame(0.1);
        ASSERT_EQ(spy.Count, 1);
    }

    void BeatTheBoss() {
        std::ignore = Combat().RequestBossChallenge(true);
        RunUntil(Events::CombatBattleWon);
    }
};

TEST_F(GameInitializerTest, ANewCharacterIsSavedAtOnceAndFightsThreeFramesLater) {
    Launch().StartNewGame("青玄");
    // Read before any frame runs, so this save must come from StartNewGame itself and not from the
    // timer.
    const SaveData saved = OnDisk();
    EXPECT_EQ(std::tuple(saved.PlayerName, saved.LingBi, saved.XianYuan), std::tuple("青玄", 10'000, 100));
    EXPECT_EQ(AttributeSystem::Get().GetValue(AttributeType::MaxHP), 100);
    EXPECT_TRUE(Sound.Playing);

    RunFrames(2);
    EXPECT_EQ(Combat().CurrentState(), BattleState::Idle);
    RunFrame();
    EXPECT_EQ(Combat().CurrentStageName(), NameOfStage(0));
    EXPECT_EQ(Combat().GetPlayerUnits().at(0)->Name, "青玄");
}

TEST_F(GameInitializerTest, NothingIsLoadedUntilTheGateOpens) {
    Files.Write("save.dat", R"({"PlayerName":"青玄"})");
    TapTapLoginGate::Hold();
    Scene::Current().CreateObject("GameInitializer").Add<GameInitializer>();
    Wait(1);
    EXPECT_FALSE(GameInitializer::IsGameSessionActive());
    TapTapLoginGate::Release();
    RunFrame();
    EXPECT_TRUE(GameInitializer::IsGameSessionActive());
    EXPECT_EQ(SaveManager::Get().PlayerName(), "青玄");
}

TEST_F(GameInitializerTest, AnUnreadableSaveIsKeptAndNothingIsSavedUntilThereIsACharacter) {
    LaunchFromFile("QAVO torn");
    EXPECT_EQ(Log.TakeErrors().size(), 1);
    Wait(31, 0.25);
    Background(5);
    Quit();
    // The pattern would also match a new save.dat, so the single hit shows that the torn file was
    // renamed and nothing took its place.
    EXPECT_THAT(Files.ListMatching("", "save*"), ElementsAre("save.dat.unreadable-1"));
}

TEST_F(GameInitializerTest, SavesEveryHalfMinuteOnPauseAndOnQuit) {
    int saves = 0;
    const auto launchCounting = [&] {
        LaunchFrom({.CurrentStageIndex = StageCalculator::TotalStages});
        Wait(1);
        saves = 0;
        // Added only after the launch and its first second, so saves made by launching are not
        // counted.
        SaveManager::Get().AddContributor([&saves](SaveData&) { ++saves; });
    };
    launchCounting();
    // With the second spent in launchCounting this makes 29, just short of the half minute. The
    // next 33 bring it to 62, past the marks at 30 and 60, hence two saves.
    Wait(28, 0.25);
    EXPECT_EQ(saves, 0);
    Wait(33, 0.25);
    EXPECT_EQ(saves, 2);

    launchCounting();
    App().SetPaused(true);
    Quit();
    EXPECT_EQ(saves, 1);

    launchCounting();
    Background(1);
    // Changed after the return from the background, so the 42 on disk can only come from the
    // second save.
    EconomyManager::Get().SetXianYuan(42);
    Start();
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(OnDisk().XianYuan, 42);
}

TEST_F(GameInitializerTest, OnlyTheCurrentStagesBossAdvancesTheStage) {
    Launch().StartNewGame("青玄");
    MakeInvincible();
    RunUntil(Events::CombatWaveCleared);
    EXPECT_EQ(StageIndex(), 0);

    BeatTheBoss();
    // A repeated win for stage 0 arrives when the index is already 1. It must be ignored, or the
    // index would reach 2.
    EventCenter::Publish(Events::CombatBattleWon, *StageCalculator::GetStage(0));
    EXPECT_EQ(StageIndex(), 1);
    // The save names the new stage at once, but the old battle stays for about three seconds: it
    // is still there at 2.8 and gone at 3.1.
    Wait(2.8);
    EXPECT_EQ(OnDisk().CurrentStageIndex, 1);
    EXPECT_EQ(Combat().CurrentStageName(), NameOfStage(0));
    Wait(0.3);
    EXPECT_EQ(Combat().CurrentStageName(), NameOfStage(1));
}

TEST_F(GameInitializerTest, NoFightFollowsTheLastBoss) {
    GameInitializer& flow = LaunchFrom({});
    MakeInvincible();
    flow.JumpToStageForDebug(1'000'000);
    BeatTheBoss();
    Wait(5);
    EXPECT_EQ(Combat().CurrentState(), BattleState::Victory);

    Launch();
    Wait(1);
    EXPECT_EQ(StageIndex(), StageCalculator::TotalStages);
    EXPECT_EQ(Combat().CurrentState(), BattleState::Idle);
}

} // namespace
} // namespace Qavo

/*
 * Drives the cave through simulated frames, background time and restored saves, and checks what it
 * pays out and what its upgrades take. A test fills Save, calls Load to restore and settle, and
 * reads the result from the managers, from Saved or from the event spies. At the starting rates
 * one second yields 0.55 spirit energy, 0.5 coins and 3.3 cultivation, and many expected sums are
 * built from these.
 */
#include "Cave/CaveManager.h"

#include "Core/EconomyManager.h"
#include "Core/UnixTimeUtc.h"
#include "Engine/Time.h"
#include "Inventory/InventoryManager.h"
#include "Inventory/ItemDatabase.h"
#include "Realm/RealmManager.h"
#include "Save/SaveBridge.h"
#include "Save/SaveData.h"
#include "SpiritRoot/SpiritRootSystem.h"
#include "Support/Shorthand.h"
#include "Support/WorldTest.h"

namespace Qavo {
namespace {

using enum FiveElement;

constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;

class CaveManagerTest : public WorldTest {
protected:
    CaveManagerTest() { SpiritRootSystem::Get().SetDefaultWasteSpiritRoots(); }

    void Load() {
        Cave.RestoreFromSave(Save);
        Cave.SettleOfflineRewardsIfNeeded();
    }

    // Works on a copy, so Save stays as the test wrote it and can be changed and loaded again.
    SaveData Saved() {
        SaveData data = Save;
        Cave.CopyToSaveData(data);
        return data;
    }

    static void Give(std::string_view itemId, int count) {
        std::ignore = InventoryManager::Get().AddItem(*ItemDatabase::FindFixedById(itemId), count);
    }

    CaveManager& Cave = CaveManager::Get();
    RealmManager& Realm = RealmManager::Get();
    EconomyManager& Economy = EconomyManager::Get();
    const std::int64_t StartTime = UnixTimeUtc::NowSeconds();
    SaveData Save;
    EventSpy<std::string> Refusals{Events::FloatTip};
    EventSpy<std::string> Successes{Events::CaveSuccessTip};
    EventSpy<> StateChanges{Events::CaveStateChanged};
    EventSpy<CaveOfflineSummary> Settlements{Events::CaveOfflineSettled};
};

TEST_F(CaveManagerTest, FramesYieldWholeUnitsUnlessTimeStandsStill) {
    const EventSpy payments(Events::EconomyChanged);
    // 10.1 seconds earn 5.555 spirit energy and 5.05 coins, of which the whole units are credited,
    // with one event per coin. At time scale 0 the second wait adds nothing and the checkpoint
    // stays where it was.
    Wait(10.1);
    Time::SetScale(0);
    Wait(10);

    EXPECT_EQ(Cave.CurrentLingQi(), 5);
    EXPECT_EQ(Economy.LingBi(), 5);
    EXPECT_EQ(payments.Count, 5);
    EXPECT_NEAR(Realm.CurrentCultivation(), 10.1 * 3.3, 0.1);
    EXPECT_EQ(Cave.LastCheckpointUtcUnix(), StartTime + 10);
}

TEST_F(CaveManagerTest, TheIdleRateFollowsTheStageAndTheCave) {
    // A negative stage counts as stage 0. The list ends on 0 so that the cave's factor below is
    // measured against the base rate of 2.2.
    for (const auto& [stage, rate] : {std::pair{-5, 2.2}, {2000, 62.94}, {5000, 609.5}, {8000, 4584}, {0, 2.2}}) {
        SaveBridge::Get().CurrentStageIndex = stage;
        EXPECT_NEAR(Cave.GetCaveIdleCultivationPerSecondBare(), rate, rate * 0.0002) << stage;
    }
    Save.CaveLevel = 15;
    Load();
    EXPECT_FLOAT_EQ(Cave.GetCaveIdleCultivationPerSecondBare(), 2.2f * 1.476f);
}

TEST_F(CaveManagerTest, ALargeBalanceStillGrowsAtTheFullRate) {
    // Near 1e9 a float moves in steps of 64, so the 3.3 earned in a second would vanish if it were
    // added straight to a float balance.
    Realm.AddCultivation(1e9f, false);
    Wait(Hour);
    // Spent again, since a balance this large is shown only to the nearest 64.
    Realm.AddCultivation(-1e9f, false);
    EXPECT_NEAR(Realm.CurrentCultivation(), 3.3 * Hour, 3.3 * Hour * 0.0001);
}

TEST_F(CaveManagerTest, AWeekInTheBackgroundCountsAsOneDayAndOnePayment) {
    RunFrame(0);
    const EventSpy payments(Events::EconomyChanged);
    // One day is the limit: 86400 seconds at 0.5 make 43200 coins, paid with a single event. The
    // 47520 spirit energy of that day is cut to the cap of 2100.
    Background(7 * Day);
    RunFrame();

    EXPECT_EQ(Economy.LingBi(), Day / 2);
    EXPECT_EQ(payments.Count, 1);
    EXPECT_NEAR(Realm.CurrentCultivation(), 3.3 * Day, 1);
    EXPECT_EQ(Cave.CurrentLingQi(), 2100);
}

TEST_F(CaveManagerTest, TimeSpentFullRefillsTheStoreButNotANewGames) {
    Save.CurrentLingQi = 2100;
    Load();
    // Time spent full still counts: 110 * 0.55 = 60.5 covers the 54 the upgrade costs, so the next
    // frame fills the store again. A new game has to drop this surplus, or it would show up in the
    // empty store.
    Wait(110, 1);
    EXPECT_TRUE(Cave.TryUpgradeSpiritRootRank(Metal));
    RunFrame();
    EXPECT_EQ(Cave.CurrentLingQi(), 2100);

    Cave.ApplyNewGameDefaults();
    RunFrame();
    EXPECT_EQ(Cave.CurrentLingQi(), 0);
    EXPECT_EQ(Cave.GetTierSlot(Metal), SpiritRootTierSlot{});
}

TEST_F(CaveManagerTest, AnAbsenceIsPaidOnceAndForADayAtMost) {
    Save.LastCaveCheckpointUtcUnix = StartTime - 3 * Hour;
    Load();
    Cave.SettleOfflineRewardsIfNeeded();
    ASSERT_EQ(Settlements.Count, 1);
    const CaveOfflineSummary summary = Settlements.Payloads[0];
    // Three hours are 10800 seconds, and 10800 * 2.2 = 23760 is the cultivation before the factor
    // of 1.5. The summary reports the full 10800 * 0.55 = 5940 spirit energy although the store
    // ends at its cap of 2100.
    EXPECT_FLOAT_EQ(summary.Cultivation, 23760 * 1.5f);
    EXPECT_EQ(summary.LingBi, 5400);
    EXPECT_EQ(summary.LingQiGained, 5940);
    EXPECT_EQ(Realm.CurrentCultivation(), summary.Cultivation);
    EXPECT_EQ(Economy.LingBi(), 5400);
    EXPECT_EQ(Cave.CurrentLingQi(), 2100);

    Save.LastCaveCheckpointUtcUnix = StartTime - 3 * Day;
    // The payout stops at one day, while this clock moves on by the whole three days.
    Save.LastCaveReliableUtcUnix = 1000;
    Load();
    EXPECT_EQ(Settlements.Payloads.back().OfflineSeconds, Day);
    EXPECT_EQ(Saved().LastCaveReliableUtcUnix, 1000 + 3 * Day);
}

TEST_F(CaveManagerTest, AMissingOrFutureCheckpointPaysNothing) {
    // A checkpoint of 0 and one an hour ahead are both replaced by the current time. The two loads
    // still raise two state changes, without a settlement.
    for (const std::int64_t checkpoint : {std::int64_t{0}, StartTime + Hour}) {
        Save.LastCaveCheckpointUtcUnix = checkpoint;
        Load();
        EXPECT_EQ(Saved().LastCaveCheckpointUtcUnix, StartTime);
        EXPECT_EQ(Saved().LastCaveReliableUtcUnix, StartTime);
    }
    EXPECT_EQ(Settlements.Count, 0);
    EXPECT_EQ(StateChanges.Count, 2);
}

TEST_F(CaveManagerTest, ADamagedSaveIsBroughtIntoRange) {
    Save.CurrentLingQi = 5'000'000;
    Load();
    EXPECT_EQ(Cave.CurrentLingQi(), 2100);

    Save.CaveLevel = 0;
    Save.SpiritGatheringArrayLevel = 900;
    Save.CurrentLingQi = -50;
    // The lower-case and None entries are skipped, a step of 0 turns Wood into 0, 0, and the
    // second Earth entry is cut to the top rank of 11, 10. The old Fire rank is ignored because
    // tiers are present.
    Save.SpiritRootTiers = {{"Earth", 1, 1}, {"metal", 3, 3}, {"None", 3, 3}, {"Wood", 5, 0}, {"Earth", 12, 15}};
    Save.SpiritRootRanks = {{"Fire", 37}};
    Load();
    EXPECT_EQ(Saved().CaveLevel, 1);
    EXPECT_EQ(Saved().SpiritGatheringArrayLevel, 500);
    EXPECT_EQ(Saved().CurrentLingQi, 0);
    EXPECT_EQ(Saved().SpiritRootTiers,
              (std::vector<SaveSpiritRootTier>{
                  {"Earth", 11, 10}, {"Wood", 0, 0}, {"Metal", 0, 0}, {"Water", 0, 0}, {"Fire", 0, 0}}));
}

TEST_F(CaveManagerTest, OldRanksAreReadWhenThereAreNoTiersAndNeverWritten) {
    // Old ranks count ten steps to a tier: 37 is three full tiers and seven steps, hence tier 4,
    // step 7.
    Save.SpiritRootRanks = {{"Fire", 37}};
    Load();
    EXPECT_EQ(Cave.GetTierSlot(Fire), (SpiritRootTierSlot{4, 7}));
    EXPECT_TRUE(Saved().SpiritRootRanks.empty());
}

TEST_F(CaveManagerTest, RootsAreRaisedForSpiritEnergyAndSpeedUpCultivation) {
    SpiritRootSystem::Get().SetPlayerRoots({Metal, Metal, Fire});
    // Exactly the price of Metal's first two steps, so a third attempt fails for want of spirit
    // energy.
    Save.CurrentLingQi = 54 + 216;
    Save.SpiritRootTiers = {{"Fire", 11, 10}, {"Water", 5, 5}};
    Load();
    EXPECT_EQ(Cave.GetSpiritRootButtonCostLine(Metal), "消耗 54 灵气");
    EXPECT_EQ(Cave.GetSpiritRootButtonCostLine(Fire), "已满");

    EXPECT_TRUE(Cave.TryUpgradeSpiritRootRank(Metal));
    EXPECT_TRUE(Cave.TryUpgradeSpiritRootRank(Metal));
    // None is refused without a message, which is why four failures leave three texts.
    for (const FiveElement element : {None, Water, Fire, Metal})
        EXPECT_FALSE(Cave.TryUpgradeSpiritRootRank(element));

    EXPECT_EQ(Cave.CurrentLingQi(), 0);
    EXPECT_EQ(Successes.Payloads, (Texts{"灵根升阶成功！金系凡品灵根 1阶", "灵根升阶成功！金系凡品灵根 2阶"}));
    EXPECT_EQ(Refusals.Payloads,
              (Texts{"未拥有该系灵根，灵根升阶失败！", "该系灵根已达仙品十阶！", "灵气不足，灵根升阶失败！"}));
    // A root adds 0.002 for each step above its first. Metal at step 2 counts 1 for each of its
    // two roots, Fire at step 110 counts 109, and Water is left out because the player has no such
    // root.
    EXPECT_FLOAT_EQ(Cave.GetPlayerCultivationSpeedMultiplier(), 0.75f + (1 + 1 + 109) * 0.002f);
}

TEST_F(CaveManagerTest, TheCaveTakesNothingUntilItsWholePriceIsThere) {
    Save.CaveLevel = 4;
    Cave.RestoreFromSave(Save);
    EXPECT_FALSE(Cave.TryUpgradeCave());
    // Level 5 costs 10000 * 5 * 5 = 250000 coins, 6 primary and 3 secondary materials. The hint
    // read after the second refusal shows that the coins and the primary materials are still
    // there.
    Economy.AddLingBi(250000);
    Give("cave_mat_t1", 7);
    Give("cave_mat_sec_a", 2);
    EXPECT_FALSE(Cave.TryUpgradeCave());
    EXPECT_EQ(Refusals.Payloads, (Texts{"灵币不足，升级洞府失败！", "洞府辅材·星屑不足，升级洞府失败！"}));
    EXPECT_EQ(Cave.GetCaveUpgradeHint(), "升级洞府消耗\n下一级 5\n灵币  <color=#55cc88>250000/250000</color>\n" +
                                             ItemDatabase::GetItemNameOrId("cave_mat_t1") +
                                             "  <color=#55cc88>7/6</color>\n洞府辅材·星屑  <color=#dd4444>2/3</color>");

    Give("cave_mat_sec_a", 1);
    EXPECT_TRUE(Cave.TryUpgradeCave());
    EXPECT_EQ(Successes.Payloads, Texts{"升级至5级洞府！"});
    EXPECT_EQ(StateChanges.Count, 1);
    EXPECT_EQ(Economy.LingBi(), 0);
    EXPECT_EQ(InventoryManager::Get().GetTotalCountOfItem("cave_mat_t1"), 1);
    EXPECT_EQ(InventoryManager::Get().GetTotalCountOfItem("cave_mat_sec_a"), 0);
}

TEST_F(CaveManagerTest, TheArrayTakesThreeMaterialsAndEnlargesTheStore) {
    // The step to level 2 needs 7, 8 and 10, so the third material is one short.
    Give("array_mat_a", 7);
    Give("array_mat_b", 8);
    Give("array_mat_c", 9);
    EXPECT_FALSE(Cave.TryUpgradeSpiritArray());
    EXPECT_EQ(Refusals.Payloads, Texts{ItemDatabase::GetItemNameOrId("array_mat_c") + "不足，升级聚灵阵失败！"});
    EXPECT_TRUE(Cave.GetArrayUpgradeHint().ends_with("  <color=#dd4444>9/10</color>"));

    Give("array_mat_c", 1);
    EXPECT_TRUE(Cave.TryUpgradeSpiritArray());
    EXPECT_EQ(Successes.Payloads, Texts{"升级至2级聚灵阵！"});
    EXPECT_EQ(Cave.GetMaxLingQi(), 2104);
    EXPECT_EQ(InventoryManager::Get().UsedSlots(), 0);
}

TEST_F(CaveManagerTest, TheHighestLevelsRefuseUpgrades) {
    Save.CaveLevel = 15;
    Save.SpiritGatheringArrayLevel = 500;
    Load();
    EXPECT_FALSE(Cave.TryUpgradeCave());
    EXPECT_FALSE(Cave.TryUpgradeSpiritArray());
    EXPECT_EQ(Refusals.Payloads, (Texts{"洞府已达最高等级！", "聚灵阵已达当前版本上限！"}));
    EXPECT_EQ(Cave.GetCaveUpgradeHint(), "洞府已满级");
    EXPECT_EQ(Cave.GetArrayUpgradeHint(), "聚灵阵已满级");
}

} // namespace
} // namespace Qavo

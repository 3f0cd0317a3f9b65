#pragma once

#include "Cave/CaveFormula.h"
#include "Cave/CaveOfflineSummary.h"
#include "Core/Singleton.h"
#include "SpiritRoot/SpiritRootTier.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Qavo {

struct SaveData;

/// The cave (洞府) with its spirit gathering array (聚灵阵): the source of all idle and offline gains, and the store of
/// spirit energy (灵气) that raises the spirit roots. The upgrades tell the player themselves why they refuse.
class CaveManager final : public Singleton<CaveManager> {
public:
    struct OfflineReward {
        /// Before the player's multipliers.
        float Cultivation = 0;
        std::int64_t LingBi = 0;
    };

    [[nodiscard]] int CaveLevel() const { return _caveLevel; }
    [[nodiscard]] int SpiritGatheringArrayLevel() const { return _spiritGatheringArrayLevel; }
    [[nodiscard]] std::int64_t CurrentLingQi() const { return _currentLingQi; }
    [[nodiscard]] std::int64_t LastCheckpointUtcUnix() const { return _lastCheckpointUnix; }
    /// The clock of the checkpoints.
    [[nodiscard]] static std::int64_t WallUtcTimestampSeconds();

    // Idle and offline gains.

    [[nodiscard]] std::int64_t GetMaxLingQi() const { return _maxLingQi; }
    [[nodiscard]] float GetLingQiPerSecond() const;
    [[nodiscard]] float GetCaveLevelIdleCultivationMultiplier() const;
    [[nodiscard]] IdleMultipliers GetOfflineCultivationBareMultipliers() const;
    [[nodiscard]] static float GetOfflineDeepStageEfficiencyMultiplier();
    [[nodiscard]] static float GetOfflineVeryDeepStageEfficiencyMultiplier();
    /// Before the player's multipliers.
    [[nodiscard]] float GetCaveIdleCultivationPerSecondBare() const;
    [[nodiscard]] OfflineReward CalculateOfflineReward(float seconds) const;
    /// Pays for the time since the restored checkpoint, at the rates of the present stage and attributes.
    void SettleOfflineRewardsIfNeeded();

    // Upgrades. The hints are rich text.

    [[nodiscard]] bool TryUpgradeCave();
    [[nodiscard]] bool TryUpgradeSpiritArray();
    [[nodiscard]] std::array<int, 3> GetSpiritArrayNextUpgradeMaterialCounts() const;
    [[nodiscard]] std::string GetCaveUpgradeHint() const;
    [[nodiscard]] std::string GetArrayUpgradeHint() const;
    [[nodiscard]] static std::string RichRatioColored(std::int64_t owned, std::int64_t need);

    // Spirit roots.

    [[nodiscard]] SpiritRootTierSlot GetTierSlot(FiveElement element) const;
    [[nodiscard]] bool TryUpgradeSpiritRootRank(FiveElement element);
    /// Nothing at the highest tier.
    [[nodiscard]] std::optional<std::int64_t> TryComputeSpiritRootUpgradeLingQiCost(FiveElement element) const;
    [[nodiscard]] std::int64_t GetSpiritRootNextUpgradeLingQiCost(FiveElement element) const;
    [[nodiscard]] std::string GetSpiritRootDisplayLine(FiveElement element) const;
    [[nodiscard]] std::string GetSpiritRootButtonNameLine(FiveElement element) const;
    [[nodiscard]] std::string GetSpiritRootButtonCostLine(FiveElement element) const;
    [[nodiscard]] float GetSpiritRootSmallRealmFlatBonus() const;
    [[nodiscard]] float GetPlayerCultivationSpeedMultiplier() const;

    // Saving.

    void ApplyNewGameDefaults();
    void RestoreFromSave(const SaveData& data);
    void OnBeforeSaveCheckpoint() { AdvanceWallCheckpointToNow(); }
    void CopyToSaveData(SaveData& data) const;

private:
    struct RootTier {
        FiveElement Element{};
        SpiritRootTierSlot Tier;
    };

    /// The idle rate and what it was computed for.
    struct IdleRate {
        int CaveLevel = 0;
        int StageIndex = 0;
        float PerSecond = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void SetSpiritGatheringArrayLevel(int level);
    void GatherLingQi(float seconds);
    void PayIdleLingBi(float seconds);
    [[nodiscard]] CaveOfflineSummary GrantOfflineRewards(float seconds);
    void ResetCheckpointsToNow();
    void AdvanceWallCheckpointToNow();
    void AdvanceReliableCheckpointMatchingWall(std::int64_t start, std::int64_t end);

    /// Tells the player why, and returns false.
    static bool Refuse(const std::string& tip);

    void SetTierSlot(FiveElement element, SpiritRootTierSlot tier);
    void InitSpiritRootTiersIfEmpty();
    void RestoreSpiritRootTiers(const SaveData& data);
    void CopySpiritRootTiers(SaveData& data) const;

    int _caveLevel = 1;
    int _spiritGatheringArrayLevel = 1;
    std::int64_t _currentLingQi = 0;
    std::int64_t _maxLingQi = CaveFormula::GetMaxLingQi(1);
    /// The last moment that the cave counted.
    std::int64_t _lastCheckpointUnix = 0;
    /// Moves in step with the other one and is saved; no gain depends on it.
    std::int64_t _reliableCheckpointUnix = 0;
    /// In the order of first insertion, which the save keeps.
    std::vector<RootTier> _spiritRootTier;
    /// Goes on growing while the store is full, and refills it after a spend.
    double _lingQiAccumulator = 0;
    double _idleLingBiAccumulator = 0;
    mutable IdleRate _idleRate;
};

} // namespace Qavo

/*
 * Pays the cave's gains in two ways: each unpaused frame adds spirit energy, cultivation and
 * coins, and after an absence a settlement pays for the elapsed time in one go. A wall-clock
 * checkpoint divides the two: each paid frame and each save moves it to now, so the settlement
 * starts where they left off. The settlement measures from the saved checkpoint, so
 * RestoreFromSave must come first. Both ways take their rates from the formulas for cave level,
 * array level and stage.
 */
#include "Cave/CaveManager.h"

#include "Core/EconomyManager.h"
#include "Core/EventCenter.h"
#include "Core/UnixTimeUtc.h"
#include "Engine/Numbers.h"
#include "Engine/Time.h"
#include "Realm/RealmManager.h"
#include "Save/SaveBridge.h"
#include "Save/SaveData.h"

#include <algorithm>

namespace Qavo {
namespace {

using namespace CaveFormula;

int StageIndex() {
    return SaveBridge::Get().CurrentStageIndex;
}

/// Takes the whole units out of an accumulator, at most `limit`.
std::int64_t TakeWhole(double& accumulator, std::int64_t limit = std::numeric_limits<std::int64_t>::max()) {
    // Whatever is not taken stays for later: 3.7 with a limit of 2 returns 2 and leaves 1.7.
    const std::int64_t whole = accumulator >= 1 ? std::min(TruncateToInt64(accumulator), limit) : 0;
    accumulator -= static_cast<double>(whole);
    return whole;
}

/// Returns what the player's multipliers made of it.
float GrantIdleCultivation(float bareAmount) {
    const float granted = RealmManager::GetIdleCultivationGrantedFromBase(bareAmount);
    RealmManager::Get().AddCultivation(granted, false);
    return granted;
}

} // namespace

void CaveManager::OnCreate() {
    Singleton::OnCreate();
    _lastCheckpointUnix = WallUtcTimestampSeconds();
    InitSpiritRootTiersIfEmpty();
}

void CaveManager::OnUpdate() {
    if (Time::Scale() <= 0)
        return;
    // The first frame after the background carries the whole absence.
    const float seconds = std::min(Time::RealDelta(), OfflineRewardMaxSeconds);
    GatherLingQi(seconds);
    GrantIdleCultivation(seconds * GetCaveIdleCultivationPerSecondBare());
    PayIdleLingBi(seconds);
    AdvanceWallCheckpointToNow();
}

void CaveManager::GatherLingQi(float seconds) {
    _lingQiAccumulator += seconds * GetLingQiPerSecond();
    _currentLingQi += TakeWhole(_lingQiAccumulator, _maxLingQi - _currentLingQi);
}

void CaveManager::PayIdleLingBi(float seconds) {
    _idleLingBiAccumulator += seconds * (static_cast<float>(_caveLevel) * LingBiPerSecondPerCaveLevel);
    if (const std::int64_t coins = TakeWhole(_idleLingBiAccumulator); coins > 0)
        EconomyManager::Get().AddLingBi(coins);
}

float CaveManager::GetLingQiPerSecond() const {
    return CaveFormula::GetLingQiPerSecond(_spiritGatheringArrayLevel, _caveLevel);
}

float CaveManager::GetCaveLevelIdleCultivationMultiplier() const {
    return ComputeCaveMultiplier(_caveLevel);
}

float CaveManager::GetOfflineDeepStageEfficiencyMultiplier() {
    return ComputeOfflineDeepMultiplier(StageIndex());
}

float CaveManager::GetOfflineVeryDeepStageEfficiencyMultiplier() {
    return ComputeOfflineVeryDeepMultiplier(StageIndex());
}

IdleMultipliers CaveManager::GetOfflineCultivationBareMultipliers() const {
    return {.Cave = GetCaveLevelIdleCultivationMultiplier(),
            .Stage = ComputeStageMultiplier(StageIndex()),
            .Deep = GetOfflineDeepStageEfficiencyMultiplier(),
            .VeryDeep = GetOfflineVeryDeepStageEfficiencyMultiplier()};
}

float CaveManager::GetCaveIdleCultivationPerSecondBare() const {
    const int stageIndex = StageIndex();
    // The multipliers depend on these two values alone, so the powers are computed again only when
    // one changes; a new factor would have to join the comparison. The cached level starts at 0,
    // which no cave has, so the first call computes.
    if (_idleRate.CaveLevel != _caveLevel || _idleRate.StageIndex != stageIndex)
        _idleRate = {_caveLevel, stageIndex, CalculateOfflineReward(1).Cultivation};
    return _idleRate.PerSecond;
}

CaveManager::OfflineReward CaveManager::CalculateOfflineReward(float seconds) const {
    seconds = std::min(seconds, OfflineRewardMaxSeconds);
    // The names bind by position, so they must follow the field order of IdleMultipliers.
    const auto [cave, stage, deep, veryDeep] = GetOfflineCultivationBareMultipliers();
    return {.Cultivation = seconds * OfflineCultivationBasePerSecond * cave * stage * deep * veryDeep,
            .LingBi = TruncateToInt64(seconds * static_cast<float>(_caveLevel) * LingBiPerSecondPerCaveLevel)};
}

void CaveManager::SettleOfflineRewardsIfNeeded() {
    const std::int64_t now = WallUtcTimestampSeconds();
    // A missing checkpoint or a clock set back pays nothing and starts counting from now.
    if (_lastCheckpointUnix < 1 || now < _lastCheckpointUnix) {
        ResetCheckpointsToNow();
    } else if (now > _lastCheckpointUnix) {
        // An absence of three days pays for one; the checkpoint then jumps to now, so the rest is
        // not paid later.
        const float seconds = std::min(static_cast<float>(now - _lastCheckpointUnix), OfflineRewardMaxSeconds);
        const CaveOfflineSummary summary = GrantOfflineRewards(seconds);
        AdvanceWallCheckpointToNow();
        EventCenter::Publish(Events::CaveOfflineSettled, summary);
    }
    EventCenter::Publish(Events::CaveStateChanged);
}

// Pays coins and spirit energy directly, past the accumulators, so fractions are dropped. The
// caller must limit the seconds, since the spirit energy is computed here without a time limit.
CaveOfflineSummary CaveManager::GrantOfflineRewards(float seconds) {
    const OfflineReward reward = CalculateOfflineReward(seconds);
    const std::int64_t lingQi = TruncateToInt64(seconds * GetLingQiPerSecond());
    const float cultivation = GrantIdleCultivation(reward.Cultivation);
    EconomyManager::Get().AddLingBi(reward.LingBi);
    _currentLingQi = std::min(_currentLingQi + lingQi, _maxLingQi);
    return {.Cultivation = cultivation, .LingBi = reward.LingBi, .LingQiGained = lingQi, .OfflineSeconds = seconds};
}

std::int64_t CaveManager::WallUtcTimestampSeconds() {
    return UnixTimeUtc::NowSeconds();
}

void CaveManager::ResetCheckpointsToNow() {
    _lastCheckpointUnix = WallUtcTimestampSeconds();
    _reliableCheckpointUnix = _lastCheckpointUnix;
}

void CaveManager::AdvanceWallCheckpointToNow() {
    const std::int64_t now = WallUtcTimestampSeconds();
    // Must run before the old checkpoint is overwritten, as it needs the elapsed time.
    AdvanceReliableCheckpointMatchingWall(_lastCheckpointUnix, now);
    _lastCheckpointUnix = now;
}

void CaveManager::AdvanceReliableCheckpointMatchingWall(std::int64_t start, std::int64_t end) {
    // Adds the elapsed time rather than copying the wall clock, so a difference between the two is
    // kept: 90 beside 100 becomes 120 when the wall reaches 130.
    _reliableCheckpointUnix = SaturatingAdd(_reliableCheckpointUnix, SaturatingSubtract(end, start));
}

void CaveManager::SetSpiritGatheringArrayLevel(int level) {
    _spiritGatheringArrayLevel = std::clamp(level, 1, MaxSpiritArrayLevel);
    // The maximum is stored, not computed on read, so it has to change with the level.
    _maxLingQi = CaveFormula::GetMaxLingQi(_spiritGatheringArrayLevel);
}

void CaveManager::ApplyNewGameDefaults() {
    RestoreFromSave(SaveData{});
    // The accumulators are not part of the save, so restoring does not touch them.
    _lingQiAccumulator = 0;
    _idleLingBiAccumulator = 0;
}

void CaveManager::RestoreFromSave(const SaveData& data) {
    _caveLevel = std::clamp(data.CaveLevel, 1, MaxCaveLevel);
    // Sets the maximum that the next line clamps against, so the order matters.
    SetSpiritGatheringArrayLevel(data.SpiritGatheringArrayLevel);
    _currentLingQi = std::clamp<std::int64_t>(data.CurrentLingQi, 0, _maxLingQi);
    RestoreSpiritRootTiers(data);
    _lastCheckpointUnix =
        data.LastCaveCheckpointUtcUnix > 0 ? data.LastCaveCheckpointUtcUnix : WallUtcTimestampSeconds();
    _reliableCheckpointUnix = data.LastCaveReliableUtcUnix > 0 ? data.LastCaveReliableUtcUnix : _lastCheckpointUnix;
}

void CaveManager::CopyToSaveData(SaveData& data) const {
    data.CaveLevel = _caveLevel;
    data.SpiritGatheringArrayLevel = _spiritGatheringArrayLevel;
    data.CurrentLingQi = _currentLingQi;
    data.LastCaveCheckpointUtcUnix = _lastCheckpointUnix;
    data.LastCaveReliableUtcUnix = _reliableCheckpointUnix;
    CopySpiritRootTiers(data);
}

} // namespace Qavo

#pragma once

#include "Core/Singleton.h"
#include "Realm/RealmData.h"
#include "Realm/RealmPosition.h"

#include <string>
#include <vector>

namespace Qavo {

/// The player's place on the realm ladder, the cultivation (修为) that pays for climbing it, and the ladder's numbers,
/// which the companions share. Every lookup accepts a position outside the ladder.
class RealmManager final : public Singleton<RealmManager> {
public:
    static constexpr int MaxMajorRealms = 20;
    static constexpr int LevelsPerRealm = 10;
    static constexpr int MaxRealmLinearIndex = MaxMajorRealms * LevelsPerRealm - 1;
    static constexpr float BreakthroughFailurePityPerFail = 0.05f;
    static constexpr float CultivationPostSpiritAndSpeedMultiplier = 2;

    // The ladder.

    /// Null for a realm without a record.
    [[nodiscard]] const RealmData* GetRealmConfig(int majorIndex) const;
    [[nodiscard]] const RealmData* GetRealmConfigForBreakthroughRewards(int majorBefore, int minorBefore) const;
    [[nodiscard]] static int GetRewardRealmMajorForBreakthroughFromState(int majorBefore, int minorBefore);
    [[nodiscard]] static RealmPosition GetRealmAfterSuccessfulBreakthroughCount(int successCount);
    /// The attribute points for a success from there, those for entering a major realm included.
    [[nodiscard]] int GetBreakthroughPoints(int majorBefore, int minorBefore) const;
    [[nodiscard]] float GetRequiredCultivation(int majorIndex, int minorLevel) const;
    [[nodiscard]] float GetSuccessRate(int majorIndex, int minorLevel) const;
    [[nodiscard]] float GetFailureLossRate(int majorIndex, int minorLevel) const;
    [[nodiscard]] std::string GetRealmName(int majorIndex, int minorLevel) const;
    [[nodiscard]] std::string GetEquipmentRequirementLabel(int requiredMajorIndex) const;

    // The player's place on it.

    [[nodiscard]] int CurrentMajorIndex() const { return _position.Major; }
    [[nodiscard]] int CurrentMinorLevel() const { return _position.Minor; }
    [[nodiscard]] RealmPosition GetCurrentRealm() const { return _position; }
    [[nodiscard]] int GetRealmLinearIndex() const;
    [[nodiscard]] std::string GetCurrentRealmName() const { return GetRealmName(_position.Major, _position.Minor); }
    [[nodiscard]] float GetRequiredCultivation() const {
        return GetRequiredCultivation(_position.Major, _position.Minor);
    }
    [[nodiscard]] float GetSuccessRate() const { return GetSuccessRate(_position.Major, _position.Minor); }
    [[nodiscard]] float GetFailureLossRate() const { return GetFailureLossRate(_position.Major, _position.Minor); }

    // Cultivation.

    [[nodiscard]] float CurrentCultivation() const { return static_cast<float>(_cultivation); }
    /// Announces nothing. A negative amount takes no multiplier.
    void AddCultivation(float amount, bool applyCultivationSpeedMultipliers);
    [[nodiscard]] static float GetGrantedCultivationFromBase(float baseAmount);
    [[nodiscard]] static float GetIdleCultivationGrantedFromBase(float baseAmount);
    [[nodiscard]] static float GetPlayerCultivationAttributeMultiplier();

    // Breakthroughs.

    [[nodiscard]] bool CanBreakthrough() const;
    /// False when it was refused, silently, or when it failed, which is announced.
    [[nodiscard]] bool TryBreakthrough();
    [[nodiscard]] int BreakthroughCount() const { return static_cast<int>(_breakthroughHistory.size()); }
    /// The position before each success, oldest first.
    [[nodiscard]] const std::vector<RealmPosition>& GetBreakthroughHistory() const { return _breakthroughHistory; }
    [[nodiscard]] float PendingElixirSuccessBonus() const { return _pendingElixirSuccessBonus; }
    void AddPendingElixirSuccessBonus(float delta);
    void SetPendingElixirSuccessBonus(float value);
    [[nodiscard]] float BreakthroughFailurePityBonus() const { return _breakthroughFailurePityBonus; }
    void SetBreakthroughFailurePityBonus(float value);

    // Bonuses and loading.

    /// Multiplies every realm bonus.
    [[nodiscard]] float PlayerAptitude() const { return _playerAptitude; }
    void SetPlayerAptitude(float aptitude);
    void RegisterSingleBonus(int majorBefore, int minorBefore, float aptitude, int historyIndex) const;
    void RecalculateAllBonuses() const;
    void ResetRuntimeStateForLoad();
    /// Old saves have no position; theirs follows from the length of the history.
    void RestoreState(int majorIndex, int minorLevel, float cultivation, std::vector<RealmPosition> history);

private:
    void OnCreate() override;

    void EnsureRealmConfigsLoaded();
    [[nodiscard]] RealmLevelConfig GetLevelConfig(int majorIndex, int minorLevel) const;
    void Advance();

    std::vector<RealmData> _realmConfigs;
    RealmPosition _position;
    /// The balance together with the remainder that a float would drop: late in the game that is a whole frame's gain.
    double _cultivation = 0;
    float _playerAptitude = 1;
    float _pendingElixirSuccessBonus = 0;
    float _breakthroughFailurePityBonus = 0;
    std::vector<RealmPosition> _breakthroughHistory;
};

} // namespace Qavo

/*
 * Keeps the player's cultivation balance and realm position, and turns successful breakthroughs
 * into attribute bonuses and points. TryBreakthrough checks the price, lets Breakthrough::Attempt
 * draw and pay, then has Advance grant the rewards and move the position. The history records the
 * position each breakthrough left, which is enough to rebuild the realm modifiers after a load or
 * a change of aptitude.
 */
#include "Realm/RealmManager.h"

#include "Attribute/AttributeSystem.h"
#include "Cave/CaveManager.h"
#include "Core/EventCenter.h"
#include "Engine/Numbers.h"
#include "Realm/Breakthrough.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Qavo {
namespace {

/// Keeps a balance that a save can hold.
double SaturateToFloat(double value) {
    constexpr double Limit = std::numeric_limits<float>::max();
    // NaN needs its own case, since clamp would hand it back unchanged.
    return std::isnan(value) ? 0 : std::clamp(value, -Limit, Limit);
}

} // namespace

void RealmManager::OnCreate() {
    Singleton::OnCreate();
    EnsureRealmConfigsLoaded();
}

int RealmManager::GetRealmLinearIndex() const {
    // Both parts are clamped, so the index stays in range for odd positions too. If a realm had 10
    // levels, major 2 and minor 3 would give 23.
    return std::clamp(_position.Major, 0, MaxMajorRealms - 1) * LevelsPerRealm +
           std::clamp(_position.Minor, 0, LevelsPerRealm - 1);
}

void RealmManager::AddCultivation(float amount, bool applyCultivationSpeedMultipliers) {
    if (applyCultivationSpeedMultipliers)
        amount = GetGrantedCultivationFromBase(amount);
    // Prices are checked against the rounded balance, which may lie a hair above the exact one.
    if (amount < 0 && -amount <= CurrentCultivation())
        _cultivation = std::max(_cultivation + amount, 0.0);
    else
        _cultivation = SaturateToFloat(_cultivation + SaturateToFloat(amount));
}

float RealmManager::GetGrantedCultivationFromBase(float baseAmount) {
    // Losses and zero pass through unscaled; multipliers apply to gains alone.
    if (baseAmount <= 0)
        return baseAmount;
    return CaveManager::Get().GetPlayerCultivationSpeedMultiplier() * baseAmount *
           GetPlayerCultivationAttributeMultiplier();
}

float RealmManager::GetIdleCultivationGrantedFromBase(float baseAmount) {
    return CultivationPostSpiritAndSpeedMultiplier * GetGrantedCultivationFromBase(baseAmount);
}

float RealmManager::GetPlayerCultivationAttributeMultiplier() {
    const float speed = AttributeSystem::Get().GetValue(AttributeType::CultivationSpeed);
    // A speed of 0 or less counts as 1, so it can't wipe out or reverse a gain.
    return speed > 0 ? speed : 1;
}

bool RealmManager::CanBreakthrough() const {
    return !Breakthrough::IsAtTop(_position) && CurrentCultivation() >= GetRequiredCultivation();
}

bool RealmManager::TryBreakthrough() {
    if (!CanBreakthrough())
        return false;
    // Attempt takes the cultivation and changes both bonuses through references, so nothing is
    // left to pay or reset here.
    if (!Breakthrough::Attempt(_position, _pendingElixirSuccessBonus, _breakthroughFailurePityBonus)) {
        EventCenter::Publish(Events::RealmBreakthroughFailed);
        return false;
    }
    // Moves first, so that listeners to the event find the new position.
    Advance();
    EventCenter::Publish(Events::RealmBreakthroughSuccess);
    return true;
}

void RealmManager::Advance() {
    // Rewards go by the position being left, so they come before the move. The count is taken
    // before the push, to give the same index that RecalculateAllBonuses later gives this entry.
    RegisterSingleBonus(_position.Major, _position.Minor, _playerAptitude, BreakthroughCount());
    AttributeSystem::Get().AddAvailablePoints(GetBreakthroughPoints(_position.Major, _position.Minor));
    _breakthroughHistory.push_back(_position);
    _position = Breakthrough::NextPosition(_position);
}

void RealmManager::AddPendingElixirSuccessBonus(float delta) {
    // The delta is clamped by itself first, so a negative one adds nothing; 0.8 plus 0.5 ends at
    // 1.
    SetPendingElixirSuccessBonus(_pendingElixirSuccessBonus + Clamp01(delta));
}

void RealmManager::SetPendingElixirSuccessBonus(float value) {
    _pendingElixirSuccessBonus = Clamp01(value);
}

void RealmManager::SetBreakthroughFailurePityBonus(float value) {
    _breakthroughFailurePityBonus = Clamp01(value);
}

void RealmManager::SetPlayerAptitude(float aptitude) {
    aptitude = std::max(aptitude, Breakthrough::MinAptitude);
    // Compares with the stored value, so small drifts add up: from 1, 1.0005 is ignored and 1.002
    // rebuilds the bonuses.
    if (std::abs(aptitude - _playerAptitude) > Breakthrough::AptitudeTolerance) {
        _playerAptitude = aptitude;
        RecalculateAllBonuses();
    }
}

void RealmManager::RegisterSingleBonus(int majorBefore, int minorBefore, float aptitude, int historyIndex) const {
    const RealmData* const realm = GetRealmConfigForBreakthroughRewards(majorBefore, minorBefore);
    if (!realm)
        return;
    AttributeSystem& sheet = AttributeSystem::Get();
    // Ids combine the history index and the bonus's place in the realm: the first bonus of the
    // fourth breakthrough is Realm_H3_0.
    for (int bonusIndex = 0; const AttributeBonus& bonus : realm->Bonuses)
        sheet.AddModifier({.Attribute = bonus.Attribute,
                           .Type = bonus.Type,
                           .Source = ModifierSource::Realm,
                           .Value = bonus.Value * aptitude,
                           .UniqueId = fmt::format("Realm_H{}_{}", historyIndex, bonusIndex++)});
}

void RealmManager::RecalculateAllBonuses() const {
    // The old modifiers carry the former aptitude, so they go before the history is replayed.
    // Points are left out, as Advance has already granted them.
    AttributeSystem::Get().RemoveModifiersBySource(ModifierSource::Realm);
    for (int historyIndex = 0; const RealmPosition& before : _breakthroughHistory)
        RegisterSingleBonus(before.Major, before.Minor, _playerAptitude, historyIndex++);
    EventCenter::Publish(Events::AttributeChanged);
}

void RealmManager::ResetRuntimeStateForLoad() {
    _position = {};
    _cultivation = 0;
    _breakthroughHistory.clear();
    _pendingElixirSuccessBonus = 0;
    _breakthroughFailurePityBonus = 0;
    AttributeSystem::Get().RemoveModifiersBySource(ModifierSource::Realm);
}

void RealmManager::RestoreState(int majorIndex, int minorLevel, float cultivation, std::vector<RealmPosition> history) {
    _breakthroughHistory = std::move(history);
    _cultivation = SaturateToFloat(cultivation);
    _position = {majorIndex, minorLevel};
    // A position at the very start contradicts a history with entries, so the position is worked
    // out from their number instead.
    if (majorIndex <= 0 && minorLevel <= 0 && !_breakthroughHistory.empty())
        _position = GetRealmAfterSuccessfulBreakthroughCount(BreakthroughCount());
    // Runs last because it replays the history set above.
    RecalculateAllBonuses();
}

} // namespace Qavo

#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Realm/Breakthrough.h"
#include "Realm/RealmManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo {
namespace {

constexpr const char* UnknownRealmName = "???";

// The built-in numbers, for whatever the records leave out.
constexpr float CultivationPerSquaredRealm = 100;
constexpr float BaseSuccessRate = 0.95f;
constexpr float SuccessRatePerRealm = -0.03f;
constexpr float SuccessRatePerLevel = -0.005f;
constexpr float MinSuccessRate = 0.05f;
constexpr float DefaultFailureLossRate = 0.1f;

template <class Row>
const Row* RowAt(const std::vector<Row>& rows, int index) {
    return index >= 0 && index < std::ssize(rows) ? &rows[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

void RealmManager::EnsureRealmConfigsLoaded() {
    _realmConfigs = LoadRealmConfigs("Realms");
    if (_realmConfigs.empty())
        Log::Error("[RealmManager] 未加载到任何 RealmData：请将境界资源放在 Resources/Realms 下。");
    else if (std::ssize(_realmConfigs) < MaxMajorRealms)
        Log::Warning(fmt::format("[RealmManager] 境界配置数量 {}，预期 {}，部分境界可能显示为 ???。",
                                 _realmConfigs.size(), MaxMajorRealms));
}

const RealmData* RealmManager::GetRealmConfig(int majorIndex) const {
    return RowAt(_realmConfigs, majorIndex);
}

const RealmData* RealmManager::GetRealmConfigForBreakthroughRewards(int majorBefore, int minorBefore) const {
    return GetRealmConfig(GetRewardRealmMajorForBreakthroughFromState(majorBefore, minorBefore));
}

int RealmManager::GetRewardRealmMajorForBreakthroughFromState(int majorBefore, int minorBefore) {
    return Breakthrough::NextPosition({majorBefore, minorBefore}).Major;
}

RealmPosition RealmManager::GetRealmAfterSuccessfulBreakthroughCount(int successCount) {
    RealmPosition position;
    for (int step = 0; step < successCount && !Breakthrough::IsAtTop(position); ++step)
        position = Breakthrough::NextPosition(position);
    return position;
}

int RealmManager::GetBreakthroughPoints(int majorBefore, int minorBefore) const {
    const int rewardMajor = GetRewardRealmMajorForBreakthroughFromState(majorBefore, minorBefore);
    const RealmData* const realm = GetRealmConfig(rewardMajor);
    if (!realm)
        return 0;
    const int entryPoints = rewardMajor != majorBefore ? realm->MajorBreakthroughBonusPoints : 0;
    return SaturatingAdd(realm->BonusPointsPerLevel, entryPoints);
}

RealmLevelConfig RealmManager::GetLevelConfig(int majorIndex, int minorLevel) const {
    const RealmData* const realm = GetRealmConfig(majorIndex);
    const RealmLevelConfig* const level = realm ? RowAt(realm->LevelConfigs, minorLevel) : nullptr;
    return level ? *level : RealmLevelConfig{};
}

float RealmManager::GetRequiredCultivation(int majorIndex, int minorLevel) const {
    const float realm = static_cast<float>(majorIndex) + 1;
    const float level = static_cast<float>(minorLevel) + 1;
    return GetLevelConfig(majorIndex, minorLevel)
        .RequiredCultivation.value_or(realm * realm * CultivationPerSquaredRealm * level);
}

float RealmManager::GetSuccessRate(int majorIndex, int minorLevel) const {
    if (majorIndex == 0)
        return 1;
    if (const float rate = GetLevelConfig(majorIndex, minorLevel).SuccessRate; rate > 0)
        return rate;
    const float realmRate = static_cast<float>(majorIndex) * SuccessRatePerRealm + BaseSuccessRate;
    return std::max(realmRate + static_cast<float>(minorLevel) * SuccessRatePerLevel, MinSuccessRate);
}

float RealmManager::GetFailureLossRate(int majorIndex, int minorLevel) const {
    const float rate = GetLevelConfig(majorIndex, minorLevel).FailureLossRate;
    return rate > 0 ? rate : DefaultFailureLossRate;
}

std::string RealmManager::GetRealmName(int majorIndex, int minorLevel) const {
    if (majorIndex == 0)
        return "凡人";
    const RealmData* const realm = GetRealmConfig(majorIndex);
    return realm ? fmt::format("{}{}层", realm->RealmName, SaturatingAdd(minorLevel, 1)) : UnknownRealmName;
}

std::string RealmManager::GetEquipmentRequirementLabel(int requiredMajorIndex) const {
    if (requiredMajorIndex < 1)
        return "无要求";
    const RealmData* const realm = GetRealmConfig(requiredMajorIndex);
    return realm && !realm->RealmName.empty() ? realm->RealmName : UnknownRealmName;
}

} // namespace Qavo

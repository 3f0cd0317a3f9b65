/*
 * Decides whether a breakthrough succeeds, what it costs and where it leads. Attempt only draws,
 * pays and updates the two bonuses it is handed; the position stays as it was until the caller
 * applies NextPosition.
 */
#include "Realm/Breakthrough.h"

#include "Core/EventCenter.h"
#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Realm/RealmManager.h"

#include <utility>

namespace Qavo::Breakthrough {
namespace {

constexpr RealmPosition Top{RealmManager::MaxMajorRealms - 1, RealmManager::LevelsPerRealm - 1};

} // namespace

bool IsAtTop(RealmPosition position) {
    return position.Major >= Top.Major && position.Minor >= Top.Minor;
}

RealmPosition NextPosition(RealmPosition from) {
    if (IsAtTop(from))
        return from;
    // Major realm 0 is left in a single step, whatever the minor level.
    if (from.Major <= 0)
        return {1, 0};
    if (from.Minor >= Top.Minor)
        return {from.Major + 1, 0};
    return {from.Major, from.Minor + 1};
}

float Chance(float successRate, float elixirBonus, float pityBonus) {
    return Clamp01(successRate + elixirBonus + pityBonus);
}

bool Attempt(RealmPosition from, float& elixirBonus, float& pityBonus) {
    RealmManager& realms = RealmManager::Get();
    const float cost = realms.GetRequiredCultivation(from.Major, from.Minor);
    const float successRate = realms.GetSuccessRate(from.Major, from.Minor);
    // The elixir bonus is zeroed as it is read, so success and failure both use it up. Rates of
    // 0.3, 0.1 and 0.05 add up to a chance of 0.45.
    const float chance = Chance(successRate, std::exchange(elixirBonus, 0.0f), pityBonus);
    if (Random::Value() <= chance) {
        pityBonus = 0;
        realms.AddCultivation(-cost, false);
        return true;
    }
    if (successRate < 1)
        pityBonus = Clamp01(pityBonus + RealmManager::BreakthroughFailurePityPerFail);
    // A cost of 200 at a loss rate of 0.25 takes 50.
    realms.AddCultivation(-cost * Clamp01(realms.GetFailureLossRate(from.Major, from.Minor)), false);
    EventCenter::Publish(Events::FloatTip, "突破失败，成功率+5%（下次突破生效）");
    return false;
}

} // namespace Qavo::Breakthrough

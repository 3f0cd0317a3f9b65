/*
 * Prices a skill book by type and required realm, rounding in units of PriceStep.
 */
#include "Skill/MarketSkillPricing.h"

#include "Engine/Numbers.h"

#include <cmath>

namespace Qavo::MarketSkillPricing {
namespace {

constexpr float ActiveBasePrice = 200;
constexpr float PassiveBasePrice = 100;
constexpr float GrowthPerHighRealm = 3.5f;
constexpr int PriceStep = 10;

// The base is multiplied by 1, 3, 8 and 20 for realms 0 to 3, then by 3.5 per realm: an active
// skill at realm 4 costs 14000.
float PriceAtRealm(float base, int realm) {
    if (realm <= 1)
        return base * (2 * static_cast<float>(realm) + 1);
    if (realm == 2)
        return base * 8;
    return std::pow(GrowthPerHighRealm, static_cast<float>(realm - 3)) * (base * 20);
}

} // namespace

int GetPurchasePrice(const SkillData& skill) {
    const float base = skill.Type == SkillType::Active ? ActiveBasePrice : PassiveBasePrice;
    return SaturatingMultiply(RoundToInt(PriceAtRealm(base, skill.RequiredRealmIndex) / PriceStep), PriceStep);
}

} // namespace Qavo::MarketSkillPricing

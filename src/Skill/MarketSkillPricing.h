#pragma once

#include "Skill/SkillData.h"

namespace Qavo::MarketSkillPricing {

/// The price of the skill's book in spirit coins, a whole number of tens.
[[nodiscard]] int GetPurchasePrice(const SkillData& skill);

} // namespace Qavo::MarketSkillPricing

#pragma once

#include "Companion/CompanionTemplate.h"

#include <span>
#include <string_view>

namespace Qavo::CompanionPool {

/// In order of rarity, the most common first.
[[nodiscard]] std::span<const CompanionTemplate> All();
/// Null when no template has exactly that name.
[[nodiscard]] const CompanionTemplate* TryGetTemplateByName(std::string_view name);

/// The multiplier of a normal attack.
[[nodiscard]] float GetAttackScalingMultiplier(CompanionRarity rarity);
/// Normal attacks are magical when the innate active skill is. No template gives `Physical`.
[[nodiscard]] CompanionOffenseFocus GetOffenseFocus(const CompanionTemplate* companionTemplate);

} // namespace Qavo::CompanionPool

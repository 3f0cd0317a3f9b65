#pragma once

#include "Skill/SkillData.h"

#include <span>
#include <string_view>
#include <vector>

/// Every skill of the game. The rows never change and live as long as the process.
namespace Qavo::SkillDatabase {

/// The skills that the player learns from books.
[[nodiscard]] std::span<const SkillData> CoreActives();
[[nodiscard]] std::span<const SkillData> CorePassives();
/// The market sells every core skill.
[[nodiscard]] std::span<const SkillData> MarketActives();
[[nodiscard]] std::span<const SkillData> MarketPassives();

/// The core skills, then the companions'.
[[nodiscard]] std::span<const SkillData* const> AllActive();
[[nodiscard]] std::vector<const SkillData*> BuildAllActive();
/// The companions' skills, then the core ones.
[[nodiscard]] std::span<const SkillData* const> AllPassive();
[[nodiscard]] std::vector<const SkillData*> BuildAllPassive();

/// Null for an id that no skill has.
[[nodiscard]] const SkillData* FindById(std::string_view id);

} // namespace Qavo::SkillDatabase

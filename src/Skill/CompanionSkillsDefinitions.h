#pragma once

#include "Skill/SkillData.h"

#include <span>

/// The companions' innate skills. Row i of each table belongs to template i of the companion pool.
namespace Qavo::CompanionSkillsDefinitions {

[[nodiscard]] std::span<const SkillData> Actives();
[[nodiscard]] std::span<const SkillData> Passives();

} // namespace Qavo::CompanionSkillsDefinitions

#pragma once

#include "Skill/SkillData.h"

#include <string>

namespace Qavo {
class CompanionData;
}

/// The texts that the skill detail panel shows under a skill's own description. A body is lines joined by "\n".
namespace Qavo::SkillDetailTextBuilder {

/// Empty for a passive skill, and for an active one whose description says it all.
[[nodiscard]] std::string BuildActiveSkillDetailBody(const SkillData& skill);
/// Empty for an active skill.
[[nodiscard]] std::string BuildPassiveSkillDetailBody(const SkillData& skill, int skillLevel);
/// The passive body at level 1.
[[nodiscard]] std::string BuildPassiveMechanicSummary(const SkillData& skill);
/// The rule of a companion's passive mechanic, in one line.
[[nodiscard]] std::string DescribePassiveMechanic(CompanionPassiveMechanicKey key);
/// What the companion's normal attack deals; empty when no template has its name.
[[nodiscard]] std::string BuildCompanionQualityAttackNote(const CompanionData& companion);

[[nodiscard]] std::string GetMechanicName(SkillMechanic mechanic);
[[nodiscard]] std::string AttrName(AttributeType attribute);
[[nodiscard]] std::string DmgTypeName(DamageType type);
/// Such as "群体·爆发"; empty without tags.
[[nodiscard]] std::string GetActiveSkillTagBadgeText(SpellTag tags);
/// Known for the first ten realms, "???" beyond.
[[nodiscard]] std::string GetRealmName(int requiredRealmIndex);
/// Such as "+15%" or "-20".
[[nodiscard]] std::string FormatBuff(ModifierType type, float value);
[[nodiscard]] float ScaledPassiveBonus(float baseValue, int level);

} // namespace Qavo::SkillDetailTextBuilder

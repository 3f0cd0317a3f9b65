/*
 * Turns the data of a skill into the text that describes it. For an active skill the mechanic
 * decides which helpers run, and closing lines follow; for a passive one the bonuses are scaled by
 * level and listed with their scope. The helpers add to one shared list, so the order of the calls
 * is the order on screen, and the list is joined with line breaks at the end. A skill of the wrong
 * type gives an empty text. The note on a companion's normal attack is built separately, from its
 * template.
 */
#include "UI/SkillDetailTextBuilder.h"

#include "Companion/CompanionData.h"
#include "Companion/CompanionPool.h"
#include "Engine/Format.h"
#include "Engine/Numbers.h"
#include "Engine/Strings.h"
#include "Skill/SkillSlotInstance.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Qavo::SkillDetailTextBuilder {
namespace {

using Lines = std::vector<std::string>;

// Lower bound for the shield made from excess healing: a duration of 0 or 1 in the data is shown
// as 3 turns, while 5 stays 5.
constexpr int MinOverhealShieldTurns = 3;
// Compared with the absolute value, so that a tiny remainder counts as no bonus while a negative
// bonus is still listed.
constexpr float SmallestShownBonus = 1e-6f;
constexpr float SmallestShownAccuracyChange = 1e-5f;

// The form is checked against its arguments at compile time, so it has to be a constant; text made
// at run time is pushed to the list directly.
template <class... Args>
void Append(Lines& lines, fmt::format_string<Args...> form, Args&&... args) {
    lines.push_back(fmt::format(form, std::forward<Args>(args)...));
}

void AppendDoTParams(const SkillData& skill, Lines& lines) {
    // The line about the immediate hit belongs to the DoT mechanic alone. Damage and TrueDamage
    // come through here too, but only for the lasting damage they may add.
    if (skill.Mechanic == SkillMechanic::DoT && skill.DamageMultiplier > 0)
        Append(lines, "出手时即时伤害倍率：×{}（{}）", Percentage(skill.DamageMultiplier),
               DmgTypeName(skill.DamageType));
    // Both a multiplier and at least one turn are needed, or nothing is said. The lasting damage
    // has the type of the hit unless the skill sets a separate one.
    if (skill.DoTMultiplier > 0 && skill.DoTDuration >= 1)
        Append(lines, "持续伤害：每回合伤害 = 持续伤害所用攻击 ×{}，持续 {} 回合，伤害类型 {}",
               Percentage(skill.DoTMultiplier), skill.DoTDuration,
               DmgTypeName(skill.DoTUsesSeparateDamageType ? skill.DoTDamageType : skill.DamageType));
}

// The three controls are independent, so a skill may list several; a duration below 1 means that
// the skill lacks that control.
void AppendPostHitControls(const SkillData& skill, Lines& lines) {
    if (skill.TauntSameTargetsDuration >= 1)
        Append(lines, "命中后：所选目标嘲讽 {} 回合（强制普攻施法者）", skill.TauntSameTargetsDuration);
    if (skill.SilenceSameTargetsDuration >= 1)
        Append(lines, "命中后：所选目标禁锢 {} 回合", skill.SilenceSameTargetsDuration);
    if (skill.DisarmSameTargetsDuration >= 1)
        Append(lines, "命中后：所选目标缴械 {} 回合", skill.DisarmSameTargetsDuration);
}

void AppendBloodPact(const SkillData& skill, Lines& lines) {
    // The number of uses alone decides whether the pact is listed; the cost and the bonus are not
    // tested.
    if (skill.BloodPactMaxUsesPerBattle >= 1)
        Append(lines, "血契：施放消耗当前生命 {}，本技能最终伤害 +{}，每场最多 {} 次",
               Percentage(skill.BloodPactCurrentHpCostPercent), Percentage(skill.BloodPactFinalDamageBonusPercent),
               skill.BloodPactMaxUsesPerBattle);
}

void AppendSkillLifeSteal(const SkillData& skill, Lines& lines) {
    if (skill.SkillLifeStealRatio <= 0)
        return;
    Append(lines, "吸血：对目标造成结算伤害总和 ×{} 治疗自身", Percentage(skill.SkillLifeStealRatio));
    // Extends the line just added, so no other line may be appended in between.
    if (skill.SkillLifeStealOverhealToShield)
        lines.back() += fmt::format("，溢出生命转护盾（持续 {} 回合）",
                                    std::max(MinOverhealShieldTurns, skill.SkillLifeStealShieldDuration));
}

// The full set of extras for mechanics that deal direct damage. DoT and HealAndDamage call
// AppendPostHitControls instead, so a blood pact or life steal set on them is not listed.
void AppendHitRiders(const SkillData& skill, Lines& lines) {
    AppendPostHitControls(skill, lines);
    AppendBloodPact(skill, lines);
    AppendSkillLifeSteal(skill, lines);
}

bool HasShield(const SkillData& skill) {
    return skill.ShieldMultiplier > 0 || skill.ShieldMaxHpRatio > 0 || skill.ShieldFromCasterDefense;
}

void AppendShieldLines(const SkillData& skill, Lines& lines) {
    if (!HasShield(skill))
        return;
    // A shield based on the caster's defence replaces the other two sources in the text, even when
    // their values are set. Duration and reflection are listed for either kind.
    if (skill.ShieldFromCasterDefense) {
        Append(lines, "护盾基础量：施法者（80%物理防御+100%法术防御）× 技能倍率与标签加成");
    } else {
        if (skill.ShieldMultiplier > 0)
            Append(lines, "护盾：攻击 ×{} 系数（与护盾类技能同一套攻击取值）", Percentage(skill.ShieldMultiplier));
        if (skill.ShieldMaxHpRatio > 0)
            Append(lines, "额外护盾：目标最大生命 ×{}", Percentage(skill.ShieldMaxHpRatio));
    }
    if (skill.ShieldDuration >= 1)
        Append(lines, "护盾持续：{} 回合", skill.ShieldDuration);
    if (skill.ShieldReflectRatio > 0)
        Append(lines, "护盾存续：受击时将本段总受伤 ×{} 反弹给攻击者", Percentage(skill.ShieldReflectRatio));
}

// Kept apart from AppendBuffs because DamageAndBuff describes only the first buff, even if the
// skill has a second.
void AppendFirstBuff(const SkillData& skill, Lines& lines, std::string_view kind) {
    Append(lines, "{}：{} {}，{} 回合", kind, AttrName(skill.BuffAttribute),
           FormatBuff(skill.BuffModType, skill.BuffValue), skill.BuffDuration);
}

void AppendBuffs(const SkillData& skill, Lines& lines, std::string_view kind) {
    AppendFirstBuff(skill, lines, kind);
    if (skill.HasSecondBuff)
        Append(lines, "第二{}：{} {}，{} 回合", kind, AttrName(skill.SecondBuffAttribute),
               FormatBuff(skill.SecondBuffModType, skill.SecondBuffValue),
               skill.SecondBuffDuration > 0 ? skill.SecondBuffDuration : skill.BuffDuration);
}

void AppendDamageShare(const SkillData& skill, Lines& lines) {
    const std::string share = Percentage(skill.EffectValue);
    if (skill.DirectedShareAbsorbOnCaster)
        Append(lines, "定向分摊：{} 回合，分摊比例基础 {}（受技能倍率链影响），由施法者承担", skill.EffectDuration,
               share);
    else
        Append(lines, "伤害分摊：{} 回合，分摊比例基础 {}，由其余友方均摊", skill.EffectDuration, share);
}

void AppendRevive(const SkillData& skill, Lines& lines) {
    Append(lines, "复活生命：最大生命 ×{}（受治疗加成）", Percentage(skill.EffectValue));
    if (skill.ReviveMpRestoreRatio > 0)
        Append(lines, "复活后法力：最大法力 ×{}", Percentage(skill.ReviveMpRestoreRatio));
}

// EffectValue and EffectDuration change their meaning with the mechanic: the value is a share of
// damage for DamageShare, a reflected ratio for Thorns and a part of maximum life for Revive. The
// switch has no default, so a compiler can warn when a new mechanic lacks its case.
void AppendMechanicLines(const SkillData& skill, Lines& lines) {
    using enum SkillMechanic;
    const int turns = skill.EffectDuration;
    switch (skill.Mechanic) {
    case Damage:
    case TrueDamage: AppendDoTParams(skill, lines); return AppendHitRiders(skill, lines);
    case DoT: AppendDoTParams(skill, lines); return AppendPostHitControls(skill, lines);
    case Shield: return;
    case Heal: return AppendShieldLines(skill, lines);
    case HealAndDamage: return AppendPostHitControls(skill, lines);
    case Taunt: return Append(lines, "嘲讽：{} 回合", skill.TauntDuration);
    case Buff: AppendBuffs(skill, lines, "增益"); return AppendShieldLines(skill, lines);
    case Debuff: return AppendBuffs(skill, lines, "减益");
    case DamageAndBuff: AppendFirstBuff(skill, lines, "自身增益"); return AppendHitRiders(skill, lines);
    case DamageAndDebuff: AppendBuffs(skill, lines, "减益"); return AppendHitRiders(skill, lines);
    case DamageShare: return AppendDamageShare(skill, lines);
    case Thorns:
        return Append(lines, "反伤：{} 回合，反弹比例基础 {}（受标签加成）", turns, Percentage(skill.EffectValue));
    case Revive: return AppendRevive(skill, lines);
    case DeathImmune: return Append(lines, "免疫死亡：{} 回合", turns);
    case Untargetable: return Append(lines, "不可选中：{} 回合", turns);
    // Silence and disarm are shown with at least one turn, even when the data says 0. The other
    // mechanics print their duration as it stands.
    case SkillSilence: return Append(lines, "禁锢：{} 回合（禁主动）", std::max(1, turns));
    case Disarm: return Append(lines, "缴械：{} 回合（禁普攻）", std::max(1, turns));
    case SelfDestruct: return Append(lines, "施法后施法者阵亡");
    }
}

/// What the caster gains once the mechanic has run.
void AppendClosingLines(const SkillData& skill, Lines& lines) {
    using enum SkillMechanic;
    if (skill.Mechanic != Shield && skill.Mechanic != Heal && HasShield(skill)) {
        Append(lines, "施法后额外：自身获得护盾");
        AppendShieldLines(skill, lines);
    }
    // Plain hits do not use EffectDuration in their mechanic lines, so here it can give the turns
    // of death immunity. The realm requirement must be set as well: realm 2 with duration 1 adds
    // the line, realm 0 with duration 1 does not.
    const bool isPlainHit = skill.Mechanic == Damage || skill.Mechanic == TrueDamage;
    if (isPlainHit && skill.RequiredRealmIndex >= 1 && skill.EffectDuration >= 1)
        Append(lines, "施法后自身免疫死亡 {} 回合", skill.EffectDuration);
}

} // namespace

std::string BuildActiveSkillDetailBody(const SkillData& skill) {
    if (skill.Type != SkillType::Active)
        return "";
    Lines lines;
    if (skill.PickAlliesByCombinedAttack)
        Append(lines, "友方多目标时按物攻+法攻从高到低选取");
    AppendMechanicLines(skill, lines);
    AppendClosingLines(skill, lines);
    return Join(lines, "\n");
}

std::string BuildPassiveSkillDetailBody(const SkillData& skill, int skillLevel) {
    if (skill.Type != SkillType::Passive)
        return "";
    Lines lines;
    // Scales by level before formatting. If the scale at a level were 1.5, a percent bonus of 0.1
    // would read as 15%.
    const auto appendBonus = [&](std::string_view whose, AttributeType attribute, ModifierType type, float value) {
        Append(lines, "{}{}：{}", whose, AttrName(attribute), FormatBuff(type, ScaledPassiveBonus(value, skillLevel)));
    };
    // The first bonus counts by its size, the second by its flag, so a second bonus of 0 is still
    // listed.
    if (std::abs(skill.BonusValue) > SmallestShownBonus)
        appendBonus(skill.PassiveAuraWholeParty ? "[阵] 全队每名友方" : "[独] 自身", skill.BonusAttribute,
                    skill.BonusModType, skill.BonusValue);
    if (skill.HasSecondPassiveBonus)
        appendBonus(skill.SecondPassiveAuraWholeParty ? "[阵] 全队" : "[独] 自身", skill.SecondBonusAttribute,
                    skill.SecondBonusModType, skill.SecondBonusValue);
    // This reduction and the accuracy change below are printed from the raw data; the skill level
    // does not affect them.
    if (skill.PassivePartyDotIncomingPercentReduction > 0)
        Append(lines, "[阵] 全队承受持续伤害：最终伤害额外 ×(1−{})",
               Percentage(skill.PassivePartyDotIncomingPercentReduction));
    // The absolute value lets a loss of accuracy through as well: -0.05 is stored as a fraction
    // and shown as -5 percent.
    if (std::abs(skill.PassiveEnemyAccuracyPercent) > SmallestShownAccuracyChange)
        Append(lines, "[阵] 敌方全体命中：{}%", Signed(skill.PassiveEnemyAccuracyPercent * 100, 1, "+0"));
    if (skill.PassiveMechanicKey != CompanionPassiveMechanicKey::None)
        lines.push_back(DescribePassiveMechanic(skill.PassiveMechanicKey));
    return Join(lines, "\n");
}

// Uses level 1, so the numbers do not follow the level a skill has reached.
std::string BuildPassiveMechanicSummary(const SkillData& skill) {
    return BuildPassiveSkillDetailBody(skill, 1);
}

std::string BuildCompanionQualityAttackNote(const CompanionData& companion) {
    // The template is looked up by the companion's name; a name without one gives an empty note.
    const CompanionTemplate* const origin = CompanionPool::TryGetTemplateByName(companion.Name);
    if (!origin)
        return "";
    // Rounded, not cut: a float such as 1.15 is inexact, and its product with 100 could fall just
    // below 115.
    const int percent = RoundToInt(CompanionPool::GetAttackScalingMultiplier(origin->Rarity) * 100);
    const bool isMagical = CompanionPool::GetOffenseFocus(origin) == CompanionOffenseFocus::Magical;
    // The forms are numbered because the damage type appears twice, for the attack used and for
    // the damage dealt.
    return fmt::format("[普通攻击] 对敌人造成{0}%{1}攻击的{1}伤害。", percent,
                       DmgTypeName(isMagical ? DamageType::Magical : DamageType::Physical));
}

std::string FormatBuff(ModifierType type, float value) {
    // Percent values are stored as fractions, so 0.15 is shown as 15 with a percent sign, while a
    // flat 12 is shown as 12.
    return type == ModifierType::Percent ? Signed(value * 100, 2) + "%" : Signed(value, 2);
}

float ScaledPassiveBonus(float baseValue, int level) {
    // A level below 1 is treated as level 1, so a skill not yet learned can be described too.
    return baseValue * SkillSlotInstance::PassiveScaleAt(std::max(1, level));
}

} // namespace Qavo::SkillDetailTextBuilder

/*
 * Turns enum values, tag sets and realm indices into the Chinese words that the skill detail texts
 * are made of. The functions keep no state and do not call one another, so they can be used in any
 * order. Names come either from a switch or from one of the constant tables at the top. The
 * switches are followed by a fallback that prints the value's index, so a value without a case
 * shows up as a number and not as an empty text.
 */
#include "Engine/Strings.h"
#include "Skill/SkillManager.h"
#include "UI/AttributeText.h"
#include "UI/RealmText.h"
#include "UI/SkillDetailTextBuilder.h"

#include <fmt/core.h>

#include <span>
#include <vector>

namespace Qavo::SkillDetailTextBuilder {
namespace {

// Cuts the tip's list down to its first ten entries, so the source must hold at least ten.
constexpr auto RealmNames = std::span(SkillManager::RealmNamesForTip).first<10>();

// The order of the rows is the order of the words on the badge, however the flags were combined. A
// tag without a row adds no word.
constexpr std::pair<SpellTag, const char*> TagNames[]{
    {SpellTag::Single, "单体"}, {SpellTag::AoE, "群体"}, {SpellTag::DoT, "持续"}, {SpellTag::Burst, "爆发"}};

// Reaches AttributeText::Label through AttrName, as the wording that this panel brings along.
constexpr AttributeText::Wording OwnWords[]{
    {AttributeType::ArmorBreak, "破甲"},
    {AttributeType::Ignore, "无视防御"},
    {AttributeType::SkillDamageIncrease, "技能增伤"},
    {AttributeType::BossEliteDamageIncrease, "对首领精英伤害"},
    {AttributeType::DoTDamageIncrease, "持续伤害"},
    {AttributeType::BurstDamageIncrease, "爆发增伤"},
    {AttributeType::AoEDamageIncrease, "群体增伤"},
    {AttributeType::SingleDamageIncrease, "单体增伤"},
    {AttributeType::HealSkillIncrease, "治疗效果"},
};

} // namespace

std::string GetMechanicName(SkillMechanic mechanic) {
    using enum SkillMechanic;
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when a mechanic is added.
    switch (mechanic) {
    case Damage: return "直接伤害";
    case TrueDamage: return "真实伤害";
    case DoT: return "持续伤害";
    case Shield: return "护盾";
    case Heal: return "治疗";
    case HealAndDamage: return "攻击+治疗";
    case Taunt: return "嘲讽";
    case Buff: return "增益";
    case Debuff: return "减益";
    case DamageAndBuff: return "伤害+增益";
    case DamageAndDebuff: return "伤害+减益";
    case DamageShare: return "分摊伤害";
    case Thorns: return "反伤";
    case Revive: return "复活";
    case DeathImmune: return "免疫死亡";
    case Untargetable: return "不可选中";
    case SkillSilence: return "禁锢";
    case Disarm: return "缴械";
    case SelfDestruct: return "自爆";
    }
    return std::to_string(IndexOf(mechanic));
}

std::string AttrName(AttributeType attribute) {
    return std::string(AttributeText::Label(attribute, OwnWords));
}

std::string DmgTypeName(DamageType type) {
    switch (type) {
    case DamageType::Physical: return "物理";
    case DamageType::Magical: return "法术";
    case DamageType::True: return "真实";
    }
    return std::to_string(IndexOf(type));
}

std::string GetActiveSkillTagBadgeText(SpellTag tags) {
    std::vector<std::string> words;
    // DoT combined with Single gives "单体·持续", because the table is walked and not the flags.
    for (const auto& [tag, name] : TagNames)
        if (HasTag(tags, tag))
            words.emplace_back(name);
    return Join(words, "·");
}

std::string GetRealmName(int requiredRealmIndex) {
    return MajorRealmName(requiredRealmIndex, RealmNames);
}

// The counts, percentages and turns are fixed text, not values read from the mechanics. Whoever
// changes a mechanic's numbers has to change its sentence here too; the line for
// ShieldOnHpThreshold_PerAlly, for instance, spells out the 20% threshold, the 8% shield and the 3
// turns.
std::string DescribePassiveMechanic(CompanionPassiveMechanicKey key) {
    using enum CompanionPassiveMechanicKey;
    // clang-format off
    switch (key) {
    case DeathWard_Self:
        return "[独] 仅自身：每场首次致死时保留 1 点生命";
    case DeathWard_PartyOnce:
        return "[独] 全队共享 1 次 致死时保留 1 点生命";
    case DeathWard_PerAlly:
        return "[独] 自身在场时：每名友方各 1 次 致死时保留 1 点生命；仅自身生命比例低于 30% 时总减伤额外 +8%";
    case ShieldOnHpThreshold_PerAlly:
        return "[独] 自身在场时：每名友方各 1 次，生命比例从≥20% 首次跌破 20% 时获得 8% 自身最大生命值护盾，持续 3 回合";
    case ShieldOnCombatStart_Party:
        return "[独] 自身在场时：开战每名存活友方获得 6% 自身最大生命值护盾，持续 3 回合";
    case ChaosKillSplash:
        return "[独] 仅自身：每场 1 次，自身击杀敌人时，对另一名随机敌人造成当次击杀伤害 20% 的真实伤害";
    case DeathWard_Self_ShieldFollowup:
        return "[独] 仅自身：致死时保留1点生命并且获得 20% 自身最大生命值护盾，持续 2 回合";
    case EliteMark_FirstSkill:
        return "[独] 自身在场时：首领战时，友方首次攻击类技能命中 Boss/精英，目标受伤 +8%，持续 2 回合";
    case CleanseOnHealIfLow:
        return "[独] 自身在场时：每名友方各 1 次，半血以下受到治疗时驱散 1 个负面临时效果";
    case RampageOnKill_Self:
        return "[独] 仅自身：每场首次击杀后的 2 回合内，物理类技能暴击率 +6%";
    case ShieldFromMaxMana_OnThreshold:
        return "[独] 自身在场时：每名友方各 1 次，生命从≥35% 首次跌破 35% 时获得 10% 自身最大法力值护盾，持续 2 回合";
    case FirstSingleHitMitigate_PerAlly:
        return "[独] 自身在场时：每名友方各 1 次，首次被单体伤害类技能命中时该次伤害降至 84%（减伤 16%）";
    case DoTReboundOnDoTKill:
        return "[独] 自身在场时：每场 2 次，持续伤害击杀敌人时将剩余持续伤害量的 40% 随机传递给另一名敌人";
    case TrueDamageRider_OnSelfDamage:
        return "[独] 仅自身：普攻或技能当场对敌造成伤害后，按该段实际伤害对目标追加 35% 真实伤害（不含回合开始时结算的持续跳伤）";
    case PartyDamageOnAllyDeath:
        return "[独] 自身在场时：每有 1 名友方阵亡，每名存活友方各自总增伤 +8%；多次阵亡分别触发，可叠加";
    case ReviveOnce_Self:
        return "[独] 仅自身：每场首次阵亡时复活至 42% 最大生命，驱散 2 个负面，2 回合内总减伤 +8%";
    // None gets a line of its own and not an empty string, so a caller that wants no paragraph for
    // it must test the key first.
    case None:
        return "[独] 机制：None";
    }
    // clang-format on
    return fmt::format("[独] 机制：{}", IndexOf(key));
}

} // namespace Qavo::SkillDetailTextBuilder

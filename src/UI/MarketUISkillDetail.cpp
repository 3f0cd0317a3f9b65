/*
 * Fills the popup that shows a market skill in detail. ShowSkillDetail opens the template, sets
 * the headings and takes the figures from BuildMarketSkillDetailStats as one text. That method
 * passes a single list through the Add helpers, so the order of the calls is the order on screen;
 * a passive skill gets one bonus line in their place. Both kinds end with the required realm. The
 * dialog's height is adjusted last, since it depends on the finished text.
 */
#include "Engine/Format.h"
#include "Engine/Strings.h"
#include "UI/MarketUI.h"
#include "UI/SkillDetailTextBuilder.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

using Lines = std::vector<std::string>;

constexpr std::pair<SpellTag, const char*> TagNames[]{
    {SpellTag::Single, "单体"}, {SpellTag::Burst, "爆发"}, {SpellTag::AoE, "群体"}, {SpellTag::DoT, "持续"}};

// Cooldown, mana and target count are listed even when they are zero, while the two multipliers
// appear only above zero.
void AddCostAndDamage(Lines& lines, const SkillData& skill) {
    lines.push_back(fmt::format("冷却回合: {}", skill.Cooldown));
    lines.push_back("法力消耗: " + Shortest(skill.ManaCost));
    lines.push_back(skill.TargetCount == AllTargets ? "目标: 全体" : fmt::format("目标数量: {}", skill.TargetCount));
    if (skill.DamageMultiplier > 0)
        lines.push_back("伤害倍率: " + Percentage(skill.DamageMultiplier));
    if (skill.DoTMultiplier > 0) {
        // The damage type below is appended to the line pushed here, so nothing may be pushed in
        // between.
        lines.push_back(fmt::format("持续伤害: {}/回合 × {}回合", Percentage(skill.DoTMultiplier), skill.DoTDuration));
        if (skill.DoTUsesSeparateDamageType)
            lines.back() += fmt::format(" ({})", SkillDetailTextBuilder::DmgTypeName(skill.DoTDamageType));
    }
}

// The health ratio and the caster's defence can each give a line, even together. The plain
// multiplier is listed only when neither applies: a ratio of 0.2 with a multiplier of 1.5 shows
// just the ratio.
void AddShields(Lines& lines, const SkillData& skill) {
    if (skill.ShieldMaxHpRatio > 0)
        lines.push_back(
            fmt::format("护盾: 目标生命 {} ×{}回合", Percentage(skill.ShieldMaxHpRatio), skill.ShieldDuration));
    // The 80% and 100% are fixed text, not read from the skill, so they do not follow a change in
    // its data.
    if (skill.ShieldFromCasterDefense)
        lines.push_back(fmt::format("护盾: 施法者 80%物理防御+100%法术防御 ×{}回合", skill.ShieldDuration));
    else if (skill.ShieldMultiplier > 0 && skill.ShieldMaxHpRatio <= 0)
        lines.push_back(
            fmt::format("护盾倍率: {} 持续{}回合", Percentage(skill.ShieldMultiplier), skill.ShieldDuration));
}

void AddEffects(Lines& lines, const SkillData& skill) {
    if (skill.TruePhysicalRatio > 0 || skill.TrueMagicalRatio > 0)
        lines.push_back(fmt::format("真实伤害: {}物攻 + {}法攻 × 技能倍率", Percentage(skill.TruePhysicalRatio),
                                    Percentage(skill.TrueMagicalRatio)));
    if (skill.DirectedShareAbsorbOnCaster)
        lines.emplace_back("分摊: 由施法者承担伤害份额");
    if (skill.ReviveMpRestoreRatio > 0)
        lines.push_back(fmt::format("复活回蓝: {}法力上限", Percentage(skill.ReviveMpRestoreRatio)));
    if (skill.HasSecondBuff)
        lines.emplace_back("附加第二道属性增减益");
    // Tested against zero rather than for being positive, so that a reduction is listed too: -0.15
    // is passed on as -15.
    if (skill.BuffValue != 0)
        lines.push_back(
            fmt::format("属性变化: {}% 持续{}回合", Signed(skill.BuffValue * 100, 1, "+0"), skill.BuffDuration));
    if (skill.TauntDuration > 0)
        lines.push_back(fmt::format("嘲讽: {}回合", skill.TauntDuration));
    if (skill.EffectValue > 0)
        lines.push_back("效果值: " + Percentage(skill.EffectValue));
    // A taunt already states its own length, so a skill with a taunt of 2 rounds and an effect of
    // 2 rounds shows only the taunt line.
    if (skill.EffectDuration > 0 && skill.TauntDuration == 0)
        lines.push_back(fmt::format("效果持续: {}回合", skill.EffectDuration));
}

void AddTags(Lines& lines, const SkillData& skill) {
    Lines words;
    // The words come in the order of TagNames. A skill tagged DoT and Single reads "单体 持续", and
    // one without a listed tag gets no line.
    for (const auto& [tag, name] : TagNames)
        if (HasTag(skill.Tags, tag))
            words.emplace_back(name);
    if (!words.empty())
        lines.push_back("标签: " + Join(words, " "));
}

std::string PassiveBonusLine(const SkillData& skill) {
    // A flat bonus below 1 is also shown as a percentage, since without decimals it would lose its
    // value. A flat 25 reads "+25", while a Percent bonus stays a percentage even at 1.5.
    const bool isRatio = skill.BonusModType == ModifierType::Percent || skill.BonusValue < 1;
    return fmt::format("加成: {} +{}", MarketUI::GetAttrName(skill.BonusAttribute),
                       isRatio ? Percentage(skill.BonusValue, 1) : Fixed(skill.BonusValue, 0));
}

/// The figures take from two lines to a dozen, so the dialog is as high as they need.
void FitDialogTo(const Text& stats) {
    // The text's parent is taken to be the dialog, so the text must sit directly under it. The
    // dialog changes by the gap between needed and present height: text that needs 300 in a box of
    // 200 adds 100, and shorter text shrinks the dialog.
    SceneObject& dialog = *stats.Owner().Parent();
    dialog.SetSizeDelta(dialog.Rect().SizeDelta + Vec2{0, stats.PreferredHeight() - stats.Owner().Size().Y});
}

} // namespace

std::string MarketUI::GetAttrName(AttributeType attribute) {
    using enum AttributeType;
    // Attributes without a market label of their own fall back to the shared names.
    switch (attribute) {
    case ArmorBreak: return "破防";
    case Ignore: return "忽视";
    case HealSkillIncrease: return "回复技能增强";
    default: return SkillDetailTextBuilder::AttrName(attribute);
    }
}

std::string MarketUI::BuildMarketSkillDetailStats(const SkillData& skill) {
    Lines lines;
    if (skill.Type == SkillType::Passive) {
        lines.push_back(PassiveBonusLine(skill));
    } else {
        AddCostAndDamage(lines, skill);
        AddShields(lines, skill);
        AddEffects(lines, skill);
        AddTags(lines, skill);
    }
    lines.push_back("需求境界: " + SkillDetailTextBuilder::GetRealmName(skill.RequiredRealmIndex));
    return Join(lines, "\n");
}

void MarketUI::ShowSkillDetail(const SkillData& skill) {
    // The earlier popup goes first, so that looking at a second skill does not stack two of them.
    _detailPopup.Close();
    _detailPopup = OpenTemplate(UiPrefabPaths::MarketSkillDetailPopup, Panel(),
                                UiPrefabHierarchyBind::TryCompleteMarketSkillDetailPopupRefs, MissingTemplate());
    if (!_detailPopup)
        return;
    // The handler that closes the popup hangs on this button, so a popup without it is closed at
    // once instead of being left on screen.
    if (!_detailPopup->CloseButton)
        return _detailPopup.Close();

    SetText(_detailPopup->TitleText, skill.Name, SkillNameColor(skill));
    SetText(_detailPopup->SubtitleText, skill.Type == SkillType::Active
                                            ? "[主动] " + SkillDetailTextBuilder::GetMechanicName(skill.Mechanic)
                                            : "[被动] 属性加成");
    SetText(_detailPopup->DescriptionText, skill.Description);
    // The text has to be set before it is measured, otherwise the dialog would be fitted to the
    // template's own text.
    if (Text* const stats = _detailPopup->StatsText)
        FitDialogTo(stats->SetText(BuildMarketSkillDetailStats(skill)));
    SetOnClick(_detailPopup->CloseButton, *this, [this] { _detailPopup.Close(); });
}

} // namespace Qavo

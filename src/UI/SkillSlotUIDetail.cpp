/*
 * Opens the dialog that explains a companion's skill and fills it from the tapped slot. The
 * description is put together first, from the skill's own text and the paragraphs of
 * SkillDetailTextBuilder. Then the badge and the casting rows are set, and last the dialog is
 * resized to what it now contains. A null activeSkill stands for both a passive skill and an empty
 * slot, and hides whatever concerns casting.
 */
#include "Companion/CompanionManager.h"
#include "Engine/Format.h"
#include "UI/SkillDetailTextBuilder.h"
#include "UI/SkillSlotUI.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

void AppendParagraph(std::string& text, const std::string& paragraph) {
    // Builders return an empty string when they have nothing to add, which must not leave a blank
    // gap in the text.
    if (!paragraph.empty())
        text += "\n\n" + paragraph;
}

void ApplySkillDetailTagBadge(const SkillDetailPanelRefs& refs, const SkillData* activeSkill) {
    const std::string badge = activeSkill ? SkillDetailTextBuilder::GetActiveSkillTagBadgeText(activeSkill->Tags) : "";
    SetText(refs.TagBadgeText, badge);
    SetShown(refs.TagBadgeText, !badge.empty());
}

void ShowCastingRows(const SkillDetailPanelRefs& refs, const SkillData* activeSkill) {
    // Stays hidden even for an active skill, whose mechanic is already named in the subtitle.
    SetShown(refs.MechanicRow, false);
    SetShown(refs.CooldownRow, activeSkill != nullptr);
    SetShown(refs.CostRow, activeSkill != nullptr);
    if (!activeSkill)
        return;
    SetText(refs.CooldownText, fmt::format("冷却回合: {}", activeSkill->Cooldown));
    SetText(refs.CostText, "法力消耗: " + Fixed(activeSkill->ManaCost, 0));
}

/// The texts run from one line to a dozen, so the dialog takes its height from them.
void FitDialog(const SkillDetailPanelRefs& refs) {
    if (!refs.DescriptionText)
        return;
    SceneObject& description = refs.DescriptionText->Owner();
    // Negative when the text needs less than its box, in which case the dialog shrinks.
    const Vec2 growth{0, refs.DescriptionText->PreferredHeight() - description.Size().Y};
    // The height of a hidden cost row is given back to the dialog.
    const Vec2 unusedRow{0, refs.CostRow && !refs.CostRow->IsActive() ? refs.CostRow->Size().Y : 0};
    // Only the minimum offset moves, so the edge at the maximum offset stays in place. With a box
    // 120 high and a text that needs 300, growth is 180 and the offset drops by 180.
    description.SetOffsets(description.Rect().OffsetMin() - growth, description.Rect().OffsetMax());
    SceneObject& dialog = *description.Parent();
    // In that example, a hidden cost row 40 high makes the dialog 140 taller.
    dialog.SetSizeDelta(dialog.Rect().SizeDelta + growth - unusedRow);
}

} // namespace

void SkillSlotUI::ShowCompanionSkillDetail(SkillType type, int slotIndex) {
    _skillDetailPopup =
        OpenTemplate(UiPrefabPaths::SkillDetailPanel, Owner(), UiPrefabHierarchyBind::TryCompleteSkillDetailPanelRefs,
                     "[SkillSlotUI] 缺少 SkillDetailPanel。");
    if (!_skillDetailPopup)
        return;
    const SkillDetailPanelRefs& refs = *_skillDetailPopup;
    if (!refs.CloseButton)
        return _skillDetailPopup.Reject("[SkillSlotUI] SkillDetailPanelRefs 不完整。");

    const SkillSlot& slot = SlotAt(type, slotIndex);
    // The slot is tested before it is read, because it may be empty.
    const SkillData* const activeSkill = slot && type == SkillType::Active ? slot->Data : nullptr;
    if (slot) {
        SetText(refs.TitleText, slot->Data->Name, ColorOf(type));
        SetText(refs.SubtitleText, activeSkill
                                       ? "[主动] " + SkillDetailTextBuilder::GetMechanicName(activeSkill->Mechanic)
                                       : "[被动] 属性与战斗机制");
        SetText(refs.DescriptionText, Describe(*slot));
    } else {
        SetText(refs.TitleText, "技能详情");
        SetText(refs.SubtitleText, type == SkillType::Active ? "主动技能" : "被动技能");
        SetText(refs.DescriptionText, "暂无装备技能");
    }
    ApplySkillDetailTagBadge(refs, activeSkill);
    ShowCastingRows(refs, activeSkill);
    // Has to follow the description text and the casting rows, since it measures the one and
    // checks whether the cost row is active.
    FitDialog(refs);
    SetOnClick(refs.CloseButton, *this, [this] { CloseAllPopups(); });
}

std::string SkillSlotUI::Describe(const SkillSlotInstance& slot) const {
    const SkillData& skill = *slot.Data;
    std::string text = skill.Description;
    // A passive skill returns early, so the note on the normal attack appears under active skills
    // only.
    if (skill.Type == SkillType::Passive) {
        AppendParagraph(text, SkillDetailTextBuilder::BuildPassiveSkillDetailBody(skill, slot.Level));
        return text;
    }
    AppendParagraph(text, SkillDetailTextBuilder::BuildActiveSkillDetailBody(skill));
    if (const auto companion = CompanionManager::Get().GetByCharIndex(_charIndex))
        AppendParagraph(text, SkillDetailTextBuilder::BuildCompanionQualityAttackNote(*companion));
    return text;
}

} // namespace Qavo

/*
 * Binds the skill detail panel, the skill picker panel and the picker's cells to their holders by
 * child name. Both panels are searched below their Panel child, and the cells from their own root.
 */
#include "UI/Refs/SkillRefs.h"

#include "UI/UiPrefabHierarchyBind.h"

namespace Qavo::UiPrefabHierarchyBind {

// Cooldown, cost and mechanic each get two handles, one for the row and one for the text inside
// it. With the row at hand, a caller can hide the whole line when a skill has nothing to show
// there.
void TryCompleteSkillDetailPanelRefs(SceneObject& root, SkillDetailPanelRefs& r) {
    Binder(root)
        .Under("Panel")
        .Bind(r.TitleText, "Title")
        .Bind(r.SubtitleText, "Subtitle")
        .Bind(r.TagBadgeText, "TagBadge")
        .Bind(r.DescriptionText, "Description")
        .Bind(r.CooldownRow, "RowCooldown")
        .Bind(r.CooldownText, "RowCooldown/CooldownText")
        .Bind(r.CostRow, "RowCost")
        .Bind(r.CostText, "RowCost/CostText")
        .Bind(r.MechanicRow, "RowMechanic")
        .Bind(r.MechanicText, "RowMechanic/MechanicText")
        .Bind(r.CloseButton, "Close");
}

// The equipped text and the unequip button are children of CurrentRow, so switching that row off
// hides both.
void TryCompleteSkillPickerPanelRefs(SceneObject& root, SkillPickerPanelRefs& r) {
    Binder(root)
        .Under("Panel")
        .Bind(r.TitleText, "Title")
        .Bind(r.CurrentRow, "CurrentRow")
        .Bind(r.CurrentEquippedText, "CurrentRow/Current")
        .Bind(r.UnequipButton, "CurrentRow/Unequip")
        .Bind(r.EmptyHintText, "EmptyHint")
        .Bind(r.ScrollRect, "Scroll")
        .Bind(r.ContentRoot, "Scroll/Viewport/Content")
        .Bind(r.CloseButton, "Close");
}

void TryCompleteSkillPickerSkillCellRefs(SceneObject& root, SkillPickerSkillCellRefs& r) {
    Binder(root)
        .BindOwn(r.Bg)
        .BindOwn(r.CellButton)
        .Bind(r.NameText, "Name")
        .Bind(r.MpCdText, "MpCd")
        .Bind(r.DescText, "Desc")
        .Bind(r.EquipCountText, "EquipCount");
}

} // namespace Qavo::UiPrefabHierarchyBind

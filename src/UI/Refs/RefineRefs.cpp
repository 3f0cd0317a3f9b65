/*
 * Binds the equipment refine panel, its affix rows and the confirm popup to their holders. The
 * panel is completed in two stages: its own elements first, then up to eight rows found under the
 * affix list that the first stage bound. Each row object carries its own holder component, which
 * is added if it is missing and then completed like any other.
 */
#include "UI/Refs/RefineRefs.h"

#include "UI/UiPrefabHierarchyBind.h"

namespace Qavo::UiPrefabHierarchyBind {
namespace {

// Looks for children AffixRow0 to AffixRow7 and links each to the slot with the same index. A
// missing row leaves its slot as it was and the loop goes on, so later rows keep their numbers.
void CompleteAffixRows(EquipmentRefinePanelRefs& r) {
    constexpr std::size_t RowCount = 8;
    // Must come before the loop, which indexes slots 0 to 7 without checking the size.
    EnsureRefArrayLength(r.AffixRows, RowCount);
    // Testing the list root in the condition skips the whole loop when the panel has no AffixList.
    for (std::size_t i = 0; r.AffixListRoot && i < RowCount; ++i) {
        SceneObject* const row = r.AffixListRoot->Find("AffixRow" + std::to_string(i));
        if (!row)
            continue;
        // A slot that is already set is kept; otherwise the row's own holder is reused or created.
        if (!r.AffixRows[i])
            r.AffixRows[i] = &row->GetOrAdd<EquipmentRefineAffixRowRefs>();
        TryCompleteEquipmentRefineAffixRowRefs(*row, *r.AffixRows[i]);
    }
}

} // namespace

void TryCompleteEquipmentRefineAffixRowRefs(SceneObject& root, EquipmentRefineAffixRowRefs& r) {
    Binder(root)
        .BindOwn(r.Background)
        .Bind(r.LockToggle, "Lock")
        .Bind(r.AffixNameText, "Name")
        .Bind(r.AffixValueText, "Value");
}

void TryCompleteEquipmentRefinePanelRefs(SceneObject& root, EquipmentRefinePanelRefs& r) {
    Binder(root)
        .UnderOrHere("Panel")
        .Bind(r.TitleText, "Title")
        .Bind(r.SubtitleText, "Subtitle")
        .Bind(r.CountText, "Count")
        .Bind(r.HintText, "Hint")
        .Bind(r.StoneBalanceText, "StoneBalance")
        .Bind(r.CostText, "Cost")
        .Bind(r.WarningText, "Warning")
        .Bind(r.AffixListRoot, "AffixList")
        .Bind(r.ReforgeButton, "BtnReforge")
        .Bind(r.ReforgeButtonLabel, "BtnReforge/Label")
        .Bind(r.RefineButton, "BtnRefine")
        .Bind(r.RefineButtonLabel, "BtnRefine/Label")
        .Bind(r.CloseButton, "BtnClose");
    // Has to follow the chain above, because the rows are searched under r.AffixListRoot, which
    // that chain binds.
    CompleteAffixRows(r);
}

void TryCompleteEquipmentRefineConfirmPopupRefs(SceneObject& root, EquipmentRefineConfirmPopupRefs& r) {
    Binder(root)
        .UnderOrHere("Panel")
        .Bind(r.TitleText, "Title")
        .Bind(r.DescText, "Desc")
        .Bind(r.ConfirmButton, "BtnConfirm")
        .Bind(r.CancelButton, "BtnCancel");
}

} // namespace Qavo::UiPrefabHierarchyBind

/*
 * Fills the reference holders of the character screens by looking up their parts by path below a
 * given root. The functions keep no state and write only to the holder passed in. The paths are
 * tied to the node names in the templates, so renaming a node there needs the same change here.
 */
#include "UI/Refs/CharacterRefs.h"

#include "UI/UiPrefabHierarchyBind.h"

namespace Qavo::UiPrefabHierarchyBind {

void TryCompleteAttributeAllocatePanelRefs(SceneObject& root, AttributeAllocatePanelRefs& r) {
    // The three row bindings name the same six rows, so an index means the same row in each list.
    Binder(root)
        .Under("Panel")
        .Bind(r.TitleText, "Title")
        .Bind(r.AvailablePointsText, "AvailablePoints")
        .Bind(r.CloseButton, "Close")
        .Bind(r.ResetPointsButton, "ResetBtn")
        .BindRows(r.AttrValueTexts, 6, "Row", "Value")
        .BindRows(r.AttrAdd1Buttons, 6, "Row", "Add1")
        .BindRows(r.AttrAdd10Buttons, 6, "Row", "Add10");
    // The confirm layer sits beside "Panel", not inside it, so a second binder starts from the
    // root again.
    if (root.Find("Panel"))
        Binder(root)
            .Bind(r.ConfirmResetLayer, "ConfirmReset")
            .Bind(r.ConfirmHintText, "ConfirmReset/Box/Hint")
            .Bind(r.ConfirmResetOkButton, "ConfirmReset/Box/Ok")
            .Bind(r.ConfirmResetCancelButton, "ConfirmReset/Box/Cancel");
}

void TryCompleteFullAttrMorePanelRefs(SceneObject& root, FullAttrMorePanelRefs& r) {
    Binder(root)
        .Under("Dialog")
        .Bind(r.TitleText, "Title")
        .Bind(r.CloseButton, "Close")
        .Bind(r.ScrollRect, "Scroll")
        .Bind(r.Content, "Scroll/Viewport/Content");
}

void TryCompleteCompanionReplacePopupRefs(SceneObject& root, CompanionReplacePopupRefs& r) {
    Binder(root)
        .Under("Dialog")
        .Bind(r.TitleText, "Title")
        .Bind(r.CellParent, "CellParent")
        .Bind(r.CloseButton, "Close");
}

void TryCompleteCompanionPickCellRefs(SceneObject& root, CompanionPickCellRefs& r) {
    // The background and the button are taken from the cell's own object; only the name is a
    // child.
    Binder(root).BindOwn(r.Bg).BindOwn(r.CellButton).Bind(r.NameText, "Name");
}

} // namespace Qavo::UiPrefabHierarchyBind

/*
 * Connects the holders of the equipment screens (picker, tooltip, gem picker and comparison) to
 * the nodes of their templates. Some functions take a root beside the holder; the others take the
 * holder alone and start from the object it sits on. Paths are relative to that start, or to a
 * child named by Under, and must follow the node names in the templates.
 */
#include "UI/Refs/EquipmentRefs.h"

#include "UI/UiPrefabHierarchyBind.h"

namespace Qavo::UiPrefabHierarchyBind {

// The current row is bound as a whole as well as by its parts, so it can be addressed as one
// object.
void TryCompleteEquipmentPickerPanelRefs(SceneObject& root, EquipmentPickerPanelRefs& r) {
    Binder(root)
        .Under("Panel")
        .Bind(r.TitleText, "Title")
        .Bind(r.CurrentRow, "CurrentRow")
        .Bind(r.CurrentEquippedText, "CurrentRow/Current")
        .Bind(r.DetailButton, "CurrentRow/Detail")
        .Bind(r.UnequipButton, "CurrentRow/Unequip")
        .Bind(r.EmptyHintText, "EmptyHint")
        .Bind(r.ScrollRect, "Scroll")
        .Bind(r.ContentRoot, "Scroll/Viewport/Content")
        .Bind(r.CloseButton, "Close");
}

// The ground and the button belong to the cell's own object, while the three texts are its
// children.
void TryCompleteEquipmentPickerCellRefs(SceneObject& root, EquipmentPickerCellRefs& r) {
    Binder(root)
        .BindOwn(r.Bg)
        .BindOwn(r.CellButton)
        .Bind(r.NameText, "Name")
        .Bind(r.QualityText, "Quality")
        .Bind(r.RealmText, "Realm");
}

// No root is passed, so the holder must already be attached to the tooltip's top object.
void TryCompleteEquipmentTooltipRefs(EquipmentTooltipRefs& r) {
    Binder(r.Owner())
        .Bind(r.TitleText, "Title")
        .Bind(r.SubtitleText, "Subtitle")
        .Bind(r.BodyText, "Body")
        .Bind(r.SocketList, "SocketList")
        .Bind(r.CustomButtonRow, "CustomRow")
        .Bind(r.CloseButton, "Close");
}

void TryCompleteEquipmentTooltipSocketButtonRefs(SceneObject& root, EquipmentTooltipSocketButtonRefs& r) {
    Binder(root).BindOwn(r.SocketButton).Bind(r.LabelText, "Label");
}

// The label's node is called "L" here but "Label" in the socket button, so the two templates
// cannot be swapped.
void TryCompleteEquipmentTooltipActionButtonRefs(SceneObject& root, EquipmentTooltipActionButtonRefs& r) {
    Binder(root).BindOwn(r.Button).Bind(r.LabelText, "L");
}

// The search starts at the holder's owner, as for the tooltip. The content is bound apart from its
// scroll view, two levels below it.
void TryCompleteEquipmentGemPickerRefs(EquipmentGemPickerRefs& r) {
    Binder(r.Owner())
        .Bind(r.TitleText, "Title")
        .Bind(r.CurrentRow, "CurrentRow")
        .Bind(r.CurrentGemText, "CurrentRow/CurrentGem")
        .Bind(r.UnsocketButton, "CurrentRow/Unsocket")
        .Bind(r.GemScroll, "GemScroll")
        .Bind(r.GemContent, "GemScroll/Viewport/Content")
        .Bind(r.EmptyHintText, "EmptyHint")
        .Bind(r.CloseButton, "Close");
}

void TryCompleteEquipmentGemListCellRefs(SceneObject& root, EquipmentGemListCellRefs& r) {
    Binder(root).BindOwn(r.CellButton).Bind(r.NameText, "Name").Bind(r.StatText, "Stat");
}

// The two sides mirror each other, so a change to the layout of one needs the same change in the
// other's paths. Body, content and scroll view are bound separately although they are nested,
// which lets each be reached without a further search.
void TryCompleteEquipmentComparePanelRefs(SceneObject& root, EquipmentComparePanelRefs& r) {
    Binder(root)
        .Bind(r.TitleText, "Title")
        .Bind(r.LeftHeaderText, "Left/Header")
        .Bind(r.LeftBodyText, "Left/Scroll/Viewport/Content/Body")
        .Bind(r.LeftContent, "Left/Scroll/Viewport/Content")
        .Bind(r.LeftScroll, "Left/Scroll")
        .Bind(r.RightHeaderText, "Right/Header")
        .Bind(r.RightBodyText, "Right/Scroll/Viewport/Content/Body")
        .Bind(r.RightContent, "Right/Scroll/Viewport/Content")
        .Bind(r.RightScroll, "Right/Scroll")
        .Bind(r.ReplaceButton, "BtnReplace")
        .Bind(r.CloseButton, "BtnClose");
}

} // namespace Qavo::UiPrefabHierarchyBind

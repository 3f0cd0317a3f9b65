/*
 * Connects the inventory panel, its item cells and its three popups to their holders through
 * chains of child names. Names containing a slash step down through nested children, so moving an
 * element in a template breaks its path even when its own name stays the same. The functions
 * differ mainly in where the lookup starts: at the root, at the object BoxOrRoot returns, or at
 * the one UnderOrHere picks.
 */
#include "UI/Refs/InventoryRefs.h"

#include "UI/UiPrefabHierarchyBind.h"

namespace Qavo::UiPrefabHierarchyBind {

void TryCompleteInventoryPanelRefs(SceneObject& root, InventoryPanelRefs& r) {
    Binder(root)
        .BindTabs(r.TabButtons)
        .Bind(r.ScrollRect, "ScrollArea")
        .Bind(r.ItemGrid, "ScrollArea/Viewport/Grid")
        .Bind(r.DescText, "DescBg/Desc")
        .Bind(r.CapacityText, "Capacity")
        .Bind(r.SellButton, "Sell")
        .Bind(r.DiscardButton, "Discard");
}

void TryCompleteInventoryItemCellRefs(SceneObject& root, InventoryItemCellRefs& r) {
    // The background and button are bound without a name because they belong to the cell object
    // itself, not to a child.
    Binder(root).BindOwn(r.Bg).BindOwn(r.CellButton).Bind(r.NameText, "Name").Bind(r.CountText, "Count");
}

void TryCompleteInventorySellPopupRefs(SceneObject& root, InventorySellPopupRefs& r) {
    Binder(BoxOrRoot(root))
        .Bind(r.TitleText, "Title")
        .Bind(r.HintText, "Hint")
        .Bind(r.CountInput, "Input")
        .Bind(r.ConfirmButton, "Confirm")
        .Bind(r.CancelButton, "Cancel");
}

void TryCompleteInventoryExpandPopupRefs(SceneObject& root, InventoryExpandPopupRefs& r) {
    // The step buttons use short child names: M10 and M1 go to the minus handles, P1 and P10 to
    // the plus handles.
    Binder(BoxOrRoot(root))
        .Bind(r.TitleText, "Title")
        .Bind(r.HintText, "Hint")
        .Bind(r.AmountText, "Amount")
        .Bind(r.Minus10Button, "M10")
        .Bind(r.Minus1Button, "M1")
        .Bind(r.Plus1Button, "P1")
        .Bind(r.Plus10Button, "P10")
        .Bind(r.ConfirmButton, "Confirm")
        .Bind(r.CancelButton, "Cancel");
}

void TryCompleteBatchSellPopupRefs(SceneObject& root, BatchSellPopupRefs& r) {
    Binder(root)
        .UnderOrHere("Panel")
        .Bind(r.BtnCommon, "BtnCommon")
        .Bind(r.BtnSpiritual, "BtnSpiritual")
        .Bind(r.BtnTreasure, "BtnTreasure")
        .Bind(r.BtnImmortal, "BtnImmortal")
        .Bind(r.BtnDivine, "BtnDivine")
        .Bind(r.BtnCancel, "BtnCancel");
}

} // namespace Qavo::UiPrefabHierarchyBind

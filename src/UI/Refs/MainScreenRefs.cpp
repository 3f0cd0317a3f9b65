/*
 * Resolves the child names of the exchange popup and its plus button, the victory popup, the cave
 * panel and the auto-sell panel into their holders. Each function is a single chain on one Binder,
 * and the paths in it are relative to the object that the chain starts from or moves to. Numbered
 * rows in the cave panel are bound as lists, the rest as single handles.
 */
#include "UI/Refs/MainScreenRefs.h"

#include "UI/UiPrefabHierarchyBind.h"

namespace Qavo::UiPrefabHierarchyBind {

// The input and its three buttons sit together under AmountRow, and the input is taken from the
// child InputBg, so that object has to carry the InputField.
void TryCompleteLingBiExchangePopupRefs(SceneObject& root, LingBiExchangePopupRefs& r) {
    Binder(root)
        .Under("Panel")
        .Bind(r.TitleText, "Title")
        .Bind(r.RateText, "Rate")
        .Bind(r.SummaryText, "Summary")
        .Bind(r.AmountInput, "AmountRow/InputBg")
        .Bind(r.MinusButton, "AmountRow/Minus")
        .Bind(r.PlusButton, "AmountRow/Plus")
        .Bind(r.MaxButton, "AmountRow/Max")
        .Bind(r.CancelButton, "Cancel")
        .Bind(r.OkButton, "Ok");
}

void TryCompleteLingBiExchangePlusButtonRefs(SceneObject& root, LingBiExchangePlusButtonRefs& r) {
    Binder(root).BindOwn(r.Bg).BindOwn(r.Button).Bind(r.LabelText, "L");
}

void TryCompleteVictoryPopupRefs(SceneObject& root, VictoryPopupRefs& r) {
    Binder(root)
        .Bind(r.TitleText, "Title")
        .Bind(r.LingBiLine, "LingBiLine")
        .Bind(r.XiuWeiLine, "XiuWeiLine")
        .Bind(r.XianYuanLine, "XianYuanLine")
        .Bind(r.EquipLine, "EquipLine")
        .Bind(r.CountdownText, "Countdown");
}

// All three BindRows calls use the same prefix and the same count of 5, so entry i of the name,
// cost and button lists belongs to the same row. Change the count in all three together, or the
// lists stop lining up.
void TryCompleteCavePanelRefs(SceneObject& root, CavePanelRefs& r) {
    Binder(root)
        .Bind(r.TextCaveStats, "CaveStats")
        .Bind(r.TextArrayStats, "ArrayStats")
        .Bind(r.TextRightCult, "RightCult")
        .Bind(r.TextLingQiCaption, "LingQiCap")
        .Bind(r.LingQiFill, "LingQiBarBg/Fill")
        .Bind(r.TextLingQiNums, "LingQiNums")
        .Bind(r.TextDetailCave, "DetailCave")
        .Bind(r.TextDetailArray, "DetailArray")
        .Bind(r.BtnUpgradeCave, "BtnUpgradeCave")
        .Bind(r.BtnUpgradeArray, "BtnUpgradeArray")
        .BindRows(r.SpiritRootNameTexts, 5, "BtnRoot_", "LineName")
        .BindRows(r.SpiritRootCostTexts, 5, "BtnRoot_", "LineCost")
        .BindRows(r.BtnSpiritRoots, 5, "BtnRoot_");
}

// Holds six toggles against the five quality buttons of the batch sell popup; the extra one is
// ToggleLegendary.
void TryCompleteAutoSellEquipmentPanelRefs(SceneObject& root, AutoSellEquipmentPanelRefs& r) {
    Binder(root)
        .UnderOrHere("Panel")
        .Bind(r.ToggleCommon, "ToggleCommon")
        .Bind(r.ToggleSpiritual, "ToggleSpiritual")
        .Bind(r.ToggleTreasure, "ToggleTreasure")
        .Bind(r.ToggleImmortal, "ToggleImmortal")
        .Bind(r.ToggleDivine, "ToggleDivine")
        .Bind(r.ToggleLegendary, "ToggleLegendary")
        .Bind(r.CloseButton, "BtnClose");
}

} // namespace Qavo::UiPrefabHierarchyBind

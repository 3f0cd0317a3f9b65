/*
 * Declares handle holders for the inventory panel, its cells and its sell, expand and batch sell
 * popups, plus the functions that complete them. The holders contain no logic; a screen reads the
 * handles after the matching function has run.
 */
#pragma once

#include "UI/Refs/RefKinds.h"

namespace Qavo {

struct InventoryPanelRefs final : Component {
    // A list instead of one named field per tab; it starts out empty, so check its size before
    // indexing.
    std::vector<Handle<Button>> TabButtons;
    Handle<ScrollView> ScrollRect;
    Handle<SceneObject> ItemGrid;
    Handle<Text> DescText;
    Handle<Text> CapacityText;
    Handle<Button> SellButton;
    Handle<Button> DiscardButton;
};

struct InventoryItemCellRefs final : Component {
    Handle<Image> Bg;
    Handle<Button> CellButton;
    Handle<Text> NameText;
    Handle<Text> CountText;
};

struct InventorySellPopupRefs final : Component {
    Handle<Text> TitleText;
    Handle<Text> HintText;
    Handle<InputField> CountInput;
    Handle<Button> ConfirmButton;
    Handle<Button> CancelButton;
};

// The amount is shown in a Text and changed by four step buttons, whereas the sell popup above
// takes its count from an input field.
struct InventoryExpandPopupRefs final : Component {
    Handle<Text> TitleText;
    Handle<Text> HintText;
    Handle<Text> AmountText;
    Handle<Button> Minus10Button;
    Handle<Button> Minus1Button;
    Handle<Button> Plus1Button;
    Handle<Button> Plus10Button;
    Handle<Button> ConfirmButton;
    Handle<Button> CancelButton;
};

// There is one button per quality name plus cancel and no confirm handle, so a quality button is
// the only place to start a sale from.
struct BatchSellPopupRefs final : Component {
    Handle<Button> BtnCommon;
    Handle<Button> BtnSpiritual;
    Handle<Button> BtnTreasure;
    Handle<Button> BtnImmortal;
    Handle<Button> BtnDivine;
    Handle<Button> BtnCancel;
};

namespace UiPrefabHierarchyBind {

void TryCompleteInventoryPanelRefs(SceneObject& root, InventoryPanelRefs& r);
void TryCompleteInventoryItemCellRefs(SceneObject& root, InventoryItemCellRefs& r);
void TryCompleteInventorySellPopupRefs(SceneObject& root, InventorySellPopupRefs& r);
void TryCompleteInventoryExpandPopupRefs(SceneObject& root, InventoryExpandPopupRefs& r);
void TryCompleteBatchSellPopupRefs(SceneObject& root, BatchSellPopupRefs& r);

} // namespace UiPrefabHierarchyBind
} // namespace Qavo

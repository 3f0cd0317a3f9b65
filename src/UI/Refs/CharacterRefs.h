/*
 * Declares the holders through which code reaches the parts of the character templates, and the
 * functions that fill them. A holder is a component with handles and no logic; it is filled from
 * the template's root before its fields are of use.
 */
#pragma once

#include "UI/Refs/RefKinds.h"

namespace Qavo {

struct AttributeAllocatePanelRefs final : Component {
    Handle<Text> TitleText;
    Handle<Text> AvailablePointsText;
    Handle<Button> CloseButton;
    Handle<Button> ResetPointsButton;
    // The hint and both confirm buttons are bound by paths that run through this layer.
    Handle<SceneObject> ConfirmResetLayer;
    Handle<Text> ConfirmHintText;
    Handle<Button> ConfirmResetOkButton;
    Handle<Button> ConfirmResetCancelButton;
    // This list and the two below run in parallel: position 2 in each belongs to the same row.
    std::vector<Handle<Text>> AttrValueTexts;
    std::vector<Handle<Button>> AttrAdd1Buttons;
    std::vector<Handle<Button>> AttrAdd10Buttons;
};

struct FullAttrMorePanelRefs final : Component {
    Handle<Text> TitleText;
    Handle<Button> CloseButton;
    Handle<ScrollView> ScrollRect;
    // Lies inside the scroll view, below its viewport.
    Handle<SceneObject> Content;
};

struct CompanionReplacePopupRefs final : Component {
    Handle<Text> TitleText;
    Handle<SceneObject> CellParent;
    Handle<Button> CloseButton;
};

struct CompanionPickCellRefs final : Component {
    // Shares the cell's own object with CellButton.
    Handle<Image> Bg;
    Handle<Button> CellButton;
    Handle<Text> NameText;
};

namespace UiPrefabHierarchyBind {

void TryCompleteAttributeAllocatePanelRefs(SceneObject& root, AttributeAllocatePanelRefs& r);
void TryCompleteFullAttrMorePanelRefs(SceneObject& root, FullAttrMorePanelRefs& r);
void TryCompleteCompanionReplacePopupRefs(SceneObject& root, CompanionReplacePopupRefs& r);
void TryCompleteCompanionPickCellRefs(SceneObject& root, CompanionPickCellRefs& r);

} // namespace UiPrefabHierarchyBind
} // namespace Qavo

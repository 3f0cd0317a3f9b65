/*
 * Declares handle holders for the refine panel, a single affix row and the confirm popup, with
 * their completion functions. The panel's holder points to the row holders, so row elements are
 * reached in two steps through AffixRows.
 */
#pragma once

#include "UI/Refs/RefKinds.h"

namespace Qavo {

struct EquipmentRefineAffixRowRefs final : Component {
    Handle<Image> Background;
    Handle<Toggle> LockToggle;
    Handle<Text> AffixNameText;
    Handle<Text> AffixValueText;
};

struct EquipmentRefinePanelRefs final : Component {
    Handle<Text> TitleText;
    Handle<Text> SubtitleText;
    Handle<Text> CountText;
    Handle<Text> HintText;
    Handle<Text> StoneBalanceText;
    Handle<Text> CostText;
    Handle<Text> WarningText;
    Handle<SceneObject> AffixListRoot;
    // Slot i matches the child AffixRow followed by i, and completion makes room for eight. A slot
    // can be empty when the template has fewer rows, so test it before use.
    std::vector<Handle<EquipmentRefineAffixRowRefs>> AffixRows;
    Handle<Button> ReforgeButton;
    Handle<Text> ReforgeButtonLabel;
    Handle<Button> RefineButton;
    Handle<Text> RefineButtonLabel;
    Handle<Button> CloseButton;
};

struct EquipmentRefineConfirmPopupRefs final : Component {
    Handle<Text> TitleText;
    Handle<Text> DescText;
    Handle<Button> ConfirmButton;
    Handle<Button> CancelButton;
};

namespace UiPrefabHierarchyBind {

void TryCompleteEquipmentRefineAffixRowRefs(SceneObject& root, EquipmentRefineAffixRowRefs& r);
void TryCompleteEquipmentRefinePanelRefs(SceneObject& root, EquipmentRefinePanelRefs& r);
void TryCompleteEquipmentRefineConfirmPopupRefs(SceneObject& root, EquipmentRefineConfirmPopupRefs& r);

} // namespace UiPrefabHierarchyBind
} // namespace Qavo

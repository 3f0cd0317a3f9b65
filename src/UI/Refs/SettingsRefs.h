/*
 * Declares handle holders for the settings panel and for the import popup of save transfer with
 * its success and failure results, plus their completion functions. Elements may be absent from a
 * template, and SettingsPanelUI tests several of these handles before using them.
 */
#pragma once

#include "UI/Refs/RefKinds.h"

namespace Qavo {

struct SettingsPanelRefs final : Component {
    Handle<Button> DimmerButton;
    Handle<Text> TitleText;
    Handle<Text> BgmLabelText;
    // The minus and plus buttons below act on this slider, so without it they get no click
    // handler.
    Handle<Slider> BgmSlider;
    Handle<Button> BgmVolMinusButton;
    Handle<Button> BgmVolPlusButton;
    Handle<Text> BgmVolumeValueText;
    Handle<Toggle> BgmMuteToggle;
    Handle<Text> MuteLabelText;
    Handle<InputField> RedeemCodeInput;
    // SettingsPanelUI logs an error when this handle is empty but still opens the panel.
    Handle<Button> RedeemButton;
    Handle<Button> ExportSaveCodeButton;
    Handle<Button> ImportSaveCodeButton;
    Handle<Button> CloseButton;
};

struct SaveTransferImportPopupRefs final : Component {
    Handle<Button> DimmerButton;
    Handle<InputField> CodeInput;
    Handle<Text> InfoText;
    Handle<Button> PasteButton;
    Handle<Button> PreviewButton;
    Handle<Button> ConfirmButton;
    Handle<Button> CancelButton;
};

// Success offers a restart button and no close button, while the failure popup below has a close
// button instead.
struct SaveTransferImportSuccessPopupRefs final : Component {
    Handle<Button> DimmerButton;
    Handle<Text> TitleText;
    Handle<Text> BodyText;
    Handle<Button> RestartButton;
};

struct SaveTransferImportFailPopupRefs final : Component {
    Handle<Button> DimmerButton;
    Handle<Text> TitleText;
    Handle<Text> BodyText;
    Handle<Button> CloseButton;
};

namespace UiPrefabHierarchyBind {

void TryCompleteSettingsPanelRefs(SceneObject& root, SettingsPanelRefs& r);
void TryCompleteSaveTransferImportPopupRefs(SceneObject& root, SaveTransferImportPopupRefs& r);
void TryCompleteSaveTransferImportSuccessPopupRefs(SceneObject& root, SaveTransferImportSuccessPopupRefs& r);
void TryCompleteSaveTransferImportFailPopupRefs(SceneObject& root, SaveTransferImportFailPopupRefs& r);

} // namespace UiPrefabHierarchyBind
} // namespace Qavo

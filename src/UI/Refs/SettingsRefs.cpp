/*
 * Binds the settings panel and the three save transfer popups to their holders. In all four the
 * dimmer is a direct child of the root and the other main elements lie below Panel, which is why
 * each function uses two Binders. Where templates may name or place an element differently, Search
 * receives a list of accepted paths instead of a single one.
 */
#include "UI/Refs/SettingsRefs.h"

#include "UI/UiPrefabHierarchyBind.h"

namespace Qavo::UiPrefabHierarchyBind {

void TryCompleteSettingsPanelRefs(SceneObject& root, SettingsPanelRefs& r) {
    Binder(root).Bind(r.DimmerButton, "Dimmer");
    // BgmSlider is listed twice to cover a template that keeps it inside BgmVolumeRow and one that
    // puts it directly under the panel.
    Binder(root)
        .Under("Panel")
        .Bind(r.TitleText, "Title")
        .Bind(r.BgmLabelText, "BgmLabel")
        .Bind(r.BgmSlider, "BgmVolumeRow/BgmSlider")
        .Bind(r.BgmSlider, "BgmSlider")
        .Bind(r.BgmVolMinusButton, "BgmVolumeRow/Minus")
        .Bind(r.BgmVolPlusButton, "BgmVolumeRow/Plus")
        .Bind(r.BgmVolumeValueText, "BgmVolumeValue")
        .Bind(r.BgmMuteToggle, "MuteRow/BgmMuteToggle")
        .Bind(r.MuteLabelText, "MuteRow/MuteLabel")
        .Bind(r.CloseButton, "Close");
    // The loop below dereferences the result of this lookup, so a root without Panel has to leave
    // here.
    if (!root.Find("Panel"))
        return;
    // Goes through the panel first and the root second, so the redeem and transfer controls may
    // sit in either. Each has its row path listed first, followed by bare names, such as
    // RedeemRow/RedeemButton, then RedeemButton, then RedeemBtn.
    for (SceneObject* const parent : {root.Find("Panel"), &root})
        Binder(*parent)
            .Search(r.RedeemCodeInput, {"RedeemRow/RedeemInput", "RedeemInput", "RedeemCodeInput"})
            .Search(r.RedeemButton, {"RedeemRow/RedeemButton", "RedeemButton", "RedeemBtn"})
            .Search(r.ExportSaveCodeButton, {"TransferRow/ExportSaveCodeButton", "ExportSaveCodeButton"})
            .Search(r.ImportSaveCodeButton, {"TransferRow/ImportSaveCodeButton", "ImportSaveCodeButton"});
}

void TryCompleteSaveTransferImportPopupRefs(SceneObject& root, SaveTransferImportPopupRefs& r) {
    Binder(root).Bind(r.DimmerButton, "Dimmer");
    Binder(root)
        .Under("Panel")
        .Search(r.CodeInput, {"CodeInput", "TransferCodeInput"})
        .Bind(r.InfoText, "InfoText")
        .Search(r.PasteButton, {"PasteBtn", "PasteButton"})
        .Search(r.PreviewButton, {"PreviewBtn", "PreviewButton"})
        .Search(r.ConfirmButton, {"ConfirmBtn", "ConfirmButton"})
        .Search(r.CancelButton, {"CancelBtn", "CancelButton"});
}

void TryCompleteSaveTransferImportSuccessPopupRefs(SceneObject& root, SaveTransferImportSuccessPopupRefs& r) {
    Binder(root).Bind(r.DimmerButton, "Dimmer");
    // The restart button also answers to the child name QuitBtn, so all three names lead to the
    // same handle.
    Binder(root)
        .Under("Panel")
        .Bind(r.TitleText, "Title")
        .Bind(r.BodyText, "Body")
        .Search(r.RestartButton, {"RestartBtn", "RestartButton", "QuitBtn"});
}

void TryCompleteSaveTransferImportFailPopupRefs(SceneObject& root, SaveTransferImportFailPopupRefs& r) {
    Binder(root).Bind(r.DimmerButton, "Dimmer");
    Binder(root)
        .Under("Panel")
        .Bind(r.TitleText, "Title")
        .Bind(r.BodyText, "Body")
        .Search(r.CloseButton, {"CloseBtn", "CloseButton"});
}

} // namespace Qavo::UiPrefabHierarchyBind

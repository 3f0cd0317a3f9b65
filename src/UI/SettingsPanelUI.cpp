/*
 * Opens the settings panel and wires its controls to the music manager, the redeem codes and the
 * save transfer. Open finds a canvas, creates the panel from its template, and then attaches the
 * handlers. Volume and mute changes go to the music manager at once and are followed by a save
 * request, which is made again when the panel closes. Redeeming and exporting both report their
 * outcome to the player through the same toast.
 */
#include "UI/SettingsPanelUI.h"

#include "Engine/Application.h"
#include "Engine/Format.h"
#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Engine/Scene.h"
#include "Engine/Strings.h"
#include "Flow/GlobalBgmManager.h"
#include "Flow/RedeemCodeManager.h"
#include "Save/SaveManager.h"
#include "Save/SaveTransferCode.h"
#include "UI/FloatTip.h"
#include "UI/Palette.h"
#include "UI/Refs/SettingsRefs.h"
#include "UI/UiTemplate.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo::SettingsPanelUI {
namespace {

// Shared by redeem and export messages, since both go through ShowRedeemToast, whatever the name
// suggests.
constexpr FloatTipStyle Toast{
    .Name = "RedeemToast", .Rect = Anchors(0.05f, 0.5f, 0.95f, 0.65f), .Seconds = 2.5f, .FadeFrom = 0.5f};

// Copies the current music state into the controls and then listens for changes. The slider
// handler captures refs by reference, so the holder has to outlive the connection; refs is also
// passed to Connect as its first argument.
void WireMusic(SettingsPanelRefs& refs) {
    const GlobalBgmManager& music = GlobalBgmManager::Get();
    RefreshVolumeLabel(refs, music.VolumeLinear());
    if (Slider* const slider = refs.BgmSlider) {
        // The value is set silently and before the handler is connected, so merely opening the
        // panel neither writes the volume back nor requests a save.
        slider->SetValueWithoutNotify(music.VolumeLinear());
        slider->OnValueChanged.Connect(refs, [&refs](float volume) {
            GlobalBgmManager::Get().SetVolumeLinear(volume);
            RefreshVolumeLabel(refs, volume);
            TryPersistAudio();
        });
        // The buttons move the slider instead of calling the music manager, so the change handler
        // above remains the one place that applies the volume, updates the label and saves.
        SetOnClick(refs.BgmVolMinusButton, *slider, [slider] { slider->SetValue(slider->Value() - VolumeStep); });
        SetOnClick(refs.BgmVolPlusButton, *slider, [slider] { slider->SetValue(slider->Value() + VolumeStep); });
    }
    if (Toggle* const mute = refs.BgmMuteToggle) {
        mute->SetOnWithoutNotify(music.IsMuted());
        mute->OnValueChanged.Connect(refs, [](bool muted) {
            GlobalBgmManager::Get().SetMuted(muted);
            TryPersistAudio();
        });
    }
}

// An empty list of lines means failure, and the result's message is then shown, or a general text
// if it is blank. A missing input field is treated as an empty code. The field is cleared only
// after success, so a mistyped code stays there to be corrected.
void Redeem(SceneObject& panel, InputField* input) {
    const auto [result, lines] = RedeemCodeManager::Get().TryRedeem(input ? input->GetText() : "");
    if (lines.empty()) {
        Log::Warning("[兑换码] 失败: " + result.Message);
        ShowRedeemToast(panel, result.Message.empty() ? "兑换失败" : result.Message);
        return;
    }
    if (input)
        input->SetText("");
    ShowRedeemToast(panel, "兑换成功！" + Join(lines, "，"));
}

// Below 1024 the count is printed whole, so 1023 gives 1023B; from there it is divided with one
// decimal, so 1536 gives 1.5KB. The cast avoids integer division, which would drop the fraction.
std::string DescribeSize(std::size_t bytes) {
    constexpr std::size_t Kilobyte = 1024;
    return bytes < Kilobyte ? fmt::format("{}B", bytes) : Fixed(static_cast<double>(bytes) / Kilobyte, 1) + "KB";
}

/// Throws rather than leave the player believing in a code that will not arrive.
std::string CopyCodeToClipboard() {
    std::string code = SaveTransferCode::Export(SaveManager::Get().BuildCurrentSaveData());
    // Checked before the clipboard is touched, so a code that is too long to import leaves the
    // player's clipboard as it was. A code of exactly the maximum length still passes.
    if (code.size() > SaveTransferCode::MaxCodeLength)
        throw std::runtime_error("迁移码过长，无法导入");
    if (!App().Outside().SystemClipboard.Write(code))
        throw std::runtime_error("无法写入剪贴板");
    return code;
}

} // namespace

// Returns the root of the new panel, or null when no canvas or template is available. The old
// panel is destroyed first, so it is gone even if opening the new one then fails.
SceneObject* Open(const SceneObject* anchor, SceneObject* replaceExisting, std::function<void()> onClosed) {
    Destroy(replaceExisting);
    // The canvas above the anchor is preferred; without an anchor, or when none lies above it, any
    // canvas in the current scene will do.
    const Canvas* canvas = anchor ? anchor->GetInParents<Canvas>() : nullptr;
    if (!canvas)
        canvas = Scene::Current().FindComponent<Canvas>();
    if (!canvas) {
        Log::Error("[SettingsPanelUI] 未找到 Canvas。");
        return nullptr;
    }
    const auto panel =
        OpenTemplate(UiPrefabPaths::SettingsPanel, canvas->Owner(), UiPrefabHierarchyBind::TryCompleteSettingsPanelRefs,
                     "[SettingsPanelUI] 缺少预制体。");
    if (!panel)
        return nullptr;

    // The dimmer and the close button do the same thing: request a save, close the panel, then
    // notify the caller. Each handler holds its own copy of onClosed, which may be empty, and
    // calling an empty std::function would throw.
    for (Button* const button : {panel->DimmerButton, panel->CloseButton})
        SetOnClick(button, *panel, [panel, onClosed] {
            TryPersistAudio();
            panel.Close();
            if (onClosed)
                onClosed();
        });
    WireMusic(*panel);
    if (!panel->RedeemButton)
        Log::Error("[兑换码] RedeemButton 未绑定！请检查预制体中是否有名为 RedeemButton 的子物体且挂了 Button 组件。");
    SetOnClick(panel->RedeemButton, *panel, [panel] { Redeem(*panel.Root, panel->RedeemCodeInput); });
    SetOnClick(panel->ExportSaveCodeButton, *panel, [panel] { HandleExportSaveCode(*panel.Root); });
    SetOnClick(panel->ImportSaveCodeButton, *panel, [panel] { OpenImportSaveCodePopup(*panel.Root); });
    return panel.Root;
}

// Rounds to a whole percentage and clamps it, so 0.42 shows 42% and a value of 1.2 still shows
// 100%.
void RefreshVolumeLabel(const SettingsPanelRefs& refs, float linear) {
    SetText(refs.BgmVolumeValueText, fmt::format("{}%", std::clamp(RoundToInt(linear * 100), 0, 100)));
}

// Does nothing until a save exists, so changing the volume before then does not create one.
void TryPersistAudio() {
    if (SaveManager::Get().HasSave())
        SaveManager::Get().SaveAsync();
}

// Exceptions from the copy step end here: the player sees their text in a toast and the log keeps
// it too. The success toast adds the code's fingerprint and size, so the player can recognise what
// was copied.
void HandleExportSaveCode(SceneObject& toastParent) {
    if (!SaveManager::Get().HasSave()) {
        ShowRedeemToast(toastParent, "尚未创建存档，无法导出");
        return;
    }
    try {
        const std::string code = CopyCodeToClipboard();
        ShowRedeemToast(toastParent, fmt::format("迁移码已复制到剪贴板\n{}（{}），请尽快粘贴保存",
                                                 SaveTransferCode::FingerprintOf(code), DescribeSize(code.size())));
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[SettingsPanelUI] 导出迁移码失败: {}", error.what()));
        ShowRedeemToast(toastParent, fmt::format("导出失败：{}", error.what()));
    }
}

void ShowRedeemToast(SceneObject& parent, std::string_view message) {
    // Rich text is switched off so that markup characters inside a message, such as an exception's
    // text, appear literally.
    ShowFloatTip(parent, message, Palette::BrightGreen, Toast).SetRichText(false);
}

} // namespace Qavo::SettingsPanelUI

/*
 * Tells the player how the import of a transfer code ended. Success and failure each fill a prefab
 * popup, and each has a fallback for when the prefab is missing or lacks a needed reference:
 * success builds a dialog in code, failure shows a toast. Both forms of the success dialog take
 * their text from BuildImportSuccessBody, and their buttons quit the game, while the failure popup
 * merely closes.
 */
#include "Engine/Application.h"
#include "Engine/Log.h"
#include "UI/Refs/SettingsRefs.h"
#include "UI/SettingsPanelUI.h"
#include "UI/UiBuild.h"
#include "UI/UiTemplate.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Qavo::SettingsPanelUI {
namespace {

constexpr std::size_t MaxListedDrops = 20;
constexpr float MaxPanelHeight = 1800;

// A title already written in the prefab wins; the given text only fills an empty one. The title is
// optional, so null is accepted.
void SetTitleIfEmpty(Text* title, std::string_view text) {
    if (title && title->GetText().empty())
        title->SetText(text);
}

/// Makes the panel around the body tall enough for the text, as far as the screen allows.
void SetBody(Text& body, std::string_view text) {
    // Text and wrapping come before the measuring below, because the preferred height depends on
    // both.
    body.SetPlainText(text).SetWraps(true);
    SceneObject& panel = *body.Owner().Parent();
    const float lacking = std::ceil(body.PreferredHeight()) - body.Owner().Size().Y;
    // A body stretched between anchors gains only this share of what the panel gains. With anchors
    // at 0.2 and 0.8 the share is 0.6, so a body lacking 60 needs a panel 100 taller. A body with
    // a fixed height has a share of 0; the test below then leaves the panel alone and avoids a
    // division by zero.
    const float shareOfGrowth = body.Owner().Rect().AnchorMax.Y - body.Owner().Rect().AnchorMin.Y;
    if (lacking > 0 && shareOfGrowth > 0) {
        const float growth = std::min(lacking / shareOfGrowth, MaxPanelHeight - panel.Size().Y);
        panel.SetSizeDelta(panel.Rect().SizeDelta + Vec2{0, growth});
    }
}

} // namespace

void ShowImportSuccessPopup(SceneObject& canvas, std::span<const std::string> dropped) {
    const auto popup =
        OpenTemplate(UiPrefabPaths::SaveTransferImportSuccessPopup, canvas,
                     UiPrefabHierarchyBind::TryCompleteSaveTransferImportSuccessPopupRefs,
                     "[SettingsPanelUI] 缺少预制体 Resources/UI/Prefabs/SaveTransferImportSuccessPopup。");
    if (!popup)
        return ShowImportSuccessDialogLegacy(canvas, dropped);
    // Only the body and the restart button are required. Without the button the player would have
    // no way on, so the dialog built in code takes over.
    if (!popup->BodyText || !popup->RestartButton) {
        popup.Reject("[SettingsPanelUI] SaveTransferImportSuccessPopup 引用不完整（需 Body、RestartButton）");
        return ShowImportSuccessDialogLegacy(canvas, dropped);
    }
    SetTitleIfEmpty(popup->TitleText, "导入成功");
    SetBody(*popup->BodyText, BuildImportSuccessBody(dropped));
    // The dimmer quits too, so a click beside the panel does not lead back into the game.
    for (Button* const button : {popup->RestartButton, popup->DimmerButton})
        SetOnClick(button, *popup, QuitForSaveTransferRestart);
}

void ShowImportSuccessDialogLegacy(SceneObject& canvas, std::span<const std::string> dropped) {
    SceneObject& root = canvas.CreateChild("ImportDoneDialog");
    UiBuild::Ground(root, "Dimmer", {.OfScreen = true}, {0, 0, 0, 0.82f});
    SceneObject& panel =
        UiBuild::Ground(root, "Panel", Anchors(0.5f, 0.5f, 0.5f, 0.5f), {0.12f, 0.1f, 0.14f, 0.98f}).Owner();
    panel.SetSizeDelta({680, 520});
    UiBuild::Label(panel, "Title", Anchors(0.05f, 0.86f, 0.95f, 0.97f), "导入成功", 28, {0.7f, 1, 0.7f}).SetBold(true);
    // This panel keeps its fixed size, unlike the template's, so overflow stays visible and a long
    // list runs past the box instead of being cut.
    UiBuild::Label(panel, "Body", Anchors(0.06f, 0.22f, 0.94f, 0.82f), "", 16, {0.88f, 0.8f, 0.62f})
        .SetAlign(TextAlign::TopLeft)
        .SetOverflow(TextOverflow::Visible)
        .SetWraps(true)
        .SetPlainText(BuildImportSuccessBody(dropped));
    constexpr Color QuitGround{0.52f, 0.24f, 0.18f};
    Button& quit = UiBuild::TextButton(panel, "QuitBtn", Anchors(0.25f, 0.07f, 0.75f, 0.18f), "重启游戏",
                                       {.Ground = QuitGround, .FontSize = 22, .LabelColor = {0.95f, 0.88f, 0.65f}});
    quit.SetDisabledTint({QuitGround.R * 0.45f, QuitGround.G * 0.45f, QuitGround.B * 0.45f, 0.6f});
    quit.Owner().Find<Text>("Label")->SetBold(true);
    SetOnClick(&quit, root, QuitForSaveTransferRestart);
}

std::string BuildImportSuccessBody(std::span<const std::string> dropped) {
    std::string body = "存档已写入，请重启游戏以加载新存档。\n\n";
    if (dropped.empty())
        return body + "所有数据均已完整还原。\n";
    body += fmt::format("导入过程中有 {} 处数据在当前版本已失效，已自动丢弃：\n", dropped.size());
    // The smaller of the two counts keeps first() within the span. With 25 entries, 20 are listed
    // and the line after them reports the other 5.
    for (const std::string& line : dropped.first(std::min(dropped.size(), MaxListedDrops)))
        body += fmt::format("• {}\n", line);
    if (dropped.size() > MaxListedDrops)
        body += fmt::format("…另外 {} 项已省略。\n", dropped.size() - MaxListedDrops);
    return body;
}

// Only asks the application to quit. Nothing here starts the game again, so the player has to do
// that.
void QuitForSaveTransferRestart() {
    App().RequestQuit();
}

void ShowImportFailPopup(SceneObject& canvas, std::string_view message) {
    if (message.empty())
        message = "未知错误";
    constexpr std::string_view Path = UiPrefabPaths::SaveTransferImportFailPopup;
    // No complaint is passed along, because a missing prefab is logged below as a warning: the
    // toast still delivers the message.
    const auto popup = OpenTemplate(Path, canvas, UiPrefabHierarchyBind::TryCompleteSaveTransferImportFailPopupRefs);
    if (!popup) {
        Log::Warning(fmt::format("[SettingsPanelUI] 缺少预制体 Resources/{}，已用飘字代替。{}", Path,
                                 MissingTemplateHint(Path)));
        return ShowRedeemToast(canvas, message);
    }
    if (!popup->BodyText || !popup->CloseButton) {
        popup.Reject("[SettingsPanelUI] SaveTransferImportFailPopup 引用不完整（需 Body、CloseButton）");
        return ShowRedeemToast(canvas, message);
    }
    SetTitleIfEmpty(popup->TitleText, "导入失败");
    SetBody(*popup->BodyText, message);
    for (Button* const button : {popup->CloseButton, popup->DimmerButton})
        SetOnClick(button, *popup, [popup] { popup.Close(); });
}

} // namespace Qavo::SettingsPanelUI

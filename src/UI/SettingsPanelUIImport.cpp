#include "Core/DataStructs.h"
#include "Engine/Application.h"
#include "Engine/Format.h"
#include "Engine/Log.h"
#include "Engine/Strings.h"
#include "Realm/RealmManager.h"
#include "Save/SaveManager.h"
#include "Save/SaveRestore.h"
#include "Save/SaveTransferCode.h"
#include "UI/Refs/SettingsRefs.h"
#include "UI/SettingsPanelUI.h"
#include "UI/UiTemplate.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo::SettingsPanelUI {
namespace {

using Dialog = Opened<SaveTransferImportPopupRefs>;

constexpr Color FieldEmptyColor{0.9f, 0.55f, 0.25f};
constexpr Color FailedColor{0.95f, 0.4f, 0.35f};
constexpr Color AllowedColor{0.6f, 0.95f, 0.55f};
constexpr Color RefusedColor{0.95f, 0.55f, 0.35f};

Clipboard& SystemClipboard() {
    return App().Outside().SystemClipboard;
}

std::string TextOr(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : text;
}

std::string Failure(const char* prefix, const std::string& error) {
    return prefix + TextOr(error, "未知错误");
}

/// The realm and the stage as the import will load them.
std::string DescribeGame(const SaveData& data) {
    const RealmPosition realm = SaveRestore::PlayerPositionOf(data);
    const auto items =
        std::ranges::count_if(data.InventorySlots, [](const auto& slot) { return !slot.ItemId.empty(); });
    const std::optional<std::string> time = data.SaveTime >= 1 ? LocalDateTime(data.SaveTime) : std::nullopt;
    return fmt::format("玩家：{}\n"
                       "境界：{}    关卡：第 {} 关\n"
                       "灵币：{}    仙缘：{}\n"
                       "纳戒物品：{} 件    伙伴：{} 位\n"
                       "导出时间：{}\n",
                       TextOr(SaveTransferCode::ForDisplay(data.PlayerName), NamelessPlayer),
                       TryDescribeRealm(realm.Major, realm.Minor), SaveRestore::StageIndexOf(data) + 1,
                       Grouped(data.LingBi), Grouped(data.XianYuan), items, data.Companions.size(),
                       time.value_or("未知"));
}

std::string DescribeSource(const TransferAccountCheck& check) {
    if (check.SrcOpenId.empty())
        return "未绑定（本地未登录存档）";
    return fmt::format("TapTap「{}」", SaveTransferCode::DescribeAccount(check.SrcOpenId, check.SrcNickname));
}

std::string DescribeVerdict(const TransferAccountCheck& check) {
    if (!check.AllowImport)
        return "⚠ 无法导入：" + TextOr(check.RejectReason, "账号不匹配");
    return check.SrcOpenId.empty() ? "✓ 可导入；确认后将覆盖当前存档" : "✓ 账号匹配，确认后将覆盖当前存档";
}

void SetInfo(const Dialog& dialog, std::string_view text, const Color& color) {
    dialog->InfoText->SetPlainText(text).SetColor(color);
}

void Preview(const Dialog& dialog, std::string_view code) {
    dialog->ConfirmButton->SetInteractable(false);
    if (IsBlank(code))
        return SetInfo(dialog, "请先粘贴迁移码", FieldEmptyColor);
    const auto [preview, error] = SaveTransferCode::TryPreview(code);
    if (!preview)
        return SetInfo(dialog, Failure("校验失败：", error), FailedColor);

    const TransferAccountCheck& check = preview->AccountCheck;
    SetInfo(dialog,
            fmt::format("{}来源账号：{}\n\n{}\n", DescribeGame(preview->Data), DescribeSource(check),
                        DescribeVerdict(check)),
            check.AllowImport ? AllowedColor : RefusedColor);
    dialog->ConfirmButton->SetInteractable(check.AllowImport);
}

void Preview(const Dialog& dialog) {
    Preview(dialog, dialog->CodeInput->GetText());
}

/// The field cuts a text past its limit, which would then be refused for the signature that the cut took away. The
/// blanks around a code may go so that it fits; a text that is too long even without them is refused as too long, and
/// the field stays empty. A paste may be megabytes long, so it is trimmed as a view.
void FillAndPreview(const Dialog& dialog, std::string_view pasted) {
    // A character takes at least one unit and at most three bytes a unit, so only a text of some length is counted.
    const auto fits = [](std::string_view text) {
        constexpr auto Limit = static_cast<std::size_t>(SaveTransferCode::MaxCodeLength);
        return text.size() <= Limit || (text.size() <= 3 * Limit && Utf16Length(text) <= Limit);
    };
    const auto fill = [&dialog](std::string_view code) {
        dialog->CodeInput->SetText(code);
        Preview(dialog, code);
    };
    if (fits(pasted))
        return fill(pasted);
    const std::string_view trimmed = TrimmedView(pasted);
    if (!fits(trimmed)) {
        dialog->CodeInput->SetText({});
        return Preview(dialog, trimmed);
    }
    // Trimmed, a stray byte reads as U+FFFD, as it does in the field.
    fill(MendUtf8(trimmed));
}

void Confirm(const Dialog& dialog, SceneObject& canvas) {
    if (!dialog->ConfirmButton->IsInteractable())
        return Preview(dialog);
    // The text may have been edited since the preview, so it is verified again.
    auto [imported, error] = SaveTransferCode::TryImport(dialog->CodeInput->GetText());
    if (!imported)
        return ShowImportFailPopup(canvas, Failure("导入失败：", error));
    SaveManager* const saves = SaveManager::Instance();
    if (!saves)
        return ShowImportFailPopup(canvas, "存档系统未就绪，无法导入");
    if (const Outcome written = saves->ImportSaveDataReplaceCurrentSlot(std::move(imported->Data)); !written)
        return ShowImportFailPopup(canvas, Failure("写盘失败：", written.Message));

    // Left on the clipboard, the code would offer to overwrite the progress made from now on.
    std::ignore = SystemClipboard().Write("");
    dialog.Close();
    ShowImportSuccessPopup(canvas, imported->Dropped);
}

void SetUp(const Dialog& dialog, SceneObject& canvas) {
    InputField& field = *dialog->CodeInput;
    field.SetMultiLine(true);
    // One more than the longest code, so that a longer text pasted into the field itself stays too long for a code,
    // and is refused as that, where the field's cut would leave a code without its signature.
    field.SetCharacterLimit(SaveTransferCode::MaxCodeLength + 1);
    if (const Text* const placeholder = field.Owner().Find<Text>("Placeholder");
        placeholder && placeholder->GetText().empty())
        field.SetPlaceholder("在此粘贴以 QAVO1. 开头的迁移码…");

    dialog->ConfirmButton->SetInteractable(false);
    SetOnClick(dialog->PasteButton, *dialog, [dialog] { FillAndPreview(dialog, SystemClipboard().Read()); });
    SetOnClick(dialog->PreviewButton, *dialog, [dialog] { Preview(dialog); });
    SetOnClick(dialog->ConfirmButton, *dialog, [dialog, &canvas] { Confirm(dialog, canvas); });
    for (Button* const button : {dialog->CancelButton, dialog->DimmerButton})
        SetOnClick(button, *dialog, [dialog] { dialog.Close(); });
}

} // namespace

void OpenImportSaveCodePopup(SceneObject& panelRoot) {
    const Canvas* const canvas = panelRoot.GetInParents<Canvas>();
    if (!canvas)
        return Log::Error("[SettingsPanelUI] 找不到 Canvas，无法打开迁移码导入弹窗");
    const Dialog dialog = OpenTemplate(UiPrefabPaths::SaveTransferImportPopup, canvas->Owner(),
                                       UiPrefabHierarchyBind::TryCompleteSaveTransferImportPopupRefs,
                                       "[SettingsPanelUI] 缺少预制体 Resources/UI/Prefabs/SaveTransferImportPopup。");
    if (!dialog)
        return ShowRedeemToast(panelRoot, "缺少迁移导入弹窗预制体，请用菜单生成后重试");
    if (!dialog->CodeInput || !dialog->InfoText || !dialog->PasteButton || !dialog->PreviewButton ||
        !dialog->ConfirmButton || !dialog->CancelButton) {
        dialog.Reject("[SettingsPanelUI] SaveTransferImportPopup 引用不完整"
                      "（需 CodeInput、InfoText、Paste、Preview、Confirm、Cancel）");
        return ShowRedeemToast(panelRoot, "迁移弹窗预制体引用不完整");
    }

    SetUp(dialog, canvas->Owner());
    if (const std::string copied = SystemClipboard().Read(); copied.starts_with(SaveTransferCode::HeaderV1))
        FillAndPreview(dialog, copied);
}

std::string TryDescribeRealm(int majorIndex, int minorLevel) {
    const RealmManager* const realms = RealmManager::Instance();
    const std::string name = realms ? realms->GetRealmName(majorIndex, minorLevel) : "";
    return name.empty() ? fmt::format("境界 {}-{}", majorIndex, minorLevel) : name;
}

} // namespace Qavo::SettingsPanelUI

/*
 * Runs the picker that opens from an equipment slot: the worn piece in a row at the top, the
 * ring's pieces for that slot in a grid below. A click on a cell leads to the comparison if
 * something is worn there and to the tooltip if not, and both offer the same equip action, which
 * changes the equipment and closes the picker. The texts and cells are made once per opening, so a
 * click checks that its entry still holds.
 */
#include "Engine/Log.h"
#include "Inventory/InventoryManager.h"
#include "UI/EquipmentComparePanel.h"
#include "UI/EquipmentPanelUI.h"
#include "UI/EquipmentText.h"
#include "UI/EquipmentTooltip.h"
#include "UI/EquipmentWidgets.h"
#include "UI/FixedGrid.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

constexpr FixedGrid::Defaults GridDefaults{.CellSize = {220, 88}, .UsableWidth = 584};
constexpr Color RequirementColor{0.55f, 0.62f, 0.72f};

/// With nothing worn and nothing to choose, the row of the worn piece has nothing to say, and its room goes to the
/// words for having nothing.
void LeaveOnlyTheHint(SceneObject& picker) {
    SceneObject* const row = picker.Find("Panel/RowGround");
    SetShown(row, false);
    SetShown(picker.Find("Panel/Prompt"), false);
    if (!row)
        return;
    // The row is hidden by now, but its rect still tells where its top edge was.
    const LayoutRect& rowRect = row->Rect();
    for (const char* const listPart : {"Panel/ListGround", "Panel/EmptyHint"}) {
        SceneObject* const part = picker.Find(listPart);
        // Offsets are measured from the anchors, so the row's top can be taken over only by a part
        // anchored at the same height.
        if (!part || part->Rect().AnchorMax.Y != rowRect.AnchorMax.Y)
            continue;
        LayoutRect rect = part->Rect();
        // Only the top edge moves. With the row's top at -100 and the list's at -260, the list
        // grows upward by 160 and its bottom stays where it was.
        rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().X, rowRect.OffsetMax().Y});
        part->SetRect(rect);
    }
}

} // namespace

void EquipmentPanelUI::ClosePopup() {
    _popup.Close();
}

void EquipmentPanelUI::ShowEquipPopup(EquipmentSlot slot, std::vector<Entry> entries) {
    ClosePopup();
    _popup = OpenTemplate(UiPrefabPaths::EquipmentPickerPanel, Owner(),
                          UiPrefabHierarchyBind::TryCompleteEquipmentPickerPanelRefs,
                          "[EquipmentPanelUI] 缺少 EquipmentPickerPanel。");
    if (!_popup)
        return;
    // The title and the close button are required. A missing ContentRoot is reported further down,
    // and only when there are entries to put in it.
    if (!_popup->TitleText || !_popup->CloseButton)
        return _popup.Reject(
            "[EquipmentPanelUI] EquipmentPickerPanelRefs 不完整（需 Title、Close）。请重新生成预制体或检查层级命名。");
    SetText(_popup->TitleText, fmt::format("选择{}", EquipmentText::GetSlotName(slot)));
    SetOnClick(_popup->CloseButton, *this, [this] { ClosePopup(); });

    const Piece worn = GetEquipped(slot);
    // Done before the parts are shown or hidden below, and only when both the row and the list
    // would be empty.
    if (!worn && entries.empty())
        LeaveOnlyTheHint(*_popup.Root);
    SetShown(_popup->CurrentRow, worn != nullptr);
    if (worn)
        ShowCurrentRow(worn);
    SetShown(_popup->ScrollRect, !entries.empty());
    SetShown(_popup->EmptyHintText, entries.empty());
    if (entries.empty())
        SetText(_popup->EmptyHintText, worn ? "纳戒中没有可更换的该类型装备" : "纳戒中没有该类型装备");
    else if (!_popup->ContentRoot)
        Log::Error("[EquipmentPanelUI] EquipmentPickerPanel 缺少 Scroll/Viewport/Content。");
    else
        PopulateEquipmentPickerCells(*_popup->ContentRoot, std::move(entries));
}

// Needs an open popup and a piece that is not null; ShowEquipPopup sees to both.
void EquipmentPanelUI::ShowCurrentRow(const Piece& worn) {
    if (_popup->CurrentRow)
        EquipmentWidgets::ShowEmblem(*_popup->CurrentRow, *worn);
    SetText(_popup->CurrentEquippedText,
            fmt::format("当前: {} +{}\n需求境界：{}", worn->Data.EquipmentName, worn->EnhanceLevel,
                        EquipmentText::RequiredRealm(*worn)),
            worn->Data.GetQualityColor());
    SetShown(_popup->DetailButton, true);
    // The handler shares ownership of the piece, so the details can still be shown if it has left
    // the slot meanwhile.
    SetOnClick(_popup->DetailButton, *this,
               [this, worn] { EquipmentTooltip::Show(Owner(), worn, nullptr, IsCompanionSelected()); });
    SetShown(_popup->UnequipButton, true);
    // Captures the slot and not the piece: what comes off is whatever is worn there at the time of
    // the click.
    SetOnClick(_popup->UnequipButton, *this, [this, slot = worn->Data.Slot] {
        UnequipSlot(slot);
        ClosePopup();
    });
}

void EquipmentPanelUI::PopulateEquipmentPickerCells(SceneObject& content, std::vector<Entry> entries) {
    const SceneObject* const cellTemplate =
        FindTemplate(UiPrefabPaths::EquipmentPickerCell, "[EquipmentPanelUI] 缺少 EquipmentPickerCell。");
    if (!cellTemplate)
        return;
    // Counted before the call below, which moves the entries into the filler; the order in which
    // arguments are evaluated is not fixed.
    const int count = static_cast<int>(entries.size());
    ShowPickerCells(
        content, *cellTemplate, GridDefaults, count,
        [this, entries = std::move(entries)](SceneObject& cell, int index) { FillCell(cell, entries[index]); });
}

void EquipmentPanelUI::FillCell(SceneObject& cell, const Entry& entry) {
    const auto& refs = BindRefs(cell, UiPrefabHierarchyBind::TryCompleteEquipmentPickerCellRefs);
    const EquipmentInstance& piece = *entry.Candidate;
    EquipmentWidgets::ShowEmblem(cell, piece);
    SetText(refs.NameText, piece.Data.EquipmentName, piece.Data.GetQualityColor());
    SetText(refs.QualityText, fmt::format("[{}]", QualityTable::Of(piece.Data.Quality).ShortName));
    SetText(refs.RealmText, "需求：" + EquipmentText::RequiredRealm(piece), RequirementColor);
    // The handler takes its own copy of the entry and so does not depend on the filler's list.
    SetOnClick(refs.CellButton, *this, [this, entry] { OnCellClick(entry); });
}

void EquipmentPanelUI::OnCellClick(const Entry& entry) {
    // The ring may have changed since the picker opened. If the entry came from index 3 and
    // another piece lies there now, the click does nothing.
    if (InventoryManager::Get().GetEquipmentInstance(entry.RingIndex) != entry.Candidate)
        return;
    // The tooltip and the comparison lie on the root canvas and can outlive this component.
    const auto equip = [self = Handle<EquipmentPanelUI>(this), entry] {
        // The tooltip is hidden even if this component is gone, since it lies elsewhere; the
        // handle is tested before anything of the component is used.
        EquipmentTooltip::Hide();
        if (!self)
            return;
        self->DoEquip(entry);
        self->ClosePopup();
    };
    // The comparison gets no close action, so its close button just returns to the picker.
    if (const Piece worn = GetEquipped(entry.Candidate->Data.Slot))
        EquipmentComparePanel::Show(Owner(), worn, entry.Candidate, equip, nullptr);
    else
        EquipmentTooltip::Show(Owner(), entry.Candidate, {{"穿戴装备", equip}, {"返回", EquipmentTooltip::Hide}},
                               IsCompanionSelected());
}

} // namespace Qavo

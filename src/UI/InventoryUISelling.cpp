/*
 * Gets rid of ring items: one stack by a chosen amount, a single unit by discarding, or equipment
 * in bulk up to a quality. The ring does the actual removal. Each path ends in ClearSelection,
 * which also redraws the grid, so the panel shows the result whether or not anything was sold.
 */
#include "Engine/Strings.h"
#include "Inventory/InventoryManager.h"
#include "UI/FloatTip.h"
#include "UI/InventoryUI.h"
#include "UI/ItemIcon.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo {

// Only a stack of two or more asks for an amount. With a stale selection, Sell finds no slot and
// merely clears it.
void InventoryUI::OnSell() {
    const ItemSlot* const slot = _selection.Find();
    if (slot && slot->Count > 1)
        ShowSellPopup(*slot);
    else
        Sell(_selection, 1);
}

void InventoryUI::ShowSellPopup(const ItemSlot& slot) {
    _sellPopup.Close();
    _sellPopup = OpenTemplate(UiPrefabPaths::InventorySellPopup, *_panel.Root,
                              UiPrefabHierarchyBind::TryCompleteInventorySellPopupRefs, MissingTemplate);
    if (!_sellPopup)
        return;
    if (!_sellPopup->CountInput || !_sellPopup->ConfirmButton)
        return _sellPopup.Reject("[InventoryUI] InventorySellPopupRefs 不完整。");

    const ItemData& item = *slot.Data;
    ShowItemIcon(_sellPopup.Root->FindDescendant<Image>("ItemIcon"), item);
    SetText(_sellPopup->TitleText, "出售 " + item.Name, item.GetQualityColor());
    SetText(_sellPopup->HintText, fmt::format("单价: {}灵币  持有: {}", item.SellPrice, slot.Count));
    _sellPopup->CountInput->SetIntegerOnly(true);
    _sellPopup->CountInput->SetText(std::to_string(slot.Count));
    SetOnClick(_sellPopup->CancelButton, *this, [this] { _sellPopup.Close(); });
    // Keeps copies of the selection and the count, so confirming concerns the stack that the popup
    // was opened for.
    SetOnClick(_sellPopup->ConfirmButton, *this, [this, sold = _selection, held = slot.Count] {
        // Text that isn't a number becomes 0 and is raised to 1; with 20 held, "500" becomes 20.
        // The input is read before Close, since it belongs to the popup.
        const int amount = std::clamp(ParseInt(_sellPopup->CountInput->GetText()).value_or(0), 1, held);
        _sellPopup.Close();
        Sell(sold, amount);
    });
}

// If the slot has changed or holds less than the amount by now, nothing is sold, not even the
// remainder.
void InventoryUI::Sell(const Selection& sold, int amount) {
    if (const ItemSlot* const slot = sold.Find(); slot && slot->Count >= amount)
        InventoryManager::Get().SellItem(sold.SlotIndex, amount);
    ClearSelection();
}

void InventoryUI::OnDiscard() {
    if (_selection.Find())
        InventoryManager::Get().DiscardItem(_selection.SlotIndex, 1);
    ClearSelection();
}

void InventoryUI::OnBatchSell() {
    if (_batchSellPopup)
        return _batchSellPopup.Close();
    // Mounted on the overlay when there is a root canvas, and otherwise in the panel. On the
    // overlay it doesn't close with the panel, so Hide closes it too.
    SceneObject& mount = Canvas::RootAround(Owner()) ? GetCanvasOverlayMount(Owner()) : *_panel.Root;
    _batchSellPopup = OpenTemplate(UiPrefabPaths::BatchSellPopup, mount,
                                   UiPrefabHierarchyBind::TryCompleteBatchSellPopupRefs, MissingTemplate);
    if (!_batchSellPopup)
        return;

    const auto sellUpTo = [this](Button* button, EquipmentQuality quality) {
        SetOnClick(button, *this, [this, quality] { BatchSell(quality); });
    };
    sellUpTo(_batchSellPopup->BtnCommon, EquipmentQuality::Common);
    sellUpTo(_batchSellPopup->BtnSpiritual, EquipmentQuality::Spiritual);
    sellUpTo(_batchSellPopup->BtnTreasure, EquipmentQuality::Treasure);
    sellUpTo(_batchSellPopup->BtnImmortal, EquipmentQuality::Immortal);
    sellUpTo(_batchSellPopup->BtnDivine, EquipmentQuality::Divine);
    SetOnClick(_batchSellPopup->BtnCancel, *this, [this] { _batchSellPopup.Close(); });
}

void InventoryUI::BatchSell(EquipmentQuality highestQuality) {
    const BatchSale sale = InventoryManager::Get().BatchSellEquipment(highestQuality);
    _batchSellPopup.Close();
    // Sold pieces may include the selected one, so the selection goes and the grid is redrawn
    // before the tip appears.
    ClearSelection();
    if (sale.SoldCount == 0)
        ShowUseFloatTip("没有可出售的装备", TipColors::Refusal);
    else
        ShowUseFloatTip(fmt::format("批量出售 {} 件装备，获得 {} 灵币", sale.SoldCount, sale.Income),
                        TipColors::Success);
}

} // namespace Qavo

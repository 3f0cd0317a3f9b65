/*
 * Carries out what the detail button starts: using a consumable, or inspecting and wearing a
 * piece. Consumables that work in quantity share one popup, AskQuantity, which receives the action
 * as a callback. Its outcome, like that of a book read at once, goes through ReportUse, which
 * redraws the grid and shows the message. Wearing goes through the compare panel, which calls back
 * into EquipPlayerFromInventory.
 */
#include "Core/EventCenter.h"
#include "Economy/Consumables.h"
#include "Equipment/EquipmentExchange.h"
#include "Inventory/InventoryManager.h"
#include "UI/EquipmentComparePanel.h"
#include "UI/EquipmentTooltip.h"
#include "UI/EquipmentWidgets.h"
#include "UI/FloatTip.h"
#include "UI/InventoryUI.h"
#include "UI/ItemIcon.h"
#include "UI/QuantityStepper.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo {

// Expects the slot of the current selection, since the actions are given _selection.SlotIndex and
// not the slot itself.
void InventoryUI::UseItem(const ItemSlot& slot) {
    switch (Consumables::UseOf(slot)) {
    case Consumables::Use::LearnSkill: return ReportUse(Consumables::LearnFromBook(_selection.SlotIndex));
    case Consumables::Use::GainCultivation: return ShowCultivationDanPopup(slot);
    case Consumables::Use::ExpandRing: return ShowExpandPopup(slot);
    case Consumables::Use::None: return;
    }
}

void InventoryUI::ShowExpandPopup(const ItemSlot& stones) {
    const ItemData& stone = *stones.Data;
    // A stone that can't be used now is refused with its reason before the popup opens.
    if (const Outcome usable = Consumables::CheckExpansionStone(stone.Id); !usable)
        return ReportUse(usable);
    // The limit is the smaller of stock and room: 10 stones with room for 4 offer at most 4.
    // bind_front copies the slot index and id, so the callback doesn't depend on the slot
    // reference staying valid.
    AskQuantity(stone, {.Title = "使用 " + stone.Name,
                        .Hint = fmt::format("拥有: {}  当前容量: {}", stones.Count, InventoryManager::Get().Capacity()),
                        .Most = std::min(stones.Count, Consumables::ExpansionRoom(stone.Id)),
                        .Use = std::bind_front(Consumables::ExpandRing, _selection.SlotIndex, stone.Id)});
}

void InventoryUI::ShowCultivationDanPopup(const ItemSlot& pills) {
    // Starts at the whole stack, where the expansion popup starts at 1.
    AskQuantity(*pills.Data,
                {.Title = "使用修为丹",
                 .Hint = fmt::format("拥有: {}  每颗 +{} 修为", pills.Count, Consumables::CultivationPerPill),
                 .Amount = pills.Count,
                 .Most = pills.Count,
                 .Use = std::bind_front(Consumables::TakeCultivationPills, _selection.SlotIndex),
                 .ReportsIncompleteTemplate = false});
}

void InventoryUI::AskQuantity(const ItemData& item, QuantityQuestion question) {
    _quantityPopup.Close();
    _quantityPopup = OpenTemplate(UiPrefabPaths::InventoryExpandPopup, *_panel.Root,
                                  UiPrefabHierarchyBind::TryCompleteInventoryExpandPopupRefs, MissingTemplate);
    if (!_quantityPopup)
        return;
    if (!_quantityPopup->ConfirmButton || !_quantityPopup->AmountText) {
        // Closes without a log entry when the question asks for that.
        if (!question.ReportsIncompleteTemplate)
            return _quantityPopup.Close();
        return _quantityPopup.Reject("[InventoryUI] InventoryExpandPopupRefs 不完整。");
    }

    ShowItemIcon(_quantityPopup.Root->FindDescendant<Image>("ItemIcon"), item);
    SetText(_quantityPopup->TitleText, question.Title);
    SetText(_quantityPopup->HintText, question.Hint);
    const QuantityStepper& stepper = QuantityStepper::AddTo(_quantityPopup, question.Amount, question.Most);
    SetOnClick(_quantityPopup->CancelButton, *this, [this] { _quantityPopup.Close(); });
    // Owned by the stepper and not by this component, because the handler holds a reference to it.
    SetOnClick(_quantityPopup->ConfirmButton, stepper, [this, &stepper, use = std::move(question.Use)] {
        // The amount is read and used while the popup still stands, as closing it takes the
        // stepper away.
        ReportUse(use(stepper.Amount()));
        _quantityPopup.Close();
    });
}

void InventoryUI::ReportUse(const Outcome& outcome) {
    // A failure keeps the selection, so the player can try again without choosing the item anew.
    if (outcome)
        _selection = {};
    RefreshGrid();
    ShowUseFloatTip(outcome.Message, outcome ? TipColors::Success : TipColors::Refusal);
}

// Needs a selected piece. If something is worn in its slot the two are compared, and wearing is
// offered there; otherwise the tooltip opens.
void InventoryUI::ShowPiece() {
    const std::shared_ptr<EquipmentInstance>& piece = _selection.Piece;
    if (const auto worn = EquipmentExchange::GetWorn(nullptr, piece->Data.Slot)) {
        // Captures a copy, so a later change of selection can't alter which piece is put on.
        const auto wear = [this, chosen = _selection] { EquipPlayerFromInventory(chosen); };
        EquipmentComparePanel::Show(*_panel.Root, worn, piece, wear, nullptr);
    } else {
        // Socketing and refining from the tooltip use up what the grid shows.
        const auto refresh = [this] { RefreshGrid(); };
        EquipmentTooltip::Show(*_panel.Root, piece, refresh, false);
    }
}

void InventoryUI::EquipPlayerFromInventory(const Selection& chosen) {
    // When wearing fails, the selection stays and no attribute change is published.
    if (!EquipmentWidgets::Announce(EquipmentExchange::WearFromRing(nullptr, chosen.SlotIndex, chosen.Piece)))
        return;
    ClearSelection();
    EventCenter::Publish(Events::AttributeChanged);
}

} // namespace Qavo

#pragma once

#include "Core/Outcome.h"
#include "Inventory/ItemSlot.h"
#include "UI/Refs/InventoryRefs.h"
#include "UI/UiTemplate.h"

namespace Qavo {

/// The storage ring's panel (纳戒). It keeps its tab and its selection while it is closed, and rebuilds its grid only
/// after its own actions, so that drops never move the cells under a finger.
class InventoryUI final : public Component {
public:
    /// Opens the panel, or closes it when it is open.
    void Show();
    void Hide();
    [[nodiscard]] bool IsOpen() const { return static_cast<bool>(_panel); }

private:
    static constexpr std::string_view MissingTemplate = "[InventoryUI] 缺少预制体。";

    /// A slot with what it held when it was chosen. The ring changes behind the panel, so an index is not enough.
    struct Selection {
        int SlotIndex = -1;
        std::string ItemId;
        std::shared_ptr<EquipmentInstance> Piece;

        /// Null when the slot no longer holds that.
        [[nodiscard]] const ItemSlot* Find() const;
    };

    struct QuantityQuestion {
        std::string Title;
        std::string Hint;
        int Amount = 1;
        int Most = 1;
        std::function<Outcome(int amount)> Use;
        /// Whether a template that lacks what the popup needs is logged before the popup goes.
        bool ReportsIncompleteTemplate = true;
    };

    void Build();
    void CreateBatchSellButton();
    void ChooseTab(int tab);
    void RefreshGrid();
    void FillCell(SceneObject& object, int slotIndex);
    void SelectItem(int slotIndex);
    void ClearSelection();
    void ShowSelection();
    void ShowUseFloatTip(std::string_view message, const Color& color);

    // The detail button is the scene object "xiangqing", which outlives the panel.
    void EnsureXiangqingButtonHooked();
    void RefreshXiangqingButtonState();
    void OnXiangqingButtonClick();

    // Selling
    void OnSell();
    void ShowSellPopup(const ItemSlot& slot);
    void Sell(const Selection& sold, int amount);
    void OnDiscard();
    void OnBatchSell();
    void BatchSell(EquipmentQuality highestQuality);

    // Using and wearing
    void UseItem(const ItemSlot& slot);
    void ShowExpandPopup(const ItemSlot& stones);
    void ShowCultivationDanPopup(const ItemSlot& pills);
    void AskQuantity(const ItemData& item, QuantityQuestion question);
    void ReportUse(const Outcome& outcome);
    void ShowPiece();
    void EquipPlayerFromInventory(const Selection& chosen);

    Opened<InventoryPanelRefs> _panel;
    Opened<InventorySellPopupRefs> _sellPopup;
    Opened<InventoryExpandPopupRefs> _quantityPopup;
    Opened<BatchSellPopupRefs> _batchSellPopup;
    Handle<Button> _xiangqingDetailButton;
    int _currentTab = 0;
    Selection _selection;
};

} // namespace Qavo

/*
 * Shows the ring's slots in a filtered grid and lets the player pick one to act on. Build opens
 * the panel from its template and wires it, and RefreshGrid then redraws cells, description and
 * buttons from the ring as it is now. Taps on tabs and cells only change _currentTab or _selection
 * and call RefreshGrid again. The selection is checked against the ring through Selection::Find
 * before it is used, because slots can change while the panel is open.
 */
#include "UI/InventoryUI.h"

#include "Core/EventCenter.h"
#include "Economy/Consumables.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Ui/CellGrid.h"
#include "Inventory/InventoryManager.h"
#include "UI/FloatTip.h"
#include "UI/ItemIcon.h"
#include "UI/TabStrip.h"
#include "UI/UiBuild.h"
#include "UI/UiQualitySlotBackground.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

// Indexed by tab, so the order has to match the template's tab buttons. The first entry has no
// type to filter by.
constexpr std::optional<ItemType> TabFilters[]{std::nullopt, ItemType::Consumable, ItemType::Equipment,
                                               ItemType::Material, ItemType::Gem};
constexpr int TabCount = std::size(TabFilters);

constexpr int InventoryGridColumns = 4;
constexpr float InventoryCellRowHeight = 150;
constexpr float InventoryCellRowInnerGap = 5;
constexpr float InventoryCellColumnEdgePad = 0.005f;
constexpr GridLayout InventoryGrid{.Columns = InventoryGridColumns,
                                   .RowHeight = InventoryCellRowHeight,
                                   .RowGap = InventoryCellRowInnerGap,
                                   .ColumnPad = InventoryCellColumnEdgePad};
constexpr LayoutRect CellNameRect = Anchors(0.04f, 0.05f, 0.96f, 0.95f);
constexpr Color SelectedTint{0.78f, 0.95f, 0.82f};

constexpr FloatTipStyle RingTip{.Seconds = 2, .Rise = 80};
constexpr Color PublishedTipColor{0.94f, 0.84f, 0.55f};

constexpr std::string_view DetailButtonName = "xiangqing";

// A piece carries its own quality, which takes precedence over that of its item data.
EquipmentQuality ResolveGridCellQuality(const ItemSlot& slot) {
    return slot.Piece ? slot.Piece->Data.Quality : slot.Data->Quality;
}

std::string Describe(const ItemSlot& slot) {
    const ItemData& item = *slot.Data;
    const EquipmentQuality quality = ResolveGridCellQuality(slot);
    // Gems get the last label too, although they have a tab of their own.
    const char* const kind = item.Type == ItemType::Consumable  ? "道具"
                             : item.Type == ItemType::Equipment ? "装备"
                                                                : "材料";
    // Argument 0, the colour, is used twice, so the name and the quality line always match.
    return fmt::format("<color=#{0}>{1}</color> [{2}]\n<color=#{0}>品质：{3}</color>\n{4}\n出售价: {5}灵币",
                       ItemData::GetQualityColor(quality).ToHex(), item.Name, kind, ItemData::GetQualityName(quality),
                       item.Description, item.SellPrice);
}

/// The nearest one first.
SceneObject* FindXiangqingObject(SceneObject& from) {
    if (SceneObject* const child = from.Find(DetailButtonName))
        return child;
    if (SceneObject* const sibling = from.Parent() ? from.Parent()->Find(DetailButtonName) : nullptr)
        return sibling;
    // Widens the search to the enclosing canvas and, without a match there, to the whole scene.
    const Canvas* const canvas = from.GetInParents<Canvas>();
    SceneObject* const onCanvas = canvas ? canvas->Owner().FindDescendant(DetailButtonName) : nullptr;
    return onCanvas ? onCanvas : Scene::Current().FindObject(DetailButtonName);
}

Button* ResolveXiangqingButton(SceneObject& from) {
    const SceneObject* const object = FindXiangqingObject(from);
    return object ? object->Get<Button>() : nullptr;
}

bool SlotShowsXiangqingButton(const ItemSlot& slot) {
    return slot.Holds(ItemType::Equipment) || Consumables::IsUsableConsumable(slot);
}

} // namespace

// Compares the item as well as the slot. If slot 3 held a sword when it was chosen and now holds
// another sword of the same id, the piece pointers differ and the result is null.
const ItemSlot* InventoryUI::Selection::Find() const {
    const ItemSlot* const slot = InventoryManager::Get().FindFilledSlot(SlotIndex);
    return slot && slot->Holds(ItemId) && slot->Piece == Piece ? slot : nullptr;
}

void InventoryUI::Show() {
    if (IsOpen())
        Hide();
    else
        Build();
}

// The detail button belongs to the scene and the batch popup may hang outside the panel, so
// closing the panel alone would leave them on screen.
void InventoryUI::Hide() {
    SetShown(_xiangqingDetailButton, false);
    _batchSellPopup.Close();
    _panel.Close();
}

void InventoryUI::Build() {
    _panel = OpenTemplate(UiPrefabPaths::InventoryPanel, Owner(), UiPrefabHierarchyBind::TryCompleteInventoryPanelRefs,
                          MissingTemplate);
    if (!_panel)
        return;
    // RefreshGrid dereferences ItemGrid unchecked, so an incomplete panel is turned down before
    // anything is wired to it.
    if (!_panel->ItemGrid || !_panel->DescText || !TabStrip::HasTabs(_panel->TabButtons, TabCount))
        return _panel.Reject("[InventoryUI] InventoryPanelRefs 不完整。");
    // Starting from _currentTab lets a reopened panel resume on the tab it was closed with.
    _panel.Root->Add<TabStrip>().Wire(_panel->TabButtons, TabCount, _currentTab, [this](int tab) { ChooseTab(tab); });
    SetOnClick(_panel->SellButton, *this, [this] { OnSell(); });
    SetOnClick(_panel->DiscardButton, *this, [this] { OnDiscard(); });
    CreateBatchSellButton();
    // Comes before RefreshGrid, which can show or hide the detail button only once it has been
    // found.
    EnsureXiangqingButtonHooked();
    // The tooltip, the refine panel and wearing all answer this way.
    EventCenter::Subscribe(Events::FloatTip, *_panel,
                           [this](const std::string& message) { ShowUseFloatTip(message, PublishedTipColor); });
    RefreshGrid();
}

void InventoryUI::CreateBatchSellButton() {
    Button& button = UiBuild::TextButton(*_panel.Root, "B", Anchors(0.78f, 0.01f, 0.98f, 0.06f), "批量出售",
                                         {.Ground = {0.16f, 0.13f, 0.09f, 0.92f}, .LabelName = "T"});
    SetOnClick(&button, *this, [this] { OnBatchSell(); });
}

void InventoryUI::ChooseTab(int tab) {
    _currentTab = tab;
    // The old scroll position belonged to a different list.
    if (_panel->ScrollRect)
        _panel->ScrollRect->ScrollTo(0);
    RefreshGrid();
}

// Redraws everything that depends on the ring or the selection. It does nothing while the panel is
// closed, since the steps below reach through _panel.
void InventoryUI::RefreshGrid() {
    if (!IsOpen())
        return;
    // Drops a stale selection before any cell is drawn. FillCell compares slot indices only, and
    // would otherwise mark whatever has moved into the chosen slot.
    if (!_selection.Find())
        _selection = {};
    const SceneObject* const cellTemplate = FindTemplate(UiPrefabPaths::InventoryItemCell, MissingTemplate);
    if (!cellTemplate)
        return;

    const InventoryManager& ring = InventoryManager::Get();
    std::vector<IndexedItemSlot> slots = ring.GetItemsByType(TabFilters[_currentTab]);
    // Taken before the list is moved into the callback below, after which it can't be relied on.
    const int count = static_cast<int>(slots.size());
    // A cell's index counts within the filtered list, not the ring. If the filter yields ring
    // slots 2, 5 and 9, cell 1 is filled from slot 5, and that ring index is what its tap selects.
    CellGrid::Show(
        *_panel->ItemGrid, *cellTemplate, InventoryGrid, count,
        [this, slots = std::move(slots)](SceneObject& cell, int index) { FillCell(cell, slots[index].Index); });
    SetShown(_panel.Root->Find("EmptyHint"), count == 0);
    SetText(_panel->CapacityText, fmt::format("储物上限: {}/{}", ring.UsedSlots(), ring.Capacity()));
    ShowSelection();
    RefreshXiangqingButtonState();
}

void InventoryUI::FillCell(SceneObject& object, int slotIndex) {
    // A cell is filled when it scrolls into view, and a breakthrough or a socket may have used up its stack by then.
    const ItemSlot* const slot = InventoryManager::Get().FindFilledSlot(slotIndex);
    if (!slot)
        return object.SetActive(false);

    const ItemData& item = *slot->Data;
    const bool isSelected = slotIndex == _selection.SlotIndex;
    InventoryItemCellRefs& cell = BindRefs(object, UiPrefabHierarchyBind::TryCompleteInventoryItemCellRefs);
    UiQualitySlotBackground::Apply(cell.Bg, ResolveGridCellQuality(*slot), isSelected ? SelectedTint : White);
    SetShown(object.Find("Selected"), isSelected);
    ShowItemIcon(object.Find<Image>("Icon"), item, slot->Piece.get());
    if (cell.NameText) {
        // Overrides the template's place for the name, which spans nearly the whole cell because
        // it also carries the count.
        cell.NameText->Owner().SetRect(CellNameRect);
        cell.NameText->SetAlign(TextAlign::Center);
    }
    // A stackable item always shows its count, even a single one as "x1", which is why the
    // separate count text is hidden below.
    SetText(cell.NameText, item.Stackable() ? fmt::format("{}x{}", item.Name, slot->Count) : item.Name,
            item.GetQualityColor());
    SetShown(cell.CountText, false);
    SetOnClick(cell.CellButton, *this, [this, slotIndex] { SelectItem(slotIndex); });
}

// Records the item id and the piece along with the index, so that Find can later tell whether the
// slot still holds them. A tap on a slot that has emptied meanwhile clears the selection.
void InventoryUI::SelectItem(int slotIndex) {
    const ItemSlot* const slot = InventoryManager::Get().FindFilledSlot(slotIndex);
    _selection = slot ? Selection{slotIndex, slot->Data->Id, slot->Piece} : Selection{};
    RefreshGrid();
}

void InventoryUI::ClearSelection() {
    _selection = {};
    RefreshGrid();
}

void InventoryUI::ShowSelection() {
    const ItemSlot* const slot = _selection.Find();
    SetText(_panel->DescText, slot ? Describe(*slot) : "");
    SetShown(_panel.Root->Find("DescBg/Prompt"), !slot);
    for (Button* const action : {_panel->SellButton, _panel->DiscardButton})
        SetInteractable(action, slot != nullptr);
}

// Runs at each opening. The button is looked up only while the handle is empty, but the handler
// has to be connected anew because the previous one went with the previous panel.
void InventoryUI::EnsureXiangqingButtonHooked() {
    if (!_xiangqingDetailButton)
        _xiangqingDetailButton = ResolveXiangqingButton(Owner());
    if (!_xiangqingDetailButton)
        return Log::Warning(fmt::format("[InventoryUI] 场景中没有名为 {} 的按钮。", DetailButtonName));
    // Owned by the panel, the handler ends when that closes.
    _xiangqingDetailButton->OnClick.Connect(*_panel, [this] { OnXiangqingButtonClick(); });
}

void InventoryUI::RefreshXiangqingButtonState() {
    if (!_xiangqingDetailButton)
        return;
    const ItemSlot* const slot = _selection.Find();
    // With nothing selected, or with an item that can be neither inspected nor used, the button is
    // hidden.
    SetShown(_xiangqingDetailButton, slot && SlotShowsXiangqingButton(*slot));
    _xiangqingDetailButton->SetLabel(slot && slot->Holds(ItemType::Equipment) ? "详情" : "使用");
}

// Looks the selection up again, as the slot may have changed since the button was drawn. ShowPiece
// relies on this check, because it uses the selected piece without one of its own.
void InventoryUI::OnXiangqingButtonClick() {
    const ItemSlot* const slot = _selection.Find();
    if (!slot)
        ClearSelection();
    else if (slot->Piece)
        ShowPiece();
    else
        UseItem(*slot);
}

// Needs an open panel, because the tip becomes a child of its root. An empty message shows
// nothing.
void InventoryUI::ShowUseFloatTip(std::string_view message, const Color& color) {
    if (!message.empty())
        ShowFloatTip(*_panel.Root, message, color, RingTip);
}

} // namespace Qavo

/*
 * Lists the gems that may go into one socket of a piece, and puts one in or takes the present one
 * out. Show keeps the panel, piece, socket and callback in run-local state before it fills
 * anything, since the filling functions and the click handlers read them from there. Both moves
 * end in Finish, which closes the picker and tells the caller on success, and leaves it open
 * otherwise.
 */
#include "UI/EquipmentGemPicker.h"

#include "Engine/Log.h"
#include "Engine/RunLocal.h"
#include "Equipment/EquipmentExchange.h"
#include "Equipment/GemSystem.h"
#include "Inventory/InventoryManager.h"
#include "UI/EquipmentText.h"
#include "UI/EquipmentWidgets.h"
#include "UI/FixedGrid.h"
#include "UI/Refs/EquipmentRefs.h"
#include "UI/UiModalCanvas.h"

#include <fmt/core.h>

#include <cmath>

namespace Qavo::EquipmentGemPicker {
namespace {

using namespace EquipmentWidgets;

constexpr int Columns = 5;
constexpr float CellGap = 6;
// Used when the first cell is missing or has no size of its own.
constexpr Vec2 DefaultCellSize{180, 65};

// Shares ownership of the piece, so it stays alive for as long as the picker is open.
struct State {
    Handle<SceneObject> Panel;
    std::shared_ptr<EquipmentInstance> Piece;
    int SocketIndex = 0;
    std::function<void()> OnChanged;
};

// Copied into the cell's click handler, so the gem that Gem points to must outlive the cell.
// RingIndex is the gem's place in the ring when the list was made.
struct Entry {
    int RingIndex;
    const GemData* Gem;
    Color Tint;
};

State& Current() {
    return RunLocal<State>();
}

// The state is emptied first and the old panel destroyed after, which also lets go of the piece
// and the callback.
void Hide() {
    Destroy(std::exchange(Current(), {}).Panel);
}

// The callback is copied out because Hide empties the state that holds it. It runs after Hide, so
// it may open the picker again without having the new one closed.
void Finish(const Outcome& move) {
    if (!Announce(move))
        return;
    const std::function<void()> onChanged = Current().OnChanged;
    Hide();
    if (onChanged)
        onChanged();
}

// Compares the kind and not the id: with a gem of some kind in socket 0, a picker for socket 1
// leaves out every gem of that kind. The picker's own socket is not counted, and an empty or
// unknown id matches nothing.
bool IsKindInAnotherSocket(const GemData& gem) {
    const State& state = Current();
    for (int socket = 0; socket < EquipmentInstance::SocketCount; ++socket) {
        const GemData* const other = GemDatabase::FindById(state.Piece->GemSockets[socket]);
        if (socket != state.SocketIndex && other && other->GemType == gem.GemType)
            return true;
    }
    return false;
}

std::vector<Entry> CollectEntries() {
    std::vector<Entry> entries;
    for (const auto& [index, slot] : InventoryManager::Get().GetItemsByType(ItemType::Gem))
        if (const GemData* const gem = GemDatabase::FindByItemId(slot->Data->Id); gem && !IsKindInAnotherSocket(*gem))
            entries.push_back({index, gem, slot->Data->GetQualityColor()});
    return entries;
}

/// Empty for an empty socket.
std::string SocketedGemId() {
    // The index is whatever the caller of Show passed, so it is tested before it is used on the
    // array.
    const State& state = Current();
    return GemSystem::IsSocket(state.SocketIndex) ? state.Piece->GemSockets[state.SocketIndex] : "";
}

void ShowCurrentGem(const EquipmentGemPickerRefs& refs) {
    const int socket = Current().SocketIndex;
    const std::string id = SocketedGemId();
    // Sockets count from 0 in the code and from 1 on screen.
    SetText(refs.TitleText, fmt::format("孔位 {} - {}", socket + 1, id.empty() ? "选择宝石" : "已镶嵌"));
    SetShown(refs.CurrentRow, !id.empty());
    if (const GemData* const gem = GemDatabase::FindById(id))
        SetText(refs.CurrentGemText, fmt::format("当前: {} ({})", gem->GemName, EquipmentText::GemValue(*gem)));
    SetOnClick(refs.UnsocketButton, refs,
               [socket] { Finish(EquipmentExchange::UnsocketToRing(*Current().Piece, socket)); });
}

SceneObject* FindCell(const SceneObject& content, int index) {
    return FindChildTransform(content, "GemCell" + std::to_string(index));
}

Vec2 CellSize(const SceneObject& content) {
    const SceneObject* const first = FindCell(content, 0);
    const Vec2 size = first ? first->Rect().SizeDelta : Vec2{};
    return std::abs(size.X) > 0.01f || std::abs(size.Y) > 0.01f ? size : DefaultCellSize;
}

// The entry is captured by value, because the list it comes from is local to ShowList and gone by
// the time of a click.
void FillCell(SceneObject& cell, const Entry& entry) {
    const auto& refs = BindRefs(cell, UiPrefabHierarchyBind::TryCompleteEquipmentGemListCellRefs);
    const GemData& gem = *entry.Gem;
    SetText(refs.NameText, gem.GemName, entry.Tint);
    SetText(refs.StatText, fmt::format("{} {}", EquipmentText::GemValue(gem), EquipmentText::AttrName(gem.Attribute)));
    SetOnClick(refs.CellButton, cell, [entry] {
        Finish(EquipmentExchange::SocketFromRing(*Current().Piece, Current().SocketIndex, entry.RingIndex, *entry.Gem));
    });
    // An occupied socket has to be emptied first; until then the gems can be seen but not chosen.
    SetInteractable(refs.CellButton, SocketedGemId().empty());
}

// Goes through the whole pool and not just the entries, so that spare cells are hidden: 7 entries
// fill two rows of the five columns, and cells 7 to 47 are switched off.
void ShowCells(SceneObject& content, const std::vector<Entry>& entries) {
    int count = static_cast<int>(entries.size());
    if (count > GemCellPoolSize) {
        Log::Warning(
            fmt::format("[EquipmentTooltip] 可用宝石种类超过预制体格子数 {0}，仅显示前 {0} 种。", GemCellPoolSize));
        count = GemCellPoolSize;
    }
    const FixedGrid grid{CellSize(content), Columns, CellGap};
    content.SetSizeDelta({0, grid.Height(count)});
    for (int i = 0; i < GemCellPoolSize; ++i) {
        SceneObject* const cell = FindCell(content, i);
        SetShown(cell, i < count);
        if (i >= count)
            continue;
        // A cell that no entry needs may be missing without a word; one that an entry needs is
        // logged, and the rest are still filled.
        if (cell) {
            cell->SetRect(grid.CellRect(i));
            FillCell(*cell, entries[i]);
        } else {
            Log::Error(
                fmt::format("[EquipmentTooltip] 缺少预制体子物体 Content/GemCell{}（请执行菜单嵌入宝石格）。", i));
        }
    }
}

void ShowList(const EquipmentGemPickerRefs& refs) {
    const std::vector<Entry> entries = CollectEntries();
    SetShown(refs.EmptyHintText, entries.empty());
    SetShown(refs.GemScroll, !entries.empty());
    if (refs.GemContent)
        ShowCells(*refs.GemContent, entries);
    else if (!entries.empty())
        Log::Error("[EquipmentTooltip] EquipmentGemPickerRefs.GemContent 未设置，无法显示宝石列表。");
}

} // namespace

void Show(SceneObject& parent, std::shared_ptr<EquipmentInstance> piece, int socketIndex,
          std::function<void()> onChanged) {
    if (!piece)
        return;
    Hide();
    SceneObject* const panel =
        OpenModal(UiPrefabPaths::EquipmentGemPickerPanel, parent, UiModalCanvas::StackedModalSortingOrder,
                  "[EquipmentTooltip] 缺少 EquipmentGemPickerPanel 预制体。");
    if (!panel)
        return;
    // Set before the refs are looked up, so that Hide can destroy the panel if there are none.
    Current() = {panel, std::move(piece), socketIndex, std::move(onChanged)};
    auto* const refs = HolderOnPanel<EquipmentGemPickerRefs>(*panel);
    if (!refs)
        return Hide();
    UiPrefabHierarchyBind::TryCompleteEquipmentGemPickerRefs(*refs);
    SetOnClick(refs->CloseButton, *refs, Hide);
    ShowCurrentGem(*refs);
    ShowList(*refs);
}

} // namespace Qavo::EquipmentGemPicker

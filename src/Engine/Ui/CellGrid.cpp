#include "Engine/Ui/CellGrid.h"

#include "Engine/Numbers.h"

#include <algorithm>

namespace Qavo {

LayoutRect GridLayout::CellRect(int index) const {
    const float width = 1 / static_cast<float>(Columns);
    const float left = static_cast<float>(index % Columns) * width;
    const int row = index / Columns;
    return {.AnchorMin = {left + ColumnPad, 1},
            .AnchorMax = {left + width - ColumnPad, 1},
            .Pivot = {0.5f, 1},
            .AnchoredPosition = {0, -static_cast<float>(row) * RowHeight},
            .SizeDelta = {0, RowHeight - RowGap}};
}

float GridLayout::Height(int count) const {
    const int rows = std::max((count + Columns - 1) / Columns, 1);
    return static_cast<float>(rows) * RowHeight + BottomPad;
}

void CellGrid::Show(SceneObject& content, const SceneObject& cellTemplate, const GridLayout& layout, int count,
                    FillCell fill) {
    CellGrid& grid = content.GetOrAdd<CellGrid>();
    content.DestroyChildren();
    grid._cells.clear();
    grid._cellTemplate = &cellTemplate;
    grid._layout = layout;
    grid._count = count;
    grid._fill = std::move(fill);
    content.SetSizeDelta({0, layout.Height(count)});
    if (grid._scrollView)
        grid._scrollView->SetContentHeight(layout.Height(count));
    grid.ShowCellsInView();
}

void CellGrid::OnCreate() {
    _scrollView = Owner().GetInParents<ScrollView>();
    if (_scrollView)
        _scrollView->OnScrolled.Connect(*this, [this] { ShowCellsInView(); });
}

void CellGrid::ShowCellsInView() {
    int first = 0;
    int end = _count;
    if (_scrollView) {
        const float top = _scrollView->Offset();
        const float bottom = top + _scrollView->Viewport().Size().Y;
        first = std::max(FloorToInt(top / _layout.RowHeight) * _layout.Columns, 0);
        end = std::min(CeilToInt(bottom / _layout.RowHeight) * _layout.Columns, _count);
    }
    std::erase_if(_cells, [&](const auto& entry) {
        const bool isOutOfView = entry.first < first || entry.first >= end;
        if (isOutOfView)
            Qavo::Destroy(entry.second);
        return isOutOfView;
    });
    for (int index = first; index < end && _cellTemplate; ++index) {
        if (_cells.contains(index))
            continue;
        SceneObject& cell = Owner().Instantiate(*_cellTemplate);
        cell.SetName(_cellTemplate->Name() + '_' + std::to_string(index));
        cell.SetRect(_layout.CellRect(index));
        cell.SetSiblingIndex(index - first);
        _cells[index] = &cell;
        _fill(cell, index);
    }
}

} // namespace Qavo

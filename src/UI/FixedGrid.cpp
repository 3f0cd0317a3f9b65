/*
 * Lays out a picker's cells at a fixed size. ShowPickerCells derives the grid from the list's
 * width and the template, lets CellGrid manage the cells and places each one itself.
 */
#include "UI/FixedGrid.h"

#include "Engine/Numbers.h"
#include "UI/UiBuild.h"

#include <algorithm>

namespace Qavo {
namespace {

constexpr float PickerGap = 8;

FixedGrid GridThatFits(float width, Vec2 templateSize, const FixedGrid::Defaults& defaults) {
    const Vec2 cell{templateSize.X > 0.5f ? templateSize.X : defaults.CellSize.X,
                    templateSize.Y > 0.5f ? templateSize.Y : defaults.CellSize.Y};
    // The default width already excludes the margins. For a width of 500 and cells of 90, 484 is
    // usable; adding one gap, since the last column needs none after it, gives 492 / 98, so 5
    // columns. At least one column remains, which CellRect and Height need as a divisor.
    const float usable = width < 1 ? defaults.UsableWidth : width - 2 * PickerGap;
    return {cell, std::max(FloorToInt((usable + PickerGap) / (cell.X + PickerGap)), 1), PickerGap};
}

} // namespace

LayoutRect FixedGrid::CellRect(int index) const {
    const int row = index / Columns;
    const Vec2 place{static_cast<float>(index % Columns), static_cast<float>(row)};
    return UiBuild::FromTopLeft(Vec2{Gap, Gap} + place * (CellSize + Vec2{Gap, Gap}), CellSize);
}

float FixedGrid::Height(int count) const {
    // Rounds up: 11 cells in 5 columns take 3 rows.
    const int rows = (count + Columns - 1) / Columns;
    return static_cast<float>(rows) * (CellSize.Y + Gap) + Gap;
}

void ShowPickerCells(SceneObject& content, const SceneObject& cellTemplate, const FixedGrid::Defaults& defaults,
                     int count, CellGrid::FillCell fill) {
    const FixedGrid grid = GridThatFits(content.Size().X, cellTemplate.Rect().SizeDelta, defaults);
    const GridLayout rows{.Columns = grid.Columns, .RowHeight = grid.CellSize.Y + grid.Gap, .BottomPad = grid.Gap};
    CellGrid::Show(content, cellTemplate, rows, count, [grid, fill = std::move(fill)](SceneObject& cell, int index) {
        cell.SetRect(grid.CellRect(index));
        fill(cell, index);
    });
}

} // namespace Qavo

#pragma once

#include "Engine/Ui/CellGrid.h"

namespace Qavo {

/// Cells of one size, in rows from the upper left, with one gap between them and around them.
struct FixedGrid {
    /// For a cell template without a size, and for a list without a width.
    struct Defaults {
        Vec2 CellSize;
        float UsableWidth = 0;
    };

    Vec2 CellSize;
    int Columns = 1;
    float Gap = 0;

    [[nodiscard]] LayoutRect CellRect(int index) const;
    [[nodiscard]] float Height(int count) const;
};

/// Fills a picker's list, as CellGrid::Show does, with cells of the template's size in as many columns as fit.
void ShowPickerCells(SceneObject& content, const SceneObject& cellTemplate, const FixedGrid::Defaults& defaults,
                     int count, CellGrid::FillCell fill);

} // namespace Qavo

#pragma once

#include "Engine/Ui/ScrollView.h"

#include <map>

namespace Qavo {

struct GridLayout {
    int Columns = 1;
    /// From one row to the next; a cell is RowGap less high.
    float RowHeight = 100;
    float RowGap = 0;
    /// At each side of a cell, as a fraction of the grid's width.
    float ColumnPad = 0;
    /// Below the last row.
    float BottomPad = 0;

    [[nodiscard]] LayoutRect CellRect(int index) const;
    /// At least one row.
    [[nodiscard]] float Height(int count) const;
};

/// Fills the content of a scroll view with rows of cells, of which only those in view exist.
class CellGrid final : public Component {
public:
    using FillCell = std::function<void(SceneObject& cell, int index)>;

    /// Replaces the cells under `content` and keeps the scroll position. Each is a copy of the template, named after it
    /// with "_" and its index. `fill` is called whenever a cell comes into view, so it must own what it reads.
    static void Show(SceneObject& content, const SceneObject& cellTemplate, const GridLayout& layout, int count,
                     FillCell fill);

private:
    void OnCreate() override;
    void ShowCellsInView();

    Handle<ScrollView> _scrollView;
    Handle<const SceneObject> _cellTemplate;
    GridLayout _layout;
    int _count = 0;
    FillCell _fill;
    std::map<int, Handle<SceneObject>> _cells;
};

} // namespace Qavo

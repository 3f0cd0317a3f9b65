#pragma once

#include "UI/SortingOrders.h"

namespace Qavo {

class SceneObject;

namespace UiModalCanvas {

inline constexpr int ModalSortingOrder = SortingOrders::Modal;
inline constexpr int StackedModalSortingOrder = SortingOrders::StackedModal;

/// Gives `root` a canvas of its own that takes taps and draws at that order.
void ApplyModalSorting(SceneObject& root, int sortingOrder = ModalSortingOrder);

} // namespace UiModalCanvas
} // namespace Qavo

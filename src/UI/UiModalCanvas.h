#pragma once

namespace Qavo {

class SceneObject;

namespace UiModalCanvas {

inline constexpr int ModalSortingOrder = 31700;
/// For a modal that opens over another.
inline constexpr int StackedModalSortingOrder = 31850;

/// Gives `root` a canvas of its own that takes taps and draws at that order.
void ApplyModalSorting(SceneObject& root, int sortingOrder = ModalSortingOrder);

} // namespace UiModalCanvas
} // namespace Qavo

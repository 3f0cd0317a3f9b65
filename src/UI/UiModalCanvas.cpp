/*
 * Sets a modal's canvas order and pointer receiver, reusing components that are already there.
 */
#include "UI/UiModalCanvas.h"

#include "Engine/Ui/Canvas.h"

namespace Qavo::UiModalCanvas {

void ApplyModalSorting(SceneObject& root, int sortingOrder) {
    root.GetOrAdd<Canvas>().SetSortingOrder(sortingOrder);
    root.GetOrAdd<PointerReceiver>();
}

} // namespace Qavo::UiModalCanvas

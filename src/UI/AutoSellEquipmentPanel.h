#pragma once

namespace Qavo {

class SceneObject;

/// The popup in which the player chooses the qualities that are sold as they drop. There is at most one.
namespace AutoSellEquipmentPanel {

/// Opens it on the canvas around `context`; a null context only closes an open one.
void Show(SceneObject* context);
void Hide();

} // namespace AutoSellEquipmentPanel
} // namespace Qavo

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Qavo {

class SceneObject;
struct EquipmentInstance;

/// The modal detail view of one owned piece, with its sockets and the way to refining. One is open at a time.
namespace EquipmentTooltip {

inline constexpr int CustomActionSlotCount = 4;

struct ActionButton {
    std::string Label;
    /// Closes the tooltip itself, if it should close.
    std::function<void()> Action;
};

// `parent` is the caller's object; the tooltip covers the screen that it is on. A null piece shows nothing.

/// With a close button. `onClose` may be null.
void Show(SceneObject& parent, std::shared_ptr<EquipmentInstance> piece, std::function<void()> onClose,
          bool isCompanion);
/// With the first CustomActionSlotCount buttons in place of the close button.
void Show(SceneObject& parent, std::shared_ptr<EquipmentInstance> piece, std::vector<ActionButton> buttons,
          bool isCompanion);
/// An open gem picker stays.
void Hide();

/// Opens the gem picker for one socket. After a change the tooltip is shown anew, with only a close button.
void ShowGemSocketPanel(SceneObject& parent, const std::shared_ptr<EquipmentInstance>& piece, int socketIndex);

} // namespace EquipmentTooltip
} // namespace Qavo

#pragma once

#include <functional>
#include <memory>

namespace Qavo {

class SceneObject;
struct EquipmentInstance;

/// The tooltip's modal list of the ring's gems that may go into one socket. One is open at a time.
namespace EquipmentGemPicker {

/// The cells that the template holds; the picker makes none.
inline constexpr int GemCellPoolSize = 48;

/// Closes itself and calls `onChanged` when a gem has gone in or come out.
void Show(SceneObject& parent, std::shared_ptr<EquipmentInstance> piece, int socketIndex,
          std::function<void()> onChanged);

} // namespace EquipmentGemPicker
} // namespace Qavo

#pragma once

#include <functional>
#include <memory>

namespace Qavo {

class SceneObject;
struct EquipmentInstance;

/// The modal panel in which a piece's affixes are locked, refined and reforged. One is open at a time.
namespace EquipmentRefineUI {

/// Starts with no locks. `onChanged`, which may be null, runs after each successful operation; the panel stays open.
void Show(SceneObject& parent, std::shared_ptr<EquipmentInstance> piece, bool isCompanion,
          std::function<void()> onChanged);
void Hide();

} // namespace EquipmentRefineUI
} // namespace Qavo

#pragma once

#include <functional>
#include <memory>

namespace Qavo {

class SceneObject;
struct EquipmentInstance;

/// The modal panel that sets a worn piece beside a candidate. One is open at a time.
namespace EquipmentComparePanel {

/// Shows nothing unless there are two pieces of one slot. Either button closes the panel and then runs its action,
/// which may be null; the swap itself is the caller's.
void Show(SceneObject& parent, const std::shared_ptr<EquipmentInstance>& equipped,
          const std::shared_ptr<EquipmentInstance>& candidate, std::function<void()> onReplace,
          std::function<void()> onClose);
void Hide();

} // namespace EquipmentComparePanel
} // namespace Qavo

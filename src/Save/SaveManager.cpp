#include "Save/SaveManager.h"

#include "Engine/Time.h"

namespace Qavo {

void SaveManager::MarkInventoryDirtyForSave() {
    _inventorySaveDueTime = Time::RealNow() + 1.5;
}

} // namespace Qavo

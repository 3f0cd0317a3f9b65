#pragma once

#include "Save/SaveData.h"

#include <cstddef>

/// What the save reader and the transfer-code import do alike to a record that comes in, before anything restores it:
/// it is brought into the range of what a game can make.
namespace Qavo::SaveIntake {

/// No negative balance, point or count, no stack of the ring above its item's limit, each learned skill once and of the
/// spirit-root elements only those that the game knows, each list up to its bound.
void BringIntoRange(SaveData& data);
/// Cuts every text that the game keeps to the longest that it writes there, at a character boundary, and leaves out
/// the control characters that none of them has. Gives the number of texts that changed.
[[nodiscard]] std::size_t BoundTexts(SaveData& data);

} // namespace Qavo::SaveIntake

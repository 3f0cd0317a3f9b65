#pragma once

#include "Realm/RealmPosition.h"

namespace Qavo {

struct SaveData;

/// Rebuilds the rules' state from an up-to-date record. Nothing in the record is trusted: numbers are brought into
/// range, and what the game no longer knows is dropped without a word.
namespace SaveRestore {

/// Empties the managers that Apply fills, and the player's attribute sheet.
void PrepareRuntimeForLoad();
void Apply(const SaveData& data);

/// The nearest position that the ladder of realms has.
[[nodiscard]] RealmPosition OnLadder(RealmPosition position);
/// Where the restored player stands: the saved position brought onto the ladder, or in old saves the one that
/// follows from the history.
[[nodiscard]] RealmPosition PlayerPositionOf(const SaveData& data);
/// The stage at which the restored game goes on; the number of stages when every one is won.
[[nodiscard]] int StageIndexOf(const SaveData& data);

} // namespace SaveRestore
} // namespace Qavo

#pragma once

namespace Qavo {

struct SaveData;

/// Rebuilds the rules' state from an up-to-date record. Nothing in the record is trusted: numbers are brought into
/// range, and what the game no longer knows is dropped without a word.
namespace SaveRestore {

/// Empties the managers that Apply fills, and the player's attribute sheet.
void PrepareRuntimeForLoad();
void Apply(const SaveData& data);

} // namespace SaveRestore
} // namespace Qavo

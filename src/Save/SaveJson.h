#pragma once

#include "Save/SaveData.h"

#include <string_view>

/// The text of a save file.
namespace Qavo::SaveJson {

[[nodiscard]] std::string Write(const SaveData& data);
/// Throws when the text holds no record, or far more than any game. Every entry is read: the bounds of the lists come
/// after the migration and the rules of the restore (SaveIntake).
[[nodiscard]] SaveData Read(std::string_view text);

} // namespace Qavo::SaveJson

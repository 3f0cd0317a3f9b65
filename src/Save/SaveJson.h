#pragma once

#include "Save/SaveData.h"

#include <string_view>

/// The text of a save file.
namespace Qavo::SaveJson {

[[nodiscard]] std::string Write(const SaveData& data);
/// Throws when the text holds no record.
[[nodiscard]] SaveData Read(std::string_view text);

} // namespace Qavo::SaveJson

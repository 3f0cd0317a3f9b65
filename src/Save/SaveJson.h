#pragma once

#include "Save/SaveData.h"

#include <string_view>

/// The text of a save file.
namespace Qavo::SaveJson {

[[nodiscard]] std::string Write(const SaveData& data);
/// Throws when the text holds no record. `cut` gets the keys of the lists that held more than a game can make; the
/// entries past the bounds are left out.
[[nodiscard]] SaveData Read(std::string_view text, std::vector<std::string_view>* cut = nullptr);

} // namespace Qavo::SaveJson

#pragma once

#include <string>

/// Small values that belong to the device and not to a save. Changes reach the disk with Save, and at quit.
namespace Qavo::Preferences {

[[nodiscard]] bool HasKey(const std::string& key);
[[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback = "");
[[nodiscard]] int GetInt(const std::string& key, int fallback = 0);
void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void DeleteKey(const std::string& key);
/// A failure is logged, and the next call tries again.
void Save();

} // namespace Qavo::Preferences

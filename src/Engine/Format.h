#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Qavo {

// Every number that the player reads is written by one of these. They round the decimal digits that the number's type
// can hold (7 for a float, 15 for a double), halves away from zero, and never write "-0".

/// Exactly `decimals` decimals: "12", "12.3", "12.30".
[[nodiscard]] std::string Fixed(float value, int decimals);
[[nodiscard]] std::string Fixed(double value, int decimals);
/// At most `decimals` decimals: "12", "12.3".
[[nodiscard]] std::string Trimmed(float value, int decimals);
/// As Trimmed, with a sign: "+12.3", "-1". What rounds to zero is written as `zero`.
[[nodiscard]] std::string Signed(float value, int decimals, const char* zero = "0");
/// A ratio with exactly `decimals` decimals: "12.5%" for 0.125.
[[nodiscard]] std::string Percentage(float ratio, int decimals = 0);
/// Digits in groups of three: "1,234,567".
[[nodiscard]] std::string Grouped(std::int64_t value);
/// The shortest general form: "20", "0.15", "3000000", "1E+11".
[[nodiscard]] std::string Shortest(float value);
/// "yyyy-MM-dd HH:mm" in local time; nothing outside the years 1 to 9999.
[[nodiscard]] std::optional<std::string> LocalDateTime(std::int64_t unixSeconds);

} // namespace Qavo

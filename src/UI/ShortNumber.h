#pragma once

#include <cstdint>
#include <string>

namespace Qavo {

// Large amounts in 万 and 亿, with two decimals.

/// "9999", "1.00万", "1.23亿".
[[nodiscard]] std::string ShortNumber(std::int64_t value);
/// "9999.0", "1.00万", "1.23亿".
[[nodiscard]] std::string ShortNumber(float value);

} // namespace Qavo

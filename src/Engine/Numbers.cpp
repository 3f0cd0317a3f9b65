/*
 * TruncateToInt64 is the one place that casts, after it has dealt with NaN and the limits; the
 * other functions round first and narrow last.
 */
#include "Engine/Numbers.h"

#include <cmath>

namespace Qavo {

std::int64_t TruncateToInt64(double value) {
    // 2^63 is exact as a double, but the largest int64 is not. Casting a value outside the range
    // would be undefined behaviour.
    constexpr double Limit = 0x1p63;
    if (std::isnan(value))
        return 0;
    if (value >= Limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -Limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::int64_t RoundToInt64(double value) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return TruncateToInt64(std::rint(value));
}

int RoundToInt(double value) {
    return SaturateToInt(RoundToInt64(value));
}

int TruncateToInt(double value) {
    return SaturateToInt(TruncateToInt64(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

} // namespace Qavo

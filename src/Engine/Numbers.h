/*
 * Conversions and arithmetic that stop at the limits of the integer type instead of wrapping or
 * being undefined. The floating-point conversions narrow to int through SaturateToInt, and the
 * templates let the compiler's checked built-ins detect overflow and then pick the limit from the
 * operands' signs. Their second parameter takes no part in type deduction, so an int64 can be
 * combined with a plain literal.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Qavo {

// The only ways from a floating-point number to an integer. All of them saturate, and NaN gives 0.

/// Halves go to the even neighbour.
[[nodiscard]] std::int64_t RoundToInt64(double value);
[[nodiscard]] int RoundToInt(double value);
/// Toward zero.
[[nodiscard]] std::int64_t TruncateToInt64(double value);
[[nodiscard]] int TruncateToInt(double value);
[[nodiscard]] int FloorToInt(double value);
[[nodiscard]] int CeilToInt(double value);

/// NaN gives 0.
[[nodiscard]] constexpr float Clamp01(float value) {
    // NaN fails the first comparison and so ends at 0.
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

[[nodiscard]] constexpr int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return value > Limits::max() ? Limits::max() : value < Limits::min() ? Limits::min() : static_cast<int>(value);
}

template <std::signed_integral T>
[[nodiscard]] constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b alone tells the
    // direction.
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
[[nodiscard]] constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    // Subtracting a negative number can only overflow upward: for int, the maximum minus -1 stays
    // at the maximum.
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
[[nodiscard]] constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product;
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    // Neither factor can be zero after an overflow, so equal signs mean a product that is too
    // large and different signs one that is too small.
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

} // namespace Qavo

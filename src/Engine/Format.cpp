/*
 * Formats numbers and dates as display text. The fixed-point functions go through ScaledDigits,
 * which rounds on decimal digits, so binary noise past the significant ones has no effect: the
 * double 2.675 gives 2.68 at two decimals.
 */
#include "Engine/Format.h"

#include <fmt/core.h>

#include <cmath>
#include <ctime>

namespace Qavo {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

/// The digits of |value| x 10^decimals, rounded to a whole number.
std::string ScaledDigits(double value, int significant, int decimals) {
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const std::size_t exponentAt = scientific.find('e');
    // The number of digits kept, counted from the first significant one. Below 0, the value is
    // less than a tenth of the last place and rounds to 0.
    const int kept = std::stoi(scientific.substr(exponentAt + 1)) + 1 + decimals;
    if (kept < 0)
        return "0";

    // The leading zero takes a carry out of the first digit.
    std::string digits = std::string{'0', scientific[0]} + scientific.substr(2, exponentAt - 2);
    // Keeps the leading zero, the wanted digits and one more that decides the rounding. For 9.96
    // at one decimal, "0996" drops its 6 and carries "099" to "100", which becomes 10.0.
    digits.resize(kept + 2, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) {
        auto digit = digits.rbegin();
        for (; *digit == '9'; ++digit)
            *digit = '0';
        ++*digit;
    }
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

std::string FixedWith(double value, int significant, int decimals) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    const std::string digits = ScaledDigits(value, significant, decimals);
    // Padding leaves a digit before the point: 0.05 at two decimals has the digits "5", padded to
    // "005" and shown as "0.05".
    std::string text = fmt::format("{:0>{}}", digits, decimals + 1);
    if (decimals > 0)
        text.insert(text.size() - decimals, 1, '.');
    // A negative value that rounds to zero loses its sign.
    return value < 0 && digits != "0" ? '-' + text : text;
}

} // namespace

std::string Fixed(float value, int decimals) {
    return FixedWith(value, FloatDigits, decimals);
}

std::string Fixed(double value, int decimals) {
    return FixedWith(value, DoubleDigits, decimals);
}

std::string Trimmed(float value, int decimals) {
    std::string text = Fixed(value, decimals);
    // Without a point the zeros count, and 100 must not become 1.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string Signed(float value, int decimals, const char* zero) {
    // Zero is judged after rounding, so 0.04 at one decimal also returns `zero`.
    const std::string text = Trimmed(value, decimals);
    if (text == "0")
        return zero;
    return value > 0 ? '+' + text : text;
}

std::string Percentage(float ratio, int decimals) {
    return Fixed(ratio * 100, decimals) + '%';
}

std::string Grouped(std::int64_t value) {
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

std::string Shortest(float value) {
    // Adding 0 turns negative zero into plain zero.
    return fmt::format("{:.{}G}", value + 0.0f, FloatDigits);
}

std::optional<std::string> LocalDateTime(std::int64_t unixSeconds) {
    constexpr int BaseYear = 1900;
    const std::time_t time = unixSeconds;
    std::tm local{};
    // Years outside 1 to 9999 are refused, as is a time that cannot be converted.
    if (!localtime_r(&time, &local) || local.tm_year < 1 - BaseYear || local.tm_year > 9999 - BaseYear)
        return std::nullopt;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.tm_year + BaseYear, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min);
}

} // namespace Qavo

/*
 * Picks the unit for an amount by its size; amounts below 10,000, negative ones included, are
 * written out.
 */
#include "UI/ShortNumber.h"

#include "Engine/Format.h"

namespace Qavo {
namespace {

constexpr int Wan = 10'000;
constexpr int Yi = 100'000'000;

} // namespace

std::string ShortNumber(std::int64_t value) {
    // The larger unit goes first, as such values would pass the smaller test too.
    if (value >= Yi)
        return Fixed(static_cast<double>(value) / Yi, 2) + "亿";
    return value >= Wan ? Fixed(static_cast<float>(value) / Wan, 2) + "万" : std::to_string(value);
}

std::string ShortNumber(float value) {
    if (value >= Yi)
        return Fixed(value / Yi, 2) + "亿";
    return value >= Wan ? Fixed(value / Wan, 2) + "万" : Fixed(value, 1);
}

} // namespace Qavo

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Qavo {

/// Red, green, blue and alpha, each 0 to 1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    /// "RRGGBB", as a colour tag takes it.
    [[nodiscard]] std::string ToHex() const;
    /// 0xRRGGBBAA.
    [[nodiscard]] std::uint32_t Packed() const;
    /// Reads "#rgb", "#rrggbb", "#rrggbbaa" or one of a few plain names such as "red".
    [[nodiscard]] static std::optional<Color> Parse(std::string_view text);

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(const Color& a, const Color& b) {
        return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
    }
};

inline constexpr Color White{1, 1, 1, 1};

} // namespace Qavo

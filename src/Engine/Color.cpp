/*
 * Converts colours between float channels, packed bytes and text. Parse turns a known name into
 * its hex form first, so names and hex codes share one path.
 */
#include "Engine/Color.h"

#include "Engine/Numbers.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

namespace Qavo {
namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"white", "#ffffff"},  {"black", "#000000"},  {"grey", "#808080"}, {"red", "#ff0000"},  {"green", "#008000"},
    {"yellow", "#ffff00"}, {"orange", "#ffa500"}, {"blue", "#0000ff"}, {"cyan", "#00ffff"},
};

// Out-of-range channels are clamped first, so a byte cannot spill into its neighbour in Packed.
std::uint32_t ToByte(float channel) {
    return static_cast<std::uint32_t>(RoundToInt64(Clamp01(channel) * 255));
}

} // namespace

std::string Color::ToHex() const {
    return fmt::format("{:06X}", Packed() >> 8);
}

std::uint32_t Color::Packed() const {
    return ToByte(R) << 24 | ToByte(G) << 16 | ToByte(B) << 8 | ToByte(A);
}

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, hex] : NamedColors)
        if (text == name)
            text = hex;
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);

    std::uint32_t value = 0;
    // Only the end position is checked. An empty or overlong number gets past this and is refused
    // by the length switch below.
    if (std::from_chars(text.data(), text.data() + text.size(), value, 16).ptr != text.data() + text.size())
        return std::nullopt;
    const auto channel = [value](int shift, std::uint32_t max) {
        return static_cast<float>(value >> shift & max) / static_cast<float>(max);
    };
    switch (text.size()) {
    // Dividing by 15 gives the same colour as doubled digits: a is 10 / 15, and aa is 170 / 255.
    case 3: return Color{channel(8, 15), channel(4, 15), channel(0, 15)};
    case 6: return Color{channel(16, 255), channel(8, 255), channel(0, 255)};
    case 8: return Color{channel(24, 255), channel(16, 255), channel(8, 255), channel(0, 255)};
    default: return std::nullopt;
    }
}

} // namespace Qavo

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Qavo {

/// Specialise with an array of the members' names, in order, for an enum that counts from 0 and is stored by name.
template <class Enum>
inline constexpr std::nullptr_t EnumNames = nullptr;

template <class Enum>
inline constexpr std::size_t EnumCount = EnumNames<Enum>.size();

template <class Enum>
inline constexpr std::array<Enum, EnumCount<Enum>> EnumValues = [] {
    std::array<Enum, EnumCount<Enum>> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<Enum>(i);
    return values;
}();

/// The member's place in a table that has a row for each.
template <class Enum>
[[nodiscard]] constexpr std::size_t IndexOf(Enum value) {
    return static_cast<std::size_t>(value);
}

/// Empty for a value that is no member.
template <class Enum>
[[nodiscard]] constexpr std::string_view NameOf(Enum value) {
    return IndexOf(value) < EnumCount<Enum> ? EnumNames<Enum>[IndexOf(value)] : "";
}

template <class Enum>
[[nodiscard]] constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (const Enum value : EnumValues<Enum>)
        if (NameOf(value) == name)
            return value;
    return std::nullopt;
}

} // namespace Qavo

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Qavo {

// All text is UTF-8. A byte that is not valid UTF-8 reads as U+FFFD.

[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);
[[nodiscard]] std::string EncodeUtf8(std::u32string_view text);

[[nodiscard]] bool IsUtf8(std::string_view text);
[[nodiscard]] std::string MendUtf8(std::string_view text);
/// The same, or none when the mended text would be longer than `maxBytes`: each stray byte takes three.
[[nodiscard]] std::optional<std::string> MendUtf8(std::string_view text, std::size_t maxBytes);
[[nodiscard]] std::string_view WithoutByteOrderMark(std::string_view text);

[[nodiscard]] bool IsWhiteSpace(char32_t character);
[[nodiscard]] bool IsControl(char32_t character);
/// Removes white space, the ideographic space included, from both ends or from the end.
[[nodiscard]] std::string Trim(std::string_view text);
/// The part of the text between the white space at its ends, by the same rule as Trim, looking only at the ends.
[[nodiscard]] std::string_view TrimmedView(std::string_view text);
[[nodiscard]] std::string TrimEnd(std::string_view text);
[[nodiscard]] bool IsBlank(std::string_view text);
[[nodiscard]] inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Limits on what the player types count 16-bit units: a Chinese character is one, an emoji two.
[[nodiscard]] constexpr std::size_t Utf16Length(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}
/// Counted where the text lies, however long it is.
[[nodiscard]] std::size_t Utf16Length(std::string_view text);

/// A decimal number with an optional sign and white space around it; nothing for other text or a number too large.
[[nodiscard]] std::optional<std::int64_t> ParseInt64(std::string_view text);
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);

/// Empty pieces are kept.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);
[[nodiscard]] std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// Each text once, where it first stands.
[[nodiscard]] std::vector<std::string> WithoutRepeats(std::span<const std::string> texts);
/// The same in place, at a few bytes for each text, however many there are and whatever they are made of.
void EraseRepeats(std::vector<std::string>& texts);

} // namespace Qavo

#include "Engine/Strings.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <numeric>

namespace Qavo {
namespace {

std::u32string_view WithoutTrailingSpace(std::u32string_view text) {
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    // A view, since the text may come from a save and be megabytes long.
    std::string_view digits = TrimmedView(text);
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);
    Integer value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (auto next = text.begin(); next != text.end(); ++next) {
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(decoded));
        if (invalid == text.end())
            break;
        decoded += U'\uFFFD';
        next = invalid;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
    return encoded;
}

bool IsUtf8(std::string_view text) {
    // A save is mostly ASCII, which is looked at eight bytes at a time; the rest is checked a run at a time. A run
    // ends at an ASCII byte, which no sequence of several bytes holds.
    constexpr std::uint64_t HighBits = 0x8080'8080'8080'8080;
    const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    const char* next = text.data();
    const char* const end = next + text.size();
    while (next != end) {
        std::uint64_t eight = 0;
        while (end - next >= 8 && (std::memcpy(&eight, next, 8), (eight & HighBits) == 0))
            next += 8;
        next = std::find_if_not(next, end, isAscii);
        const char* const run = std::find_if(next, end, isAscii);
        if (!utf8::is_valid(next, run))
            return false;
        next = run;
    }
    return true;
}

std::string MendUtf8(std::string_view text) {
    return *MendUtf8(text, std::string::npos);
}

// Byte for byte as DecodeUtf8 mends, without a copy of four bytes a character. The length is known before anything
// is copied, so a text that would grow past the bound costs no memory.
std::optional<std::string> MendUtf8(std::string_view text, std::size_t maxBytes) {
    static constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    const auto mend = [text](const auto& valid, const auto& broken) {
        for (auto next = text.begin(); next != text.end(); ++next) {
            const auto invalid = utf8::find_invalid(next, text.end());
            valid(next, invalid);
            if (invalid == text.end())
                break;
            broken();
            next = invalid;
        }
    };
    std::size_t length = 0;
    mend([&length](auto first, auto last) { length += static_cast<std::size_t>(last - first); },
         [&length] { length += Replacement.size(); });
    if (length > maxBytes)
        return std::nullopt;
    std::string mended;
    mended.reserve(length);
    mend([&mended](auto first, auto last) { mended.append(first, last); }, [&mended] { mended += Replacement; });
    return mended;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.substr(text.starts_with(Mark) ? Mark.size() : 0);
}

bool IsWhiteSpace(char32_t character) {
    if (character < 0x80)
        return (character >= U'\t' && character <= U'\r') || character == U' ';
    constexpr std::u32string_view Others = U" \x85\xA0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (character >= U'\t' && character <= U'\r') || (character >= 0x2000 && character <= 0x200A) ||
           Others.find(character) != std::u32string_view::npos;
}

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

std::string Trim(std::string_view text) {
    const std::u32string decoded = DecodeUtf8(text);
    return EncodeUtf8(WithoutTrailingSpace({std::ranges::find_if_not(decoded, IsWhiteSpace), decoded.end()}));
}

std::string_view TrimmedView(std::string_view text) {
    // A paste may hold megabytes of blanks, so a run of ASCII white space is passed over in one sweep: an ASCII byte is
    // a character of its own, whatever stands around it.
    const auto isAsciiSpace = [](char byte) {
        return static_cast<unsigned char>(byte) < 0x80 && IsWhiteSpace(static_cast<unsigned char>(byte));
    };
    // The bytes of the white space character that the text begins with, or 0. A byte that is not UTF-8 reads as
    // U+FFFD, which is not white space.
    const auto spaceAtStart = [](std::string_view rest) -> std::size_t {
        const auto lead = static_cast<unsigned char>(rest.front());
        if (lead < 0x80)
            return IsWhiteSpace(lead) ? 1 : 0;
        const std::size_t length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
        const std::string_view character = rest.substr(0, length);
        if (character.size() < length || !IsUtf8(character))
            return 0;
        auto next = character.begin();
        return IsWhiteSpace(utf8::unchecked::next(next)) ? length : 0;
    };
    while (!text.empty()) {
        text.remove_prefix(static_cast<std::size_t>(std::ranges::find_if_not(text, isAsciiSpace) - text.begin()));
        if (const std::size_t space = text.empty() ? 0 : spaceAtStart(text); space > 0)
            text.remove_prefix(space);
        else
            break;
    }
    while (!text.empty()) {
        text.remove_suffix(
            static_cast<std::size_t>(std::find_if_not(text.rbegin(), text.rend(), isAsciiSpace) - text.rbegin()));
        if (text.empty())
            break;
        std::size_t start = text.size() - 1;
        while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        if (spaceAtStart(text.substr(start)) != text.size() - start)
            break;
        text.remove_suffix(text.size() - start);
    }
    return text;
}

std::string TrimEnd(std::string_view text) {
    return EncodeUtf8(WithoutTrailingSpace(DecodeUtf8(text)));
}

bool IsBlank(std::string_view text) {
    return TrimmedView(text).empty();
}

std::size_t Utf16Length(std::string_view text) {
    // As DecodeUtf8 reads it, each stray byte a character, without its copy of four bytes a character.
    std::size_t units = 0;
    for (auto next = text.begin(); next != text.end(); ++next) {
        const auto invalid = utf8::find_invalid(next, text.end());
        while (next != invalid)
            units += Utf16Length(utf8::unchecked::next(next));
        if (invalid == text.end())
            break;
        ++units;
    }
    return units;
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        if (&piece != pieces.data())
            joined += separator;
        joined += piece;
    }
    return joined;
}

std::vector<std::string> WithoutRepeats(std::span<const std::string> texts) {
    std::vector<std::string> kept(texts.begin(), texts.end());
    EraseRepeats(kept);
    return kept;
}

void EraseRepeats(std::vector<std::string>& texts) {
    // The positions sorted by text, and among equal texts by position, so that a repeat follows the text that it
    // repeats. A forged list may hold millions of texts: sorting costs the same whatever they are made of, where a
    // table keyed by a fixed hash would let texts chosen for their hashes crowd into one place, and the positions
    // take a few bytes a text where a set of the texts would cost several times the list.
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, [&texts](std::size_t a, std::size_t b) { return texts[a] < texts[b]; });
    std::vector<bool> repeat(texts.size());
    for (std::size_t i = 1; i < order.size(); ++i)
        repeat[order[i]] = texts[order[i]] == texts[order[i - 1]];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!repeat[i]) {
            if (kept != i)
                texts[kept] = std::move(texts[i]);
            ++kept;
        }
    texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(kept), texts.end());
}

} // namespace Qavo

/*
 * Turns marked-up text into one styled character for each one shown. The parser walks the decoded
 * text and offers each bracketed stretch to OpenTags, which keeps a separate stack for each kind
 * of tag; a stretch it refuses is kept as plain text.
 */
#include "Engine/Ui/RichText.h"

#include "Engine/Strings.h"

namespace Qavo {
namespace {

// Limits the search for a closing bracket to 17 characters, so a lone '<' never scans the rest of
// the text.
constexpr std::size_t LongestTag = std::string_view("<color=#rrggbbaa>").size();

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// False when `tag`, given without its brackets, is not one that can be followed.
    bool Follow(std::string_view tag) {
        if (tag == "b")
            return Open<char>(_bolds, 'b');
        if (tag.starts_with("color="))
            return Open(_colors, Color::Parse(tag.substr(tag.find('=') + 1)));
        if (tag.starts_with("size="))
            return Open(_sizes, ParseInt(tag.substr(tag.find('=') + 1)));
        // A closing tag with nothing open fails here and so shows up as text. Separate stacks let
        // tags of different kinds overlap.
        return (tag == "/b" && Close(_bolds)) || (tag == "/color" && Close(_colors)) ||
               (tag == "/size" && Close(_sizes));
    }

    // The innermost open tag wins, and closing it brings back the one around it.
    [[nodiscard]] StyledCharacter Style(char32_t character) const {
        return {.Character = character,
                .Tint = _colors.empty() ? std::nullopt : std::optional(_colors.back()),
                .FontSize = _sizes.empty() ? 0 : static_cast<float>(_sizes.back()),
                .Bold = !_bolds.empty()};
    }

private:
    template <class T>
    static bool Open(std::vector<T>& open, std::optional<T> value) {
        // A value that did not parse opens nothing, and the tag stays visible.
        if (value)
            open.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& open) {
        if (open.empty())
            return false;
        open.pop_back();
        return true;
    }

    std::vector<Color> _colors;
    std::vector<int> _sizes;
    // Only the depth matters, not the characters.
    std::vector<char> _bolds;
};

} // namespace

StyledText ParseRichText(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    StyledText styled;
    styled.reserve(characters.size());
    OpenTags tags;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == '<') {
            const std::u32string_view ahead = std::u32string_view(characters).substr(i, LongestTag);
            const std::size_t close = ahead.find('>');
            if (close != std::u32string_view::npos && tags.Follow(EncodeUtf8(ahead.substr(1, close - 1)))) {
                // Stops on the '>', which the loop's own step then passes: for "<b>", close is 2.
                i += close;
                continue;
            }
        }
        styled.push_back(tags.Style(characters[i]));
    }
    return styled;
}

StyledText Unstyled(std::u32string_view text) {
    StyledText styled;
    styled.reserve(text.size());
    for (const char32_t character : text)
        styled.push_back({.Character = character});
    return styled;
}

} // namespace Qavo

/*
 * Measures styled text, breaks it into lines and gives each glyph its place. Greedy measures all
 * glyphs, asks the line breaking library where breaks are allowed, and adds lines one after the
 * other; balancing repeats this at narrower widths. Glyphs keep the order and number of the
 * characters, so one index serves text, glyphs and break chances. CutTo shortens a finished layout
 * and ends it with an ellipsis. Positions count down from the top of the text.
 */
#include "Engine/Ui/TextLayout.h"

#include "Engine/Application.h"
#include "Engine/Strings.h"

#include <linebreak.h>

#include <algorithm>

namespace Qavo {
namespace {

// In fractions of the font size.
constexpr float LineHeight = 1.25f;
constexpr float BaselineBelowCenter = 0.36f;

std::vector<TextLayout::Glyph> Measure(const StyledText& text, const TextLayout::Options& options) {
    FontMetrics& font = App().Outside().Font;
    std::vector<TextLayout::Glyph> glyphs;
    glyphs.reserve(text.size());
    for (StyledCharacter style : text) {
        // A size set by a tag wins over the label's, and both are zoomed, so tagged parts shrink
        // in proportion.
        style.FontSize = (style.FontSize > 0 ? style.FontSize : options.FontSize) * options.Zoom;
        style.Bold |= options.Bold;
        const float advance = IsControl(style.Character) ? 0 : font.Advance(style.Character, style.Bold);
        glyphs.push_back({.Style = style, .Advance = advance * style.FontSize});
    }
    return glyphs;
}

/// For each character, whether a line may end after it.
std::string BreakChances(const StyledText& text) {
    std::vector<utf32_t> characters;
    characters.reserve(text.size());
    for (const StyledCharacter& style : text)
        characters.push_back(style.Character);
    // The text is UTF-32, so there is one entry per character and the entries line up with the
    // glyphs.
    std::string chances(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(characters.data(), characters.size(), "zh", chances.data());
    return chances;
}

// Returns the index after the line's last glyph. A line feed belongs to the line it ends.
std::size_t EndOfLine(const std::vector<TextLayout::Glyph>& glyphs, const std::string& chances, std::size_t first,
                      float width) {
    constexpr float Tolerance = 0.01f;
    std::size_t lastChance = first;
    float x = 0;
    for (std::size_t i = first; i < glyphs.size(); ++i) {
        const char32_t character = glyphs[i].Style.Character;
        if (character == '\n')
            return i + 1;
        // A space may hang over the edge without ending the line. The check i > first grants each
        // line at least one glyph, without which Greedy would never advance. With glyphs 20 wide
        // and a width of 70, "aa bb" overflows at the first b and breaks after the space.
        x += glyphs[i].Advance;
        // A word wider than the line is cut where it must be.
        if (x > width + Tolerance && i > first && character != ' ')
            return lastChance > first ? lastChance : i;
        if (chances[i] == LINEBREAK_ALLOWBREAK)
            lastChance = i + 1;
    }
    return glyphs.size();
}

void AddLine(TextLayout& layout, std::size_t first, std::size_t end, const TextLayout::Options& options) {
    TextLayout::Line line{.First = first, .End = end, .Top = layout.Size.Y};
    // A line without glyphs still needs a height, so it takes the label's own size.
    float fontSize = first == end ? options.FontSize * options.Zoom : 0;
    float x = 0;
    for (std::size_t i = first; i < end; ++i) {
        TextLayout::Glyph& glyph = layout.Glyphs[i];
        glyph.X = x;
        x += glyph.Advance;
        fontSize = std::max(fontSize, glyph.Style.FontSize);
        // Trailing spaces do not count, so they cannot shift centred or right-aligned text. Spaces
        // between words do, as x runs on through them.
        if (!IsWhiteSpace(glyph.Style.Character))
            line.Width = x;
    }
    // The largest glyph sets the line's height. At size 30 and spacing 1 it is 37.5, with the
    // baseline 18.75 + 10.8 = 29.55 below Top.
    line.Height = fontSize * LineHeight * options.LineSpacing;
    line.Baseline = line.Top + line.Height / 2 + fontSize * BaselineBelowCenter;
    layout.Lines.push_back(line);
    layout.Size = {std::max(layout.Size.X, line.Width), line.Top + line.Height};
}

/// Fills each line as far as it goes.
TextLayout Greedy(const StyledText& text, const TextLayout::Options& options) {
    TextLayout layout{.Glyphs = Measure(text, options)};
    const std::string chances = BreakChances(text);
    for (std::size_t first = 0; first < text.size(); first = layout.Lines.back().End)
        AddLine(layout, first, EndOfLine(layout.Glyphs, chances, first, options.WrapWidth), options);
    // Empty text, or text ending in a line feed, gets a final empty line: "ab\n" has two. Lines is
    // therefore never empty, and callers may use its back.
    if (text.empty() || text.back().Character == '\n')
        AddLine(layout, text.size(), text.size(), options);
    return layout;
}

} // namespace

TextLayout TextLayout::Of(const StyledText& text, const Options& options) {
    TextLayout layout = Greedy(text, options);
    const std::size_t lineCount = layout.Lines.size();
    if (!options.Balanced || lineCount < 2)
        return layout;
    // The narrowest width that needs no more lines gives the most even ones.
    constexpr float Precision = 0.25f;
    Options narrower = options;
    // Halves the range between a width that takes more lines and one that does not. The greedy
    // result's own width is known to do, so the search starts there: from 100 it takes 9 trials.
    // `layout` holds the last trial that kept the line count.
    for (float tooNarrow = 0, wideEnough = layout.Size.X; wideEnough - tooNarrow > Precision;) {
        narrower.WrapWidth = (tooNarrow + wideEnough) / 2;
        TextLayout trial = Greedy(text, narrower);
        if (trial.Lines.size() > lineCount) {
            tooNarrow = narrower.WrapWidth;
        } else {
            wideEnough = narrower.WrapWidth;
            layout = std::move(trial);
        }
    }
    return layout;
}

// Needs a lineCount from 1 to the present number of lines, and a last kept line that does not
// start and end at 0.
void TextLayout::CutTo(std::size_t lineCount, float width) {
    Lines.resize(lineCount);
    Line& line = Lines.back();
    // The ellipsis takes the size, weight and tint of the last glyph kept before trimming.
    StyledCharacter ellipsis = Glyphs[line.End - 1].Style;
    ellipsis.Character = U'…';
    const float advance = App().Outside().Font.Advance(ellipsis.Character, ellipsis.Bold) * ellipsis.FontSize;
    while (line.End > line.First &&
           (IsWhiteSpace(Glyphs[line.End - 1].Style.Character) || line.Width + advance > width))
        line.Width = Glyphs[--line.End].X;
    // Drops the glyphs of the removed lines too, and extends the line by one for the ellipsis
    // added next.
    Glyphs.resize(line.End++);
    Glyphs.push_back({.Style = ellipsis, .X = line.Width, .Advance = advance});
    line.Width += advance;
    // The widest line may have been among those removed, so the width is taken anew from the rest.
    Size = {std::ranges::max(Lines, {}, &Line::Width).Width, line.Top + line.Height};
}

} // namespace Qavo

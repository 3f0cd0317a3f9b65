/*
 * Holds a label's settings, fits its text to a rectangle and paints the glyphs. LayoutIn makes the
 * layout on demand, applies the overflow rule and caches the result for one size. Setters that
 * affect measuring or line breaks drop that cache, while colour, alignment and outline are applied
 * later and leave it alone. Paint, FitsItsRectangle and the line origins all use the cached
 * layout; the preferred sizes are measured afresh at full size.
 */
#include "Engine/Ui/Text.h"

#include "Engine/Strings.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/TextLayout.h"

#include <cmath>

namespace Qavo {
namespace {

constexpr Color OutlineColor{0.02f, 0.03f, 0.06f, 0.9f};

StyledText Styled(const std::string& text, bool isRich) {
    return isRich ? ParseRichText(text) : Unstyled(DecodeUtf8(text));
}

/// The space above and below a line's glyphs may stick out.
float InkedBottom(const TextLayout::Line& line) {
    // A line with Top 40 and Height 40 counts as ending at 74 rather than 80.
    return line.Top + line.Height * 0.85f;
}

// Needs a layout with at least one line, which TextLayout::Of provides even for empty text. Half a
// unit of excess width is tolerated, so rounding does not force a smaller size.
bool Fits(const TextLayout& layout, Vec2 size) {
    return layout.Size.X <= size.X + 0.5f && InkedBottom(layout.Lines.back()) <= size.Y;
}

void Truncate(TextLayout& layout, Vec2 size) {
    std::size_t lines = layout.Lines.size();
    while (lines > 1 && InkedBottom(layout.Lines[lines - 1]) > size.Y)
        --lines;
    if (lines < layout.Lines.size())
        layout.CutTo(lines, size.X);
}

} // namespace

template <class Field, class Value>
Text& Text::ChangeLayout(Field& field, const Value& value) {
    // Setting the same value again keeps the layout, so setters may be called repeatedly at little
    // cost.
    if (Change(field, value))
        _layout.reset();
    return *this;
}

Text& Text::SetText(std::string_view text) {
    return ChangeLayout(_settings.Content, text);
}

Text& Text::SetColor(const Color& color) {
    Change(_settings.Tint, color);
    return *this;
}

Text& Text::SetFontSize(float size) {
    return ChangeLayout(_settings.FontSize, size);
}

Text& Text::SetBold(bool bold) {
    return ChangeLayout(_settings.Bold, bold);
}

Text& Text::SetAlign(TextAlign align) {
    // The layout stays valid, because LineOriginIn applies the alignment whenever an origin is
    // asked for.
    Change(_settings.Align, align);
    return *this;
}

Text& Text::SetRichText(bool rich) {
    return ChangeLayout(_settings.IsRich, rich);
}

Text& Text::SetWraps(bool wraps) {
    return ChangeLayout(_settings.Wraps, wraps);
}

Text& Text::SetOverflow(TextOverflow overflow) {
    return ChangeLayout(_settings.Overflow, overflow);
}

Text& Text::SetSmallestSize(float size) {
    return ChangeLayout(_settings.SmallestSize, size);
}

Text& Text::SetBalanced(bool balanced) {
    return ChangeLayout(_settings.Balanced, balanced);
}

Text& Text::SetLineSpacing(float factor) {
    return ChangeLayout(_settings.LineSpacing, factor);
}

Text& Text::SetOutline(float width) {
    Change(_settings.Outline, width);
    return *this;
}

void Text::CopyFrom(const Component& original) {
    // The cast relies on the original being a Text.
    _settings = static_cast<const Text&>(original)._settings;
}

std::string Text::ShownText() const {
    std::u32string shown;
    for (const StyledCharacter& style : Styled(_settings.Content, _settings.IsRich))
        shown += style.Character;
    return EncodeUtf8(shown);
}

float Text::PreferredWidth() const {
    return LayOut(TextLayout::NoWrap, 1).Size.X;
}

float Text::PreferredHeight() const {
    return LayOut(Owner().Size().X, 1).Size.Y;
}

bool Text::FitsItsRectangle() const {
    // Layout has already shrunk or cut the text, so this is false only if the result is still too
    // large.
    return _settings.Content.empty() || Fits(Layout(), Owner().Size());
}

TextLayout Text::LayOut(float width, float zoom) const {
    return TextLayout::Of(Styled(_settings.Content, _settings.IsRich),
                          {.FontSize = _settings.FontSize,
                           .Bold = _settings.Bold,
                           .LineSpacing = _settings.LineSpacing,
                           .WrapWidth = _settings.Wraps ? width : TextLayout::NoWrap,
                           .Zoom = zoom,
                           .Balanced = _settings.Balanced});
}

TextLayout Text::Shrunk(Vec2 size, float width) const {
    TextLayout layout = LayOut(width, 1);
    // The step grows with the font to bound the number of attempts: size 30 goes down by 1 to 15,
    // size 64 by 2 to 32.
    const float step = std::ceil(_settings.FontSize / 32);
    const float smallest = _settings.SmallestSize > 0 ? _settings.SmallestSize : _settings.FontSize / 2;
    // If no size fits, the last one tried is returned, so callers must not take a fit for granted.
    for (float smaller = _settings.FontSize - step; smaller >= smallest && !Fits(layout, size); smaller -= step)
        layout = LayOut(width, smaller / _settings.FontSize);
    return layout;
}

const TextLayout& Text::LayoutIn(Vec2 size) const {
    // Only the size is compared, so any setting that alters the layout has to reset it through
    // ChangeLayout.
    if (_layout && size == _laidOutSize)
        return *_layout;
    TextLayout layout = LayOut(size.X, 1);
    if (_settings.Overflow == TextOverflow::Shrink) {
        // NoWrap keeps the text on one line while it shrinks, apart from its own line breaks. If
        // even the smallest size is too wide, the check below starts again from full size, now
        // with wrapping.
        if (_settings.Balanced)
            layout = Shrunk(size, TextLayout::NoWrap);
        if (!Fits(layout, size))
            layout = Shrunk(size, size.X);
    } else if (_settings.Overflow == TextOverflow::Truncate) {
        Truncate(layout, size);
    }
    _layout = std::make_shared<TextLayout>(std::move(layout));
    _laidOutSize = size;
    // The reference points into the cache. It ends with the next layout for another size or the
    // next setter that resets the layout.
    return *_layout;
}

Vec2 Text::LineOriginIn(Vec2 size, std::size_t line) const {
    const TextLayout& layout = LayoutIn(size);
    // TextAlign runs row by row, so the remainder is the column and the quotient the row:
    // BottomRight, 8, gives 2 and 2.
    const int column = static_cast<int>(_settings.Align) % 3;
    const int row = static_cast<int>(_settings.Align) / 3;
    // Y counts up from the rectangle's lower edge while Top counts down. A layout 40 high, centred
    // in a height of 100, has its first line's top at 100 - 60 / 2 = 70.
    return {(size.X - layout.Lines[line].Width) * static_cast<float>(column) / 2,
            size.Y - (size.Y - layout.Size.Y) * static_cast<float>(row) / 2 - layout.Lines[line].Top};
}

void Text::Paint(Painter& painter) const {
    if (_settings.Content.empty())
        return;
    // The rims of all glyphs are painted first, so that no rim covers a neighbouring letter.
    if (_settings.Outline > 0)
        PaintGlyphs(painter, _settings.Outline);
    PaintGlyphs(painter, 0);
}

void Text::PaintGlyphs(Painter& painter, float outline) const {
    const TextLayout& layout = LayoutIn(painter.Size());
    for (std::size_t index = 0; index < layout.Lines.size(); ++index) {
        const TextLayout::Line& line = layout.Lines[index];
        // The pen sits on the baseline, below the line's upper corner. Passing the same size as
        // above matters: another one would replace the layout that this loop refers to.
        const Vec2 pen = LineOriginIn(painter.Size(), index) - Vec2{0, line.Baseline - line.Top};
        for (std::size_t i = line.First; i < line.End; ++i) {
            const auto& [style, x, advance] = layout.Glyphs[i];
            // Control characters are measured with no advance, and neither they nor spaces leave
            // any ink.
            if (advance == 0 || style.Character == ' ')
                continue;
            // The label's alpha is set to 1 here because the call below multiplies it in. Thus
            // rim, tagged colours and plain text fade together: at alpha 0.5 the rim gets 0.9 *
            // 0.5 = 0.45.
            const Color color = outline > 0 ? OutlineColor : style.Tint.value_or(_settings.Tint.WithAlpha(1));
            painter.Glyph(pen + Vec2{x, 0}, style.Character, style.FontSize, style.Bold, outline,
                          color.WithAlpha(color.A * _settings.Tint.A));
        }
    }
}

} // namespace Qavo

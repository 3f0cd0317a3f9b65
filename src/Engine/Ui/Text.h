#pragma once

#include "Engine/Ui/Widget.h"

namespace Qavo {

struct TextLayout;

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// What becomes of text that is too large for its rectangle.
enum class TextOverflow {
    /// It is drawn smaller, down to half its size.
    Shrink,
    Visible,
    /// Lines that do not fit are left out, and an ellipsis ends the last one that does.
    Truncate,
};

/// A label. It never takes taps.
class Text final : public Widget {
public:
    [[nodiscard]] const std::string& GetText() const { return _settings.Content; }
    Text& SetText(std::string_view text);
    /// For what the player typed or another device sent: no tag in it is followed, now or later.
    Text& SetPlainText(std::string_view text) { return SetRichText(false).SetText(text); }
    /// The characters that are shown, without tags.
    [[nodiscard]] std::string ShownText() const;

    [[nodiscard]] const Color& GetColor() const { return _settings.Tint; }
    Text& SetColor(const Color& color);
    [[nodiscard]] float FontSize() const { return _settings.FontSize; }
    Text& SetFontSize(float size);
    [[nodiscard]] bool IsBold() const { return _settings.Bold; }
    Text& SetBold(bool bold);
    [[nodiscard]] TextAlign GetAlign() const { return _settings.Align; }
    Text& SetAlign(TextAlign align);
    Text& SetRichText(bool rich);
    Text& SetWraps(bool wraps);
    Text& SetOverflow(TextOverflow overflow);
    /// The size that shrinking stops at; half the font size unless set.
    Text& SetSmallestSize(float size);
    /// For a short label such as a name: it shrinks before it wraps, and what does not fit on one line even then is
    /// broken into lines as even as can be.
    Text& SetBalanced(bool balanced);
    Text& SetLineSpacing(float factor);
    /// A dark rim, for text that lies on pictures.
    Text& SetOutline(float width);

    /// At the full font size: unwrapped, and wrapped to the rectangle's width.
    [[nodiscard]] float PreferredWidth() const;
    [[nodiscard]] float PreferredHeight() const;
    /// As the text is drawn now.
    [[nodiscard]] const TextLayout& Layout() const { return LayoutIn(Owner().Size()); }
    [[nodiscard]] bool FitsItsRectangle() const;
    /// The upper left corner of a line of Layout, from the rectangle's lower left.
    [[nodiscard]] Vec2 LineOrigin(std::size_t line) const { return LineOriginIn(Owner().Size(), line); }

    void Paint(Painter& painter) const override;

private:
    void CopyFrom(const Component& original) override;
    template <class Field, class Value>
    Text& ChangeLayout(Field& field, const Value& value);
    [[nodiscard]] TextLayout LayOut(float width, float zoom) const;
    /// Smaller and smaller until it fits `size` or reaches the smallest size.
    [[nodiscard]] TextLayout Shrunk(Vec2 size, float width) const;
    [[nodiscard]] const TextLayout& LayoutIn(Vec2 size) const;
    [[nodiscard]] Vec2 LineOriginIn(Vec2 size, std::size_t line) const;
    void PaintGlyphs(Painter& painter, float outline) const;

    struct {
        std::string Content;
        Color Tint;
        float FontSize = 30;
        float LineSpacing = 1;
        float Outline = 0;
        float SmallestSize = 0;
        TextAlign Align = TextAlign::Center;
        TextOverflow Overflow = TextOverflow::Shrink;
        bool Bold = false;
        bool IsRich = true;
        bool Wraps = true;
        bool Balanced = false;
    } _settings;

    mutable std::shared_ptr<const TextLayout> _layout;
    mutable Vec2 _laidOutSize;
};

} // namespace Qavo

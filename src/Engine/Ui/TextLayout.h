#pragma once

#include "Engine/Geometry.h"
#include "Engine/Ui/RichText.h"

#include <limits>

namespace Qavo {

/// A text broken into lines. Distances run from the top left.
struct TextLayout {
    static constexpr float NoWrap = std::numeric_limits<float>::infinity();

    struct Options {
        float FontSize = 0;
        bool Bold = false;
        float LineSpacing = 1;
        float WrapWidth = NoWrap;
        /// Scales every size, those of tags too.
        float Zoom = 1;
        /// Makes the lines as even as their number allows, rather than fill each but the last.
        bool Balanced = false;
    };

    struct Glyph {
        StyledCharacter Style;
        float X = 0;
        float Advance = 0;
    };

    struct Line {
        /// Its glyphs are [First, End), with the blanks and the line feed that end it.
        std::size_t First = 0;
        std::size_t End = 0;
        float Width = 0;
        float Top = 0;
        float Height = 0;
        float Baseline = 0;
    };

    [[nodiscard]] static TextLayout Of(const StyledText& text, const Options& options);
    /// Keeps `lineCount` lines, fewer than there are, and ends the last in an ellipsis that stays within `width`.
    void CutTo(std::size_t lineCount, float width);

    /// One for each character that is shown, with its size and weight filled in.
    std::vector<Glyph> Glyphs;
    /// At least one.
    std::vector<Line> Lines;
    Vec2 Size;
};

} // namespace Qavo

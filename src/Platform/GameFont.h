#pragma once

#include "Engine/Services.h"
#include "Engine/Ui/DrawCommand.h"

#include <unordered_map>
#include <vector>

namespace Qavo {

/// The regular and bold faces in the assets' "Fonts" folder, and behind them the faces that draw, character by
/// character, what those two lack: emoji and the rarer Chinese characters that a player may type.
class GameFont final : public FontMetrics {
public:
    struct Bitmap {
        /// From the pen to the top left pixel.
        int Left = 0;
        int Top = 0;
        int Width = 0;
        int Height = 0;
        std::vector<std::uint8_t> Coverage;
    };

    /// Throws when the regular or the bold face cannot be opened. Without a fallback face the game still plays, with
    /// boxes for what that face would have drawn, and says so in the log.
    GameFont(const std::string& assetFolder, LogSink& log);
    ~GameFont() override;

    [[nodiscard]] float Advance(char32_t character, bool bold) override;
    /// Whether any face draws the character.
    [[nodiscard]] bool HasGlyph(char32_t character) override;
    /// Whether the game's own face draws it, in the look of the rest of the text.
    [[nodiscard]] bool HasOwnGlyph(char32_t character) const;
    [[nodiscard]] Bitmap Rasterize(const GlyphKey& glyph);

private:
    struct Face;

    /// The first face that has the character; the game's own when none has it.
    [[nodiscard]] Face& FaceFor(char32_t character, bool bold);

    std::unique_ptr<Face> _faces[2];
    std::vector<std::unique_ptr<Face>> _fallbacks;
    std::unordered_map<char32_t, float> _advances[2];
};

} // namespace Qavo

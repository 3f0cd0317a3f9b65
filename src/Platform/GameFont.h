#pragma once

#include "Engine/Services.h"
#include "Engine/Ui/DrawCommand.h"

#include <unordered_map>
#include <vector>

namespace Qavo {

/// The regular and bold faces in the assets' "Fonts" folder.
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

    /// Throws when a face cannot be opened.
    explicit GameFont(const std::string& assetFolder);
    ~GameFont() override;

    [[nodiscard]] float Advance(char32_t character, bool bold) override;
    [[nodiscard]] bool HasGlyph(char32_t character) override;
    [[nodiscard]] Bitmap Rasterize(const GlyphKey& glyph);

private:
    struct Face;

    std::unique_ptr<Face> _faces[2];
};

} // namespace Qavo

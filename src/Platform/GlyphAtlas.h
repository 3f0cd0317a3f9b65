#pragma once

#include "Platform/GameFont.h"
#include "Platform/SdlSupport.h"

namespace Qavo {

/// Keeps rasterised glyphs side by side in a few textures, so that a text is one batch.
class GlyphAtlas {
public:
    struct Entry {
        /// None for a glyph without pixels.
        SDL_Texture* Page = nullptr;
        SDL_Rect Area{};
        SDL_Point FromPen{};
    };

    GlyphAtlas(SDL_Renderer& renderer, GameFont& font) : _renderer(renderer), _font(font) {}

    [[nodiscard]] Entry Find(const GlyphKey& glyph);
    void Clear();

private:
    [[nodiscard]] Entry Add(const GameFont::Bitmap& bitmap);
    [[nodiscard]] SDL_Rect Reserve(int width, int height);

    SDL_Renderer& _renderer;
    GameFont& _font;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::vector<TexturePointer> _pages;
    /// Where the next glyph goes on the last page, and how high its row is so far.
    SDL_Point _next{};
    int _rowHeight = 0;
};

} // namespace Qavo

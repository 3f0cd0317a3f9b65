#pragma once

#include "Engine/Ui/DrawList.h"
#include "Platform/GlyphAtlas.h"

#include <map>

namespace Qavo {

/// Draws the damaged parts of a draw list into SDL's current target, which must still hold the frame before.
class Renderer {
public:
    Renderer(SDL_Renderer& renderer, GameFont& font) : _renderer(renderer), _glyphs(renderer, font) {}

    void Draw(const DrawList& list);
    /// Drops every texture; they are made again as they are needed.
    void Forget();

private:
    struct Raster {
        TexturePointer Texture;
        Vec2 Size;
    };

    void Draw(const DrawCommand& command);
    void Copy(SDL_Texture& texture, const SDL_Rect& source, const SDL_Rect& target, const DrawCommand& command,
              const SDL_Point* pivot);
    [[nodiscard]] const Raster& RasterOf(const Sprite& sprite, int width);

    SDL_Renderer& _renderer;
    GlyphAtlas _glyphs;
    /// By sprite id and width.
    std::map<std::pair<std::uint32_t, int>, Raster> _rasters;
    Vec2 _pixelSize;
};

/// Null when the sprite's drawing is broken.
[[nodiscard]] SurfacePointer Rasterize(const Sprite& sprite, int width);
[[nodiscard]] SDL_Rect ToSdl(const Box& pixels);

} // namespace Qavo

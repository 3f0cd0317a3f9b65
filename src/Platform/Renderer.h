#pragma once

#include "Engine/Ui/DrawList.h"
#include "Platform/GameFont.h"
#include "Platform/TextureAtlas.h"

#include <unordered_map>

namespace Qavo {

/// Draws the damaged parts of a draw list into SDL's current target, which must still hold the frame before. Quads are
/// clipped here rather than by the graphics driver, so only a change of texture ends a batch.
class Renderer {
public:
    Renderer(SDL_Renderer& renderer, GameFont& font) : _renderer(renderer), _font(font), _atlas(renderer) {}

    void Draw(const DrawList& list);
    /// Drops every texture; they are made again as they are needed.
    void Forget();

private:
    using Region = TextureAtlas::Region;

    struct Glyph {
        Region Pixels;
        Vec2 FromPen;
    };

    /// A command with its pixels found.
    struct Quad {
        const Region* Pixels;
        /// In the texture's pixels.
        Box Source;
        Box Target;
        Vec2 Pivot;
        const DrawCommand* Command;

        [[nodiscard]] bool IsOpaque() const;
    };

    [[nodiscard]] Quad QuadOf(const DrawCommand& command);
    [[nodiscard]] const Glyph& GlyphOf(const GlyphKey& key);
    [[nodiscard]] const Region& PictureOf(const Sprite& sprite, Vec2 size);

    void AddClipped(const Quad& quad, const Box& clip);
    void DrawRotated(const Quad& quad, const Box& clip);
    void Flush();

    SDL_Renderer& _renderer;
    GameFont& _font;
    TextureAtlas _atlas;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    /// By sprite id and size.
    std::unordered_map<std::uint64_t, Region> _pictures;
    Vec2 _pixelSize;

    std::vector<Quad> _quads;
    std::vector<SDL_Vertex> _batch;
    SDL_Texture* _batchTexture = nullptr;
    bool _batchIsOpaque = false;
};

/// Null when the sprite's drawing is broken.
[[nodiscard]] SurfacePointer Rasterize(const Sprite& sprite, int width, int height);
[[nodiscard]] SDL_Rect ToSdl(const Box& pixels);

} // namespace Qavo

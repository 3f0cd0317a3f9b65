#pragma once

#include "Platform/SdlSupport.h"

#include <cstddef>
#include <vector>

namespace Qavo {

/// Keeps glyphs and pictures side by side in as few textures as it can, so that a frame is a few batches.
class TextureAtlas {
public:
    struct Region {
        /// None for a picture without pixels.
        SDL_Texture* Texture = nullptr;
        SDL_Point TextureSize{};
        SDL_Rect Area{};
        bool IsOpaque = false;
    };

    explicit TextureAtlas(SDL_Renderer& renderer) : _renderer(renderer) {}

    [[nodiscard]] Region Add(SDL_Surface& picture);
    /// Ends every region.
    void Clear();
    [[nodiscard]] std::size_t PixelCount() const { return _pixelCount; }

private:
    /// A row of a page, for pictures of about one height.
    struct Shelf {
        SDL_Texture* Page;
        SDL_Rect Free;
    };

    [[nodiscard]] Region Reserve(int width, int height);
    [[nodiscard]] SDL_Texture* NewTexture(int width, int height);

    SDL_Renderer& _renderer;
    std::vector<TexturePointer> _textures;
    std::vector<Shelf> _shelves;
    std::size_t _pixelCount = 0;
};

} // namespace Qavo

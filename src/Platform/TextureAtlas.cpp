/*
 * Packs pictures into shared square pages, and gives a large one its own texture. Add converts the
 * picture to one pixel format, has Reserve find a place and uploads the pixels there. Pages are
 * cut into shelves that fill from left to right, and a new shelf opens below the last one or at
 * the top of a new page. Regions carry plain pointers to textures owned here, so none may be used
 * after Clear.
 */
#include "Platform/TextureAtlas.h"

#include <algorithm>
#include <bit>
#include <span>

namespace Qavo {
namespace {

constexpr int PageSize = 2048;
/// Anything larger has a texture of its own.
constexpr int LargestShared = 640;
constexpr int ShelfStep = 8;
constexpr SDL_PixelFormatEnum Format = SDL_PIXELFORMAT_ARGB8888;

bool IsOpaque(const SDL_Surface& picture) {
    // At four bytes a pixel SDL's rows need no padding, so the whole picture reads as one run.
    const std::span pixels(static_cast<const Uint32*>(picture.pixels), static_cast<std::size_t>(picture.w) * picture.h);
    return std::ranges::all_of(pixels, [](Uint32 pixel) { return pixel >> 24 == 0xFF; });
}

int PowerOfTwoFrom(int length) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(length)));
}

} // namespace

TextureAtlas::Region TextureAtlas::Add(SDL_Surface& picture) {
    const SurfacePointer converted(SDL_ConvertSurfaceFormat(&picture, Format, 0));
    // Leaves before any space is taken, with a null Texture in the region.
    if (!converted || picture.w == 0 || picture.h == 0)
        return {};
    Region region = Reserve(picture.w, picture.h);
    region.IsOpaque = IsOpaque(*converted);
    SDL_UpdateTexture(region.Texture, &region.Area, converted->pixels, converted->pitch);
    return region;
}

void TextureAtlas::Clear() {
    // Shelves point into the textures, so one that stayed would offer space on a destroyed page.
    _shelves.clear();
    _textures.clear();
    _pixelCount = 0;
}

TextureAtlas::Region TextureAtlas::Reserve(int width, int height) {
    if (std::max(width, height) > LargestShared) {
        // With sides that are powers of two, a texel's coordinates are exact.
        const SDL_Point size{PowerOfTwoFrom(width), PowerOfTwoFrom(height)};
        return {NewTexture(size.x, size.y), size, {0, 0, width, height}};
    }

    // Rounds up to a multiple of 8, so that pictures of nearly the same height share a shelf: 17
    // becomes 24, 16 stays 16.
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf =
        std::ranges::find_if(_shelves, [&](const Shelf& s) { return s.Free.h == shelfHeight && s.Free.w >= width; });
    if (shelf == _shelves.end()) {
        // With no shelf yet, top is the page's full height, so nothing fits and the first page is
        // made. Likewise a last shelf ending at 2040 has no room for one of 16.
        const int top = _shelves.empty() ? PageSize : _shelves.back().Free.y + _shelves.back().Free.h;
        const bool fitsLastPage = top + shelfHeight <= PageSize;
        shelf = _shelves.insert(shelf, {fitsLastPage ? _shelves.back().Page : NewTexture(PageSize, PageSize),
                                        {0, fitsLastPage ? top : 0, PageSize, shelfHeight}});
    }
    const SDL_Rect area{shelf->Free.x, shelf->Free.y, width, height};
    shelf->Free.x += width;
    shelf->Free.w -= width;
    return {shelf->Page, {PageSize, PageSize}, area};
}

SDL_Texture* TextureAtlas::NewTexture(int width, int height) {
    SDL_Texture* const texture = SDL_CreateTexture(&_renderer, Format, SDL_TEXTUREACCESS_STATIC, width, height);
    _textures.emplace_back(Required(texture, "make a texture"));
    // Everything is rasterised at the size it is drawn in, so there is nothing to filter.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    _pixelCount += static_cast<std::size_t>(width) * height;
    return texture;
}

} // namespace Qavo

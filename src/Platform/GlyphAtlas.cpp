/*
 * Gives glyphs places on shared textures, filled row by row from the top left. Find answers from
 * its map, or has a new glyph rasterised, placed and uploaded. When the last page is full,
 * everything is dropped, so an Entry holds only until the next Find or Clear.
 */
#include "Platform/GlyphAtlas.h"

#include <algorithm>
#include <bit>

namespace Qavo {
namespace {

constexpr int PageSize = 1024;
constexpr std::size_t MostPages = 6;

} // namespace

GlyphAtlas::Entry GlyphAtlas::Find(const GlyphKey& glyph) {
    const auto key = std::bit_cast<std::uint64_t>(glyph);
    if (const auto found = _entries.find(key); found != _entries.end())
        return found->second;
    // Add comes before the map is written to, since Reserve may empty the map on the way.
    const Entry added = Add(_font.Rasterize(glyph));
    return _entries[key] = added;
}

// _next needs no reset here: with no page left, the next Reserve opens one and starts at its
// corner.
void GlyphAtlas::Clear() {
    _entries.clear();
    _pages.clear();
}

GlyphAtlas::Entry GlyphAtlas::Add(const GameFont::Bitmap& bitmap) {
    if (bitmap.Coverage.empty() || bitmap.Width > PageSize || bitmap.Height > PageSize)
        return {};
    std::vector<std::uint32_t> pixels;
    pixels.reserve(bitmap.Coverage.size());
    for (const std::uint32_t coverage : bitmap.Coverage)
        pixels.push_back(coverage << 24 | 0xFFFFFF);
    const SDL_Rect area = Reserve(bitmap.Width, bitmap.Height);
    SDL_UpdateTexture(_pages.back().get(), &area, pixels.data(), bitmap.Width * 4);
    return {_pages.back().get(), area, {bitmap.Left, bitmap.Top}};
}

SDL_Rect GlyphAtlas::Reserve(int width, int height) {
    // With x at 1000, a glyph 30 wide would end at 1030, so it starts a new row below the tallest
    // glyph of this one.
    if (_next.x + width > PageSize)
        _next = {0, _next.y + std::exchange(_rowHeight, 0)};
    if (_pages.empty() || _next.y + height > PageSize) {
        if (_pages.size() == MostPages)
            Clear();
        SDL_Texture* const page =
            SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, PageSize, PageSize);
        _pages.emplace_back(Required(page, "make a glyph texture"));
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(page, SDL_ScaleModeNearest);
        _next = {};
        _rowHeight = 0;
    }
    _rowHeight = std::max(_rowHeight, height);
    return {std::exchange(_next.x, _next.x + width), _next.y, width, height};
}

} // namespace Qavo

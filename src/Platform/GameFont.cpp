#include "Platform/GameFont.h"

#include "Engine/Numbers.h"
#include "Platform/SdlSupport.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace Qavo {
namespace {

/// Large enough that an advance in whole pixels is as good as exact.
constexpr int MeasuringSize = 1000;

/// Thin light strokes on a dark ground look fainter than their coverage says.
std::uint8_t Strengthened(std::uint8_t coverage) {
    return static_cast<std::uint8_t>(RoundToInt(255 * std::pow(coverage / 255.0, 0.8)));
}

GameFont::Bitmap Thickened(const GameFont::Bitmap& glyph, int radius) {
    GameFont::Bitmap thick{glyph.Left - radius, glyph.Top - radius, glyph.Width + 2 * radius,
                           glyph.Height + 2 * radius};
    thick.Coverage.resize(thick.Width * thick.Height);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy > radius * radius + radius)
                continue;
            for (int y = 0; y < glyph.Height; ++y) {
                const auto from = glyph.Coverage.begin() + y * glyph.Width;
                const auto to = thick.Coverage.begin() + (y + radius + dy) * thick.Width + radius + dx;
                std::transform(from, from + glyph.Width, to, to, [](auto a, auto b) { return std::max(a, b); });
            }
        }
    }
    return thick;
}

} // namespace

struct GameFont::Face {
    explicit Face(const std::string& file) : Font(Required(TTF_OpenFont(file.c_str(), Size), "open the font " + file)) {
        TTF_SetFontHinting(Font.get(), TTF_HINTING_NONE);
    }

    TTF_Font* AtSize(int size) {
        if (std::exchange(Size, size) != size)
            TTF_SetFontSize(Font.get(), size);
        return Font.get();
    }

    int Size = MeasuringSize;
    SdlPointer<TTF_Font, TTF_CloseFont> Font;
    std::unordered_map<char32_t, float> Advances;
};

GameFont::GameFont(const std::string& assetFolder) {
    TTF_Init();
    _faces[0] = std::make_unique<Face>(assetFolder + "/Fonts/Regular.ttf");
    _faces[1] = std::make_unique<Face>(assetFolder + "/Fonts/Bold.ttf");
}

GameFont::~GameFont() {
    for (auto& face : _faces)
        face.reset();
    TTF_Quit();
}

float GameFont::Advance(char32_t character, bool bold) {
    Face& face = *_faces[bold];
    const auto [entry, isNew] = face.Advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face.AtSize(MeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
}

bool GameFont::HasGlyph(char32_t character) {
    return TTF_GlyphIsProvided32(_faces[0]->Font.get(), character) != 0;
}

GameFont::Bitmap GameFont::Rasterize(const GlyphKey& glyph) {
    TTF_Font* const font = _faces[glyph.Bold]->AtSize(glyph.PixelSize);
    // In a shaded surface a pixel's palette index is its coverage.
    const SurfacePointer surface(TTF_RenderGlyph32_Shaded(font, glyph.Character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    int left = 0;
    int top = 0;
    if (!surface || TTF_GlyphMetrics32(font, glyph.Character, &left, nullptr, nullptr, &top, nullptr) != 0)
        return {};

    const auto coverageAt = [&surface](int x, int y) {
        return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x];
    };
    SDL_Rect inked{};
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (const SDL_Rect pixel{x, y, 1, 1}; coverageAt(x, y) != 0)
                SDL_UnionRect(&inked, &pixel, &inked);

    Bitmap bitmap{std::min(left, 0) + inked.x, inked.y - std::max(top, TTF_FontAscent(font)), inked.w, inked.h};
    for (int y = 0; y < inked.h; ++y)
        for (int x = 0; x < inked.w; ++x)
            bitmap.Coverage.push_back(Strengthened(coverageAt(inked.x + x, inked.y + y)));
    return glyph.Outline > 0 ? Thickened(bitmap, glyph.Outline) : bitmap;
}

} // namespace Qavo

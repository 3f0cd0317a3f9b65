#include "Platform/GameFont.h"

#include "Engine/Numbers.h"
#include "Platform/SdlSupport.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Qavo {
namespace {

/// Large enough that an advance in whole pixels is as good as exact.
constexpr int MeasuringSize = 1000;

/// Tried in this order for a character that the game's own face lacks: symbols and emoji drawn as outlines, which take
/// the colour of the text as the characters do; the rarer Chinese characters, in two files; and the emoji of the last
/// few years, in a plainer drawing. Each has one weight: made bold, a dense character or an emoji's face fills in.
constexpr std::string_view Fallbacks[] = {"Symbols.ttf", "RareHan.ttf", "RarerHan.ttf", "NewerSymbols.otf"};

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
    explicit Face(TTF_Font* font) : Font(font) { TTF_SetFontHinting(font, TTF_HINTING_NONE); }

    TTF_Font* AtSize(int size) {
        if (std::exchange(Size, size) != size)
            TTF_SetFontSize(Font.get(), size);
        return Font.get();
    }

    [[nodiscard]] bool Has(char32_t character) const { return TTF_GlyphIsProvided32(Font.get(), character) != 0; }

    SdlPointer<TTF_Font, TTF_CloseFont> Font;
    int Size = MeasuringSize;
};

GameFont::GameFont(const std::string& assetFolder, LogSink& log) {
    TTF_Init();
    const auto open = [&](std::string_view file) {
        return TTF_OpenFont(fmt::format("{}/Fonts/{}", assetFolder, file).c_str(), MeasuringSize);
    };
    for (const bool bold : {false, true}) {
        const std::string file = bold ? "Bold.ttf" : "Regular.ttf";
        _faces[bold] = std::make_unique<Face>(Required(open(file), "open the font " + file));
    }
    std::vector<std::string_view> missing;
    for (const std::string_view file : Fallbacks) {
        if (TTF_Font* const font = open(file))
            _fallbacks.push_back(std::make_unique<Face>(font));
        else
            missing.push_back(file);
    }
    if (!missing.empty())
        log.Write(LogLevel::Warning,
                  fmt::format("cannot open the fonts {} in {}/Fonts: what only they have shows as boxes",
                              fmt::join(missing, ", "), assetFolder));
}

GameFont::~GameFont() {
    for (auto& face : _faces)
        face.reset();
    _fallbacks.clear();
    TTF_Quit();
}

GameFont::Face& GameFont::FaceFor(char32_t character, bool bold) {
    Face& own = *_faces[bold];
    if (own.Has(character))
        return own;
    const auto fallback = std::ranges::find_if(_fallbacks, [&](const auto& face) { return face->Has(character); });
    return fallback == _fallbacks.end() ? own : **fallback;
}

float GameFont::Advance(char32_t character, bool bold) {
    const auto [entry, isNew] = _advances[bold].try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(FaceFor(character, bold).AtSize(MeasuringSize), character, nullptr, nullptr, nullptr,
                           nullptr, &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
}

bool GameFont::HasGlyph(char32_t character) {
    return HasOwnGlyph(character) ||
           std::ranges::any_of(_fallbacks, [&](const auto& face) { return face->Has(character); });
}

bool GameFont::HasOwnGlyph(char32_t character) const {
    return _faces[0]->Has(character);
}

GameFont::Bitmap GameFont::Rasterize(const GlyphKey& glyph) {
    TTF_Font* const font = FaceFor(glyph.Character, glyph.Bold).AtSize(glyph.PixelSize);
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

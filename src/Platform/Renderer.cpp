#include "Platform/Renderer.h"

#include "Engine/Numbers.h"
#include "Engine/Ui/Sprite.h"

#include <SDL_image.h>

#include <algorithm>

namespace Qavo {
namespace {

constexpr SDL_Color BarColor{4, 6, 12, 255};
constexpr std::size_t MostRasters = 512;

SDL_Color Unpacked(std::uint32_t rgba) {
    const auto byte = [rgba](int shift) { return static_cast<Uint8>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

void Fill(SDL_Renderer& renderer, const Box& area, SDL_Color color) {
    const SDL_Rect rect = ToSdl(area);
    SDL_SetRenderDrawBlendMode(&renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(&renderer, &rect);
}

} // namespace

SDL_Rect ToSdl(const Box& pixels) {
    const int x = RoundToInt(pixels.Min.X);
    const int y = RoundToInt(pixels.Min.Y);
    return {x, y, RoundToInt(pixels.Max.X) - x, RoundToInt(pixels.Max.Y) - y};
}

SurfacePointer Rasterize(const Sprite& sprite, int width) {
    if (sprite.Pixels.empty()) {
        const SdlPointer<SDL_RWops, SDL_RWclose> svg(
            SDL_RWFromConstMem(sprite.Svg.data(), static_cast<int>(sprite.Svg.size())));
        return SurfacePointer(IMG_LoadSizedSVG_RW(svg.get(), width, 0));
    }
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, RoundToInt(sprite.Size.X), RoundToInt(sprite.Size.Y), 32,
                                                          SDL_PIXELFORMAT_RGBA8888));
    if (surface)
        std::ranges::transform(sprite.Pixels, static_cast<std::uint32_t*>(surface->pixels), &Color::Packed);
    return surface;
}

void Renderer::Forget() {
    _glyphs.Clear();
    _rasters.clear();
}

void Renderer::Draw(const DrawList& list) {
    if (std::exchange(_pixelSize, list.View().PixelSize()) != list.View().PixelSize() || _rasters.size() > MostRasters)
        Forget();
    for (const Box& damage : list.Damage()) {
        Box clip;
        const auto clipTo = [&](const Box& wanted) {
            const SDL_Rect rect = ToSdl(wanted);
            if (std::exchange(clip, wanted) != wanted)
                SDL_RenderSetClipRect(&_renderer, &rect);
        };
        clipTo(damage);
        Fill(_renderer, damage, BarColor);
        for (const DrawCommand& command : list.Commands()) {
            if (!command.Bounds.Overlaps(damage))
                continue;
            clipTo(command.Clip.Intersection(damage));
            Draw(command);
        }
    }
    SDL_RenderSetClipRect(&_renderer, nullptr);
}

void Renderer::Draw(const DrawCommand& command) {
    const SDL_Rect target = ToSdl(command.Target);
    if (command.Glyph.Character != 0) {
        const auto [page, area, fromPen] = _glyphs.Find(command.Glyph);
        const SDL_Point pen{-fromPen.x, -fromPen.y};
        if (page)
            Copy(*page, area, {target.x + fromPen.x, target.y + fromPen.y, area.w, area.h}, command, &pen);
    } else if (command.Picture) {
        const auto& [texture, size] = RasterOf(*command.Picture, command.RasterWidth);
        SDL_Rect source = ToSdl({command.Source.Min * size, command.Source.Max * size});
        source.w = std::max(source.w, 1);
        source.h = std::max(source.h, 1);
        if (texture)
            Copy(*texture, source, target, command, nullptr);
    } else {
        Fill(_renderer, command.Target, Unpacked(command.Tint));
    }
}

void Renderer::Copy(SDL_Texture& texture, const SDL_Rect& source, const SDL_Rect& target, const DrawCommand& command,
                    const SDL_Point* pivot) {
    const SDL_Color tint = Unpacked(command.Tint);
    SDL_SetTextureColorMod(&texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(&texture, tint.a);
    SDL_RenderCopyEx(&_renderer, &texture, &source, &target, command.Angle, pivot, SDL_FLIP_NONE);
}

const Renderer::Raster& Renderer::RasterOf(const Sprite& sprite, int width) {
    const bool isDrawing = sprite.Pixels.empty();
    const auto [entry, isNew] = _rasters.try_emplace({sprite.Id, isDrawing ? width : 0});
    Raster& raster = entry->second;
    if (const SurfacePointer surface = isNew ? Rasterize(sprite, width) : nullptr) {
        raster.Texture.reset(SDL_CreateTextureFromSurface(&_renderer, surface.get()));
        raster.Size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        SDL_SetTextureScaleMode(raster.Texture.get(), isDrawing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return raster;
}

} // namespace Qavo

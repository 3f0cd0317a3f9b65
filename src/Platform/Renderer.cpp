/*
 * Turns a list of draw commands into SDL calls, for the damaged parts of the window only. Draw
 * resolves commands to quads, whose glyphs and pictures are rasterised on first use and kept in a
 * texture atlas. It then draws the quads from back to front, each cut to the damage boxes. Upright
 * quads gather in a batch, which Flush sends when the texture or the blending changes; rotated
 * ones are drawn singly.
 */
#include "Platform/Renderer.h"

#include "Engine/Numbers.h"
#include "Engine/Ui/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>

namespace Qavo {
namespace {

constexpr std::uint32_t BarColor = 0x04060CFF;

/// When the textures outgrow this, they are started anew. It must hold a whole screen, or that happens in every frame.
std::size_t MostTexturePixels(Vec2 windowSize) {
    constexpr std::int64_t Least = 48 << 20;
    constexpr double Windows = 8;
    // At 1920 by 1080, eight windows are 16588800 pixels, so the least of 50331648 holds; at 3840
    // by 2160 they are 66355200, and the window decides.
    return std::max(Least, RoundToInt64(Windows * windowSize.X * windowSize.Y));
}

SDL_Color Unpacked(std::uint32_t rgba) {
    // Red is in the highest byte: 0x04060CFF gives 4, 6, 12 and an alpha of 255.
    const auto byte = [rgba](int shift) { return static_cast<Uint8>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

Vec2 Divided(Vec2 a, Vec2 b) {
    return {a.X / b.X, a.Y / b.Y};
}

Box AreaOf(const TextureAtlas::Region& region) {
    const auto [x, y, width, height] = region.Area;
    return {ToVec2(x, y), ToVec2(x + width, y + height)};
}

/// At least one texel each way: the software renderer draws a source of less than that in plain white.
Box WholeTexels(const Box& part, const Box& whole) {
    // In a whole of 0 to 16, a part from 15.8 to 16 would round to nothing at 16, outside the
    // picture. Held to 15, it becomes the texel from 15 to 16.
    const Vec2 last = whole.Max - Vec2{1, 1};
    const Vec2 first = Rounded({std::min(part.Min.X, last.X), std::min(part.Min.Y, last.Y)});
    return Box{first, Rounded(part.Max)}.Union({first, first + Vec2{1, 1}});
}

SurfacePointer NewSurface(int width, int height) {
    return SurfacePointer(
        Required(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888), "make a picture"));
}

// Lets a plain coloured box take the same path as a picture: white times the tint is the tint.
const Sprite& WhitePixel() {
    static const auto sprite = Sprite::FromPixels("White", 1, {White});
    return *sprite;
}

} // namespace

SDL_Rect ToSdl(const Box& pixels) {
    const int x = RoundToInt(pixels.Min.X);
    const int y = RoundToInt(pixels.Min.Y);
    return {x, y, RoundToInt(pixels.Max.X) - x, RoundToInt(pixels.Max.Y) - y};
}

// A sprite with pixels comes out at its own size, whatever is asked for; only a vector one follows
// the width and height. The result is null when SDL cannot load the SVG.
SurfacePointer Rasterize(const Sprite& sprite, int width, int height) {
    if (sprite.Pixels.empty()) {
        const std::string svg = sprite.SvgAtSize(width, height);
        const SdlPointer<SDL_RWops, SDL_RWclose> bytes(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
        return SurfacePointer(IMG_LoadSVG_RW(bytes.get()));
    }
    SurfacePointer surface = NewSurface(RoundToInt(sprite.Size.X), RoundToInt(sprite.Size.Y));
    std::ranges::transform(sprite.Pixels, static_cast<std::uint32_t*>(surface->pixels), &Color::Packed);
    return surface;
}

// A turned quad leaves the corners of its bounds unpainted, so it can hide nothing beneath it.
bool Renderer::Quad::IsOpaque() const {
    return Pixels->IsOpaque && Unpacked(Command->Tint).a == 0xFF && Command->Angle == 0;
}

// The kept glyphs and pictures refer to places in the atlas, so all three are emptied together.
void Renderer::Forget() {
    _glyphs.clear();
    _pictures.clear();
    _atlas.Clear();
}

void Renderer::Draw(const DrawList& list) {
    const Vec2 size = list.View().PixelSize();
    // Done before the first quad is made, because quads point at the kept glyphs and pictures
    // until the drawing ends.
    if (std::exchange(_pixelSize, size) != size || _atlas.PixelCount() > MostTexturePixels(size))
        Forget();

    const Box window{{}, size};
    const DrawCommand bars{.Bounds = window, .Clip = window, .Target = window, .Tint = BarColor};
    // The bars lie under everything, so a damaged spot that no command covers still gets a colour.
    // Quads point at their commands, this local one too, and are of use only until Draw returns.
    _quads = {QuadOf(bars)};
    for (const DrawCommand& command : list.Commands())
        if (std::ranges::any_of(list.Damage(), [&](const Box& damage) { return damage.Overlaps(command.Bounds); }))
            if (const Quad quad = QuadOf(command); quad.Pixels->Texture)
                _quads.push_back(quad);

    // Under the last opaque quad that covers a box, nothing needs drawing there.
    std::vector<const Quad*> firstDrawn;
    for (const Box& damage : list.Damage()) {
        const auto covers = [&](const Quad& q) {
            return q.IsOpaque() && q.Command->Bounds.Intersection(damage) == damage;
        };
        // The search runs from the top down and leaves out the bars, so that finding nothing
        // yields the bars themselves. These pointers go into _quads, which must not grow from here
        // on.
        firstDrawn.push_back(&*std::find_if(_quads.rbegin(), _quads.rend() - 1, covers));
    }

    for (const Quad& quad : _quads) {
        for (std::size_t i = 0; i < firstDrawn.size(); ++i) {
            // If quad 1 hides the bars, quad 0, in one damage box, the bars are skipped for that
            // box but still drawn in the others.
            const Box clip = quad.Command->Bounds.Intersection(list.Damage()[i]);
            if (&quad >= firstDrawn[i] && !clip.IsEmpty())
                quad.Command->Angle == 0 ? AddClipped(quad, clip) : DrawRotated(quad, clip);
        }
    }
    Flush();
}

Renderer::Quad Renderer::QuadOf(const DrawCommand& command) {
    if (command.Glyph.Character != 0) {
        const Glyph& glyph = GlyphOf(command.Glyph);
        const Box source = AreaOf(glyph.Pixels);
        // The target's corner is the pen: with the pen at 100, 50 and an offset of 2, -30, a
        // bitmap of 20 by 30 covers 102 to 122 and 20 to 50. It is not scaled, and turns about the
        // pen.
        const Vec2 corner = command.Target.Min + glyph.FromPen;
        return {&glyph.Pixels, source, {corner, corner + source.Size()}, command.Target.Min, &command};
    }
    const Region& picture = PictureOf(command.Picture ? *command.Picture : WhitePixel(), command.RasterSize);
    const Box whole = AreaOf(picture);
    // The command's source is in fractions of the picture: 0.5 to 1 of a region 40 wide at x 100
    // means texels 120 to 140.
    const Box source = WholeTexels(
        {whole.Min + command.Source.Min * whole.Size(), whole.Min + command.Source.Max * whole.Size()}, whole);
    return {&picture, source, command.Target, command.Target.Center(), &command};
}

const Renderer::Glyph& Renderer::GlyphOf(const GlyphKey& key) {
    const auto [entry, isNew] = _glyphs.try_emplace(std::bit_cast<std::uint64_t>(key));
    if (isNew) {
        const GameFont::Bitmap bitmap = _font.Rasterize(key);
        const SurfacePointer surface = NewSurface(bitmap.Width, bitmap.Height);
        std::ranges::transform(bitmap.Coverage, static_cast<std::uint32_t*>(surface->pixels),
                               [](std::uint8_t coverage) { return 0xFFFFFF00 | coverage; });
        entry->second = {_atlas.Add(*surface), ToVec2(bitmap.Left, bitmap.Top)};
    }
    return entry->second;
}

const Renderer::Region& Renderer::PictureOf(const Sprite& sprite, Vec2 size) {
    const SDL_Rect wanted = ToSdl({{}, sprite.Pixels.empty() ? size : sprite.Size});
    // Sprite 5 at 64 by 32 has the key 0x0000000500400020. The parts stay apart while the width is
    // below 32768 and the height below 65536. A picture that fails to load keeps its entry, so it
    // is not tried again before Forget.
    const auto [entry, isNew] = _pictures.try_emplace(std::uint64_t{sprite.Id} << 32 | wanted.w << 16 | wanted.h);
    if (const SurfacePointer surface = isNew ? Rasterize(sprite, wanted.w, wanted.h) : nullptr)
        entry->second = _atlas.Add(*surface);
    return entry->second;
}

void Renderer::AddClipped(const Quad& quad, const Box& clip) {
    const Box shown = quad.Target.Intersection(clip);
    if (shown.IsEmpty())
        return;
    // The waiting quads must go out under their own texture and blending before these change.
    if (quad.Pixels->Texture != _batchTexture || quad.IsOpaque() != _batchIsOpaque)
        Flush();
    _batchTexture = quad.Pixels->Texture;
    _batchIsOpaque = quad.IsOpaque();

    // Cutting the quad itself needs no clip rectangle, so one batch can span several damage boxes.
    // With texels 0 to 50 on pixels 100 to 200, a cut from 120 to 160 shows texels 10 to 30.
    const Vec2 texelsPerPixel = Divided(quad.Source.Size(), quad.Target.Size());
    const auto texelAt = [&](Vec2 pixel) { return quad.Source.Min + (pixel - quad.Target.Min) * texelsPerPixel; };
    const Box source = WholeTexels({texelAt(shown.Min), texelAt(shown.Max)}, quad.Source);
    const Vec2 textureSize = ToVec2(quad.Pixels->TextureSize.x, quad.Pixels->TextureSize.y);
    const SDL_Color tint = Unpacked(quad.Command->Tint);
    constexpr Vec2 TwoTriangles[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (const Vec2 corner : TwoTriangles) {
        const Vec2 pixel = shown.Min + shown.Size() * corner;
        const Vec2 texel = Divided(source.Min + source.Size() * corner, textureSize);
        _batch.push_back({{pixel.X, pixel.Y}, tint, {texel.X, texel.Y}});
    }
}

void Renderer::DrawRotated(const Quad& quad, const Box& clip) {
    // What was batched earlier lies beneath this quad and must be drawn first.
    Flush();
    SDL_Texture* const texture = quad.Pixels->Texture;
    const SDL_Color tint = Unpacked(quad.Command->Tint);
    const SDL_Rect clipRect = ToSdl(clip);
    const SDL_Rect source = ToSdl(quad.Source);
    const SDL_Rect target = ToSdl(quad.Target);
    // SDL counts the pivot from the target's corner: a pen at 100 and a target at 102 give -2.
    const SDL_Point pivot{RoundToInt(quad.Pivot.X) - target.x, RoundToInt(quad.Pivot.Y) - target.y};
    SDL_RenderSetClipRect(&_renderer, &clipRect);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The tint stays set on the shared texture, but SDL_RenderGeometry ignores it and takes its
    // colours from the vertices.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyEx(&_renderer, texture, &source, &target, quad.Command->Angle, &pivot, SDL_FLIP_NONE);
    // Without this, later batches would be cut to this quad's box.
    SDL_RenderSetClipRect(&_renderer, nullptr);
}

void Renderer::Flush() {
    if (_batch.empty())
        return;
    // Set at each flush, since opaque and blended quads can share a texture.
    SDL_SetTextureBlendMode(_batchTexture, _batchIsOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(&_renderer, _batchTexture, _batch.data(), static_cast<int>(_batch.size()), nullptr, 0);
    _batch.clear();
}

} // namespace Qavo

/*
 * Draws the scene into a surface in memory through SDL's software renderer. Draw has the list work
 * out what changed and stops early when nothing did; Pixels and SavePng read that same surface.
 */
#include "Platform/OffscreenDisplay.h"

#include "Platform/Renderer.h"

#include <SDL_image.h>

namespace Qavo {

struct OffscreenDisplay::Parts {
    Parts(GameFont& font, int width, int height)
        : Surface(Required(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888),
                           "make a picture")),
          Software(Required(SDL_CreateSoftwareRenderer(Surface.get()), "draw off screen")), Drawer(*Software, font) {}

    // The order matters: members are destroyed from the last up, so the drawer goes before the
    // renderer it uses, and that before its surface.
    SurfacePointer Surface;
    RendererPointer Software;
    Renderer Drawer;
    DrawList List;
};

OffscreenDisplay::OffscreenDisplay(GameFont& font, int width, int height)
    : _parts(std::make_unique<Parts>(font, width, height)) {}

OffscreenDisplay::~OffscreenDisplay() = default;

bool OffscreenDisplay::Draw() {
    if (!_parts->List.Update({static_cast<float>(_parts->Surface->w), static_cast<float>(_parts->Surface->h)}))
        return false;
    _parts->Drawer.Draw(_parts->List);
    // SDL may hold drawing calls back, and the surface is complete only after this.
    SDL_RenderFlush(_parts->Software.get());
    return true;
}

void OffscreenDisplay::DrawWhole() {
    _parts->List.Invalidate();
    Draw();
}

std::string_view OffscreenDisplay::Pixels() const {
    const SDL_Surface& surface = *_parts->Surface;
    // A view, not a copy: the next drawing changes it. 50 rows with a pitch of 400 bytes give
    // 20000 bytes.
    return {static_cast<const char*>(surface.pixels), static_cast<std::size_t>(surface.pitch) * surface.h};
}

void OffscreenDisplay::SavePng(const std::string& file) const {
    if (IMG_SavePNG(_parts->Surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
}

} // namespace Qavo

#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Qavo {

template <auto Free>
struct FreeWith {
    void operator()(auto* pointer) const { Free(pointer); }
};

template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, FreeWith<Free>>;

using SurfacePointer = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using TexturePointer = SdlPointer<SDL_Texture, SDL_DestroyTexture>;
using RendererPointer = SdlPointer<SDL_Renderer, SDL_DestroyRenderer>;

/// Throws with SDL's reason when a call that makes something gave nothing.
template <class T>
T* Required(T* made, const std::string& what) {
    if (!made)
        throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
    return made;
}

} // namespace Qavo

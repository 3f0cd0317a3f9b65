#include "Platform/DisplayLossGuard.h"

#include "Engine/Application.h"
#include "Engine/Preferences.h"

#include <cstdio>
#include <cstdlib>

namespace Qavo {
namespace {

// There is no way back into Xlib, so nothing can be unwound.
[[noreturn]] int SaveAndExit(void* /*display*/) {
    App().SetPaused(true);
    App().Outside().Background.WaitUntilIdle();
    Preferences::Save();
    std::fputs("qavo: lost the connection to the display\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

// Found at run time, as SDL finds it: the game also runs where there is no X11.
DisplayLossGuard::DisplayLossGuard() : _xlib(SDL_LoadObject("libX11.so.6")) {
    if (_xlib)
        _setHandler = reinterpret_cast<decltype(_setHandler)>(SDL_LoadFunction(_xlib.get(), "XSetIOErrorHandler"));
    if (_setHandler)
        _formerHandler = _setHandler(SaveAndExit);
}

DisplayLossGuard::~DisplayLossGuard() {
    if (_setHandler)
        _setHandler(_formerHandler);
}

} // namespace Qavo

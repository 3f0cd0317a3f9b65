#pragma once

#include "Platform/SdlSupport.h"

namespace Qavo {

/// Xlib ends the process from inside whichever call finds the display gone, as at a logout. While this object lives,
/// the running application is first sent to the background, where it saves, and the loss is reported unless the game
/// was already asked to stop, by its window, SIGINT or SIGTERM.
class DisplayLossGuard {
public:
    DisplayLossGuard();
    DisplayLossGuard(const DisplayLossGuard&) = delete;
    DisplayLossGuard& operator=(const DisplayLossGuard&) = delete;
    ~DisplayLossGuard();

private:
    using Handler = int (*)(void* display);

    SdlPointer<void, SDL_UnloadObject> _xlib;
    Handler (*_setHandler)(Handler) = nullptr;
    Handler _formerHandler = nullptr;
};

} // namespace Qavo

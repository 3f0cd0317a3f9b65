#include "Platform/DisplayLossGuard.h"

#include "Engine/Application.h"
#include "Engine/Preferences.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <signal.h>

namespace Qavo {
namespace {

/// A signal that SDL makes a quit of, and what it did before it was watched.
struct QuitSignal {
    int Number;
    struct sigaction Former;
    bool IsWatched;
};

std::array<QuitSignal, 2> quitSignals{{{.Number = SIGINT}, {.Number = SIGTERM}}};
volatile sig_atomic_t isQuitSignalled = 0;

void NoteQuit(int number) {
    isQuitSignalled = 1;
    for (const QuitSignal& signal : quitSignals)
        if (signal.Number == number)
            signal.Former.sa_handler(number);
}

// SDL makes its quit of a signal at its next look at the events, and that look may be the one that finds the display
// gone: a Ctrl-C in a terminal also ends a display server started from it. Where SDL does not handle a signal, it
// ends the game or is ignored, and is left so.
void WatchQuitSignals() {
    for (QuitSignal& signal : quitSignals) {
        signal.IsWatched = sigaction(signal.Number, nullptr, &signal.Former) == 0 &&
                           (signal.Former.sa_flags & SA_SIGINFO) == 0 && signal.Former.sa_handler != SIG_DFL &&
                           signal.Former.sa_handler != SIG_IGN;
        struct sigaction watch = signal.Former;
        watch.sa_handler = NoteQuit;
        if (signal.IsWatched)
            sigaction(signal.Number, &watch, nullptr);
    }
}

void StopWatchingQuitSignals() {
    for (const QuitSignal& signal : quitSignals)
        if (signal.IsWatched)
            sigaction(signal.Number, &signal.Former, nullptr);
}

// There is no way back into Xlib, so nothing can be unwound. A game that was asked to stop ends as asked.
[[noreturn]] int SaveAndExit(void* /*display*/) {
    App().SetPaused(true);
    App().Outside().Background.WaitUntilIdle();
    Preferences::Save();
    if (isQuitSignalled == 0 && !App().IsQuitRequested())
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
    WatchQuitSignals();
}

DisplayLossGuard::~DisplayLossGuard() {
    StopWatchingQuitSignals();
    if (_setHandler)
        _setHandler(_formerHandler);
}

} // namespace Qavo

#pragma once

#include "Engine/Log.h"

#include <exception>
#include <string>

namespace Qavo {

/// Runs one step of game code. A failure is logged and the game goes on, so that it can still be saved.
template <class Step>
void Guarded(const Step& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error(std::string("[Engine] Unhandled exception: ") + error.what());
    }
}

} // namespace Qavo

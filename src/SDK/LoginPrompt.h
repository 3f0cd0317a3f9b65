#pragma once

#include "Engine/Routine.h"

#include <string>

namespace Qavo {

/// What the sign-in manager asks of the login screen, which is a component beside it.
class LoginPrompt {
public:
    virtual void Open() = 0;
    /// Covers the game with the login button, and takes both away after the first tap on it.
    virtual Routine AskForTap(std::string buttonResource) = 0;
    /// The text stays until the next one.
    virtual void Tell(const std::string& message) = 0;
    virtual void Close() = 0;

    virtual ~LoginPrompt() = default;
};

} // namespace Qavo

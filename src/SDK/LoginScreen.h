#pragma once

#include "Engine/Component.h"

#include <string>

namespace Qavo {

class Text;

/// The canvas on which the player starts a sign-in. The panels that show tips are hidden while it is up, so it shows
/// its own.
class LoginScreen final : public Component {
public:
    static LoginScreen& CreateUnder(SceneObject& parent);

    /// Covers the game with the login button, and takes both away after the first tap on it.
    Routine AskForTap(std::string buttonResource);
    /// The text stays until the next one.
    void Tell(const std::string& message);

private:
    Handle<Text> _message;
    bool _wasTapped = false;
};

} // namespace Qavo

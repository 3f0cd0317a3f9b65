#pragma once

#include "Engine/Component.h"
#include "SDK/LoginPrompt.h"

namespace Qavo {

class Text;

/// The canvas on which the player starts a sign-in. The panels that show tips are hidden while it is up, so it shows
/// its own.
class LoginScreen final : public Component, public LoginPrompt {
public:
    void Open() override;
    Routine AskForTap(std::string buttonResource) override;
    void Tell(const std::string& message) override;
    void Close() override;

private:
    Handle<SceneObject> _host;
    Handle<Text> _message;
    bool _wasTapped = false;
};

} // namespace Qavo

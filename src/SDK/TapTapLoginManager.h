#pragma once

#include "Engine/Component.h"

#include <string>
#include <vector>

namespace Qavo {

struct TapProfile;

/// Holds the sign-in gate until the player's account is known, in a build that asks for one. It belongs in the main
/// scene, on an object that it shares only with the login screen, and starts before every other component.
class TapTapLoginManager final : public Component {
public:
    [[nodiscard]] static TapTapLoginManager* Instance();

    /// Empty while nobody is signed in.
    [[nodiscard]] static const std::string& OpenId();
    [[nodiscard]] static const std::string& Nickname();

    /// Shows again what was hidden for the login screen.
    static void RestoreMainGameUiAfterLogin();
    static void LogoutTapTap();

private:
    [[nodiscard]] int ExecutionOrder() const override { return -1000; }
    void OnCreate() override;
    void OnStart() override;

    Routine InteractiveLoginUntilSuccessAsync();
    void HideMainGameUiUnder(const SceneObject& object);
    static void FinishWithProfile(const TapProfile& profile);

    std::vector<Handle<SceneObject>> _hiddenCanvasRoots;
};

} // namespace Qavo

#pragma once

#include "Core/BuildSettings.h"
#include "Engine/RunLocal.h"
#include "SDK/AndroidActivity.h"
#include "SDK/TapLogin.h"

#include <memory>
#include <string>

namespace Qavo {

struct SignInSettings {
    bool IsEnabled = BuildSettings::IsSignInEnabled;
    std::string ClientId{BuildSettings::SignInClientId};
    /// Counted from the last interactive sign-in; 0 or less never reuses one.
    int ReuseHours = BuildSettings::SignInReuseHours;
    std::string ButtonResource{BuildSettings::SignInButtonResource};
};

/// The outside services of this run. A platform that has them, or a test, puts its own in before the scene loads.
struct SdkServices {
    [[nodiscard]] static SdkServices& Get() { return RunLocal<SdkServices>(); }

    SignInSettings SignIn;
    std::shared_ptr<TapLogin> Login = std::make_shared<ClientlessTapLogin>();
    /// None away from Android.
    std::shared_ptr<AndroidActivity> Activity;
};

} // namespace Qavo

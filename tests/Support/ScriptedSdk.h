#pragma once

#include "SDK/SdkServices.h"

#include <vector>

namespace Qavo {

/// A login service whose answers the test gives.
class ScriptedLogin final : public TapLogin {
public:
    /// Switches sign-in on for the current run, before its scene is loaded.
    static std::shared_ptr<ScriptedLogin> Install();

    void Init(const std::string& clientId) override { Calls.push_back("Init " + clientId); }
    std::future<void> Login() override;
    std::future<std::optional<TapProfile>> FetchProfile() override;
    void Logout() override;

    // Each ends the sign-in that is under way.
    void Succeed(std::optional<TapProfile> profile);
    template <class Failure>
    void Fail(const Failure& failure) {
        _login.set_exception(std::make_exception_ptr(failure));
    }

    std::vector<std::string> Calls;

private:
    std::promise<void> _login;
    std::optional<TapProfile> _profile;
};

/// Has the run start signed in, by a cached sign-in, once a login manager starts.
void PrepareSignIn(const TapProfile& profile);

} // namespace Qavo

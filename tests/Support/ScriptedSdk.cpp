/*
 * Plays the login service for tests: it notes each call and leaves it to the test when and how a
 * sign-in ends. Login hands out the future of a promise that Succeed or Fail settles later, once
 * for each Login.
 */
#include "Support/ScriptedSdk.h"

#include "SDK/TapTapSessionCache.h"

namespace Qavo {

std::shared_ptr<ScriptedLogin> ScriptedLogin::Install() {
    auto login = std::make_shared<ScriptedLogin>();
    SdkServices::Get().Login = login;
    SdkServices::Get().SignIn = {.IsEnabled = true, .ClientId = "client", .ReuseHours = 24};
    return login;
}

std::future<void> ScriptedLogin::Login() {
    Calls.emplace_back("Login");
    // A promise can be settled only once, so each sign-in needs a new one. A future still waiting
    // on the old one gets a broken_promise error.
    _login = {};
    return _login.get_future();
}

std::future<std::optional<TapProfile>> ScriptedLogin::FetchProfile() {
    Calls.emplace_back("FetchProfile");
    std::promise<std::optional<TapProfile>> answer;
    answer.set_value(_profile);
    return answer.get_future();
}

void ScriptedLogin::Logout() {
    Calls.emplace_back("Logout");
    throw std::runtime_error("The service is out of reach");
}

void ScriptedLogin::Succeed(std::optional<TapProfile> profile) {
    // Stored before the future is released, so that whoever waits on it finds the profile at once.
    _profile = std::move(profile);
    _login.set_value();
}

void PrepareSignIn(const TapProfile& profile) {
    ScriptedLogin::Install();
    TapTapSessionCache::SaveCachedTapTapSession(profile);
}

} // namespace Qavo

#pragma once

#include <future>
#include <optional>
#include <stdexcept>
#include <string>

namespace Qavo {

struct TapProfile {
    std::string OpenId;
    std::string Name;
};

/// How a sign-in ends when the player backs out of it. Any other exception is a failure.
class LoginCancelled : public std::runtime_error {
public:
    LoginCancelled() : std::runtime_error("The player cancelled the sign-in") {}
};

/// The outside login service. It is called on the main thread and may answer from any.
class TapLogin {
public:
    virtual ~TapLogin() = default;
    virtual void Init(const std::string& clientId) = 0;
    /// Ready once the player has been through the service's own screens.
    [[nodiscard]] virtual std::future<void> Login() = 0;
    [[nodiscard]] virtual std::future<std::optional<TapProfile>> FetchProfile() = 0;
    virtual void Logout() = 0;
};

/// The service of a device that has no client for it: every sign-in fails.
class ClientlessTapLogin final : public TapLogin {
public:
    void Init(const std::string& /*clientId*/) override {}
    std::future<void> Login() override { throw std::runtime_error("This device has no login client"); }
    std::future<std::optional<TapProfile>> FetchProfile() override { throw std::logic_error("Nobody is signed in"); }
    void Logout() override {}
};

} // namespace Qavo

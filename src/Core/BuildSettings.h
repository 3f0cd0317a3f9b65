#pragma once

#include <string_view>

/// What cmake/Settings.cmake lets a build choose. None of these is ever logged or shown.
namespace Qavo::BuildSettings {

extern const std::string_view SavePassphrase;
extern const std::string_view TransferSigningText;
/// The XML text of the gift codes.
extern const std::string_view RedeemTable;

extern const bool IsSignInEnabled;
extern const std::string_view SignInClientId;
extern const int SignInReuseHours;
extern const std::string_view SignInButtonResource;

} // namespace Qavo::BuildSettings

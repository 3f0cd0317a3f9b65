#pragma once

/// Whether the player has agreed to the privacy policy. Consent is never withdrawn.
namespace Qavo::PrivacyConsent {

inline constexpr const char* PrefsKey = "QAVO_PrivacyUserConsent_v1";

void MarkAccepted();
[[nodiscard]] bool HasUserAccepted();

} // namespace Qavo::PrivacyConsent

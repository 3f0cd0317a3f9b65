#include "SDK/PrivacyConsent.h"

#include "Engine/Preferences.h"

namespace Qavo::PrivacyConsent {

void MarkAccepted() {
    Preferences::SetInt(PrefsKey, 1);
    Preferences::Save();
}

bool HasUserAccepted() {
    return Preferences::GetInt(PrefsKey) == 1;
}

} // namespace Qavo::PrivacyConsent

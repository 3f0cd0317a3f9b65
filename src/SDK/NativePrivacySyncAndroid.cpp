#include "SDK/NativePrivacySyncAndroid.h"

#include "SDK/PrivacyConsent.h"
#include "SDK/SdkServices.h"

namespace Qavo::NativePrivacySyncAndroid {

void ApplyConsentFromLauncherIfNeeded() {
    AndroidActivity* const activity = SdkServices::Get().Activity.get();
    if (!activity)
        return;
    try {
        if (activity->GetIntentBooleanExtra(ExtraPrivacyAgreePending)) {
            // Later launches carry no extra, and find the agreement in the launcher's file.
            CommitNativePrivacyAccepted(*activity, true);
            PrivacyConsent::MarkAccepted();
        } else if (activity->GetSharedBoolean(PrefsName, KeyAccepted)) {
            PrivacyConsent::MarkAccepted();
        }
    } catch (const std::exception&) {
        // The copy runs again at every start, and nothing waits for it.
    }
}

void SyncAfterSceneLoad() {
    ApplyConsentFromLauncherIfNeeded();
}

void CommitNativePrivacyAccepted(AndroidActivity& activity, bool accepted) {
    activity.CommitSharedBoolean(PrefsName, KeyAccepted, accepted);
}

} // namespace Qavo::NativePrivacySyncAndroid

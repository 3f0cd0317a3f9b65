#pragma once

namespace Qavo {

class AndroidActivity;

/// Copies the consent that the Android launcher collected into the game's own preferences.
namespace NativePrivacySyncAndroid {

inline constexpr const char* PrefsName = "QAVO_NativePrivacy";
inline constexpr const char* KeyAccepted = "qavo_privacy_accepted_v1";
inline constexpr const char* ExtraPrivacyAgreePending = "QAVO_PRIVACY_AGREE_PENDING";

/// Never throws, and does nothing away from Android.
void ApplyConsentFromLauncherIfNeeded();
/// For whoever loads the first scene, right after it.
void SyncAfterSceneLoad();
void CommitNativePrivacyAccepted(AndroidActivity& activity, bool accepted);

} // namespace NativePrivacySyncAndroid
} // namespace Qavo

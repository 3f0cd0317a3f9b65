#pragma once

#include "SDK/TapLogin.h"

/// The last interactive sign-in, kept in the preferences so that the player is not asked at every start.
namespace Qavo::TapTapSessionCache {

/// Nothing when there is none, or it is older than `reuseHours`, or the clock was set back behind it.
[[nodiscard]] std::optional<TapProfile> TryRestoreCachedTapTapSession(int reuseHours);
void SaveCachedTapTapSession(const TapProfile& profile);
void ClearCachedTapTapSessionPrefs();

} // namespace Qavo::TapTapSessionCache

#include "SDK/TapTapSessionCache.h"

#include "Core/UnixTimeUtc.h"
#include "Engine/Numbers.h"
#include "Engine/Preferences.h"
#include "Engine/Strings.h"

namespace Qavo::TapTapSessionCache {
namespace {

constexpr const char* OpenIdKey = "QAVO_TapTapCachedOpenId_v1";
constexpr const char* NicknameKey = "QAVO_TapTapCachedNickname_v1";
constexpr const char* TimeKey = "QAVO_TapTapCachedUtcUnix_v1";
constexpr std::int64_t SecondsPerHour = 3600;

} // namespace

std::optional<TapProfile> TryRestoreCachedTapTapSession(int reuseHours) {
    TapProfile profile{.OpenId = Preferences::GetString(OpenIdKey), .Name = Preferences::GetString(NicknameKey)};
    const std::optional<std::int64_t> signedInAt = ParseInt64(Preferences::GetString(TimeKey));
    if (reuseHours <= 0 || profile.OpenId.empty() || !signedInAt)
        return std::nullopt;
    const std::int64_t age = SaturatingSubtract(UnixTimeUtc::NowSeconds(), *signedInAt);
    if (age < 0 || age > reuseHours * SecondsPerHour)
        return std::nullopt;
    return profile;
}

void SaveCachedTapTapSession(const TapProfile& profile) {
    Preferences::SetString(OpenIdKey, profile.OpenId);
    Preferences::SetString(NicknameKey, profile.Name);
    Preferences::SetString(TimeKey, std::to_string(UnixTimeUtc::NowSeconds()));
    Preferences::Save();
}

void ClearCachedTapTapSessionPrefs() {
    for (const char* key : {OpenIdKey, NicknameKey, TimeKey})
        Preferences::DeleteKey(key);
    Preferences::Save();
}

} // namespace Qavo::TapTapSessionCache

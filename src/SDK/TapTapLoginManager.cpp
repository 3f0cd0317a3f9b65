#include "SDK/TapTapLoginManager.h"

#include "Core/EventCenter.h"
#include "Engine/Strings.h"
#include "SDK/SdkServices.h"
#include "SDK/TapTapLoginGate.h"
#include "SDK/TapTapSessionCache.h"

namespace Qavo {
namespace {

struct SignInState {
    Handle<TapTapLoginManager> Manager;
    TapProfile Account;
    bool IsSdkInitialized = false;
};

SignInState& State() {
    return RunLocal<SignInState>();
}

} // namespace

TapTapLoginManager* TapTapLoginManager::Instance() {
    return State().Manager;
}

const std::string& TapTapLoginManager::OpenId() {
    return State().Account.OpenId;
}

const std::string& TapTapLoginManager::Nickname() {
    return State().Account.Name;
}

void TapTapLoginManager::RestoreMainGameUiAfterLogin() {
    if (!Instance())
        return;
    for (SceneObject* const hidden : std::exchange(Instance()->_hiddenCanvasRoots, {}))
        if (hidden)
            hidden->SetActive(true);
}

void TapTapLoginManager::LogoutTapTap() {
    TapTapSessionCache::ClearCachedTapTapSessionPrefs();
    State().Account = {};
    try {
        if (State().IsSdkInitialized)
            SdkServices::Get().Login->Logout();
    } catch (const std::exception&) {
        // The game has forgotten the account whatever the service makes of it.
    }
}

void TapTapLoginManager::OnCreate() {
    if (Instance()) {
        Owner().Destroy();
        return;
    }
    State().Manager = this;
    Owner().KeepAcrossSceneLoads();
}

void TapTapLoginManager::OnStart() {
    const SignInSettings& settings = SdkServices::Get().SignIn;
    if (!settings.IsEnabled || IsBlank(settings.ClientId))
        return;
    TapTapLoginGate::Hold();
    if (const auto cached = TapTapSessionCache::TryRestoreCachedTapTapSession(settings.ReuseHours))
        FinishWithProfile(*cached);
}

void TapTapLoginManager::FinishWithProfile(const TapProfile& profile) {
    State().Account = profile;
    EventCenter::Publish(Events::TapTapLoginSuccess, profile.Name);
    TapTapLoginGate::Release();
}

} // namespace Qavo

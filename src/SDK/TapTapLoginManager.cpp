#include "SDK/TapTapLoginManager.h"

#include "Core/EventCenter.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Strings.h"
#include "Engine/Ui/Canvas.h"
#include "SDK/LoginPrompt.h"
#include "SDK/SdkServices.h"
#include "SDK/TapTapLoginGate.h"
#include "SDK/TapTapSessionCache.h"

namespace Qavo {
namespace {

constexpr float RetrySeconds = 0.4f;

struct SignInState {
    Handle<TapTapLoginManager> Manager;
    TapProfile Account;
    bool IsSdkInitialized = false;
};

SignInState& State() {
    return RunLocal<SignInState>();
}

TapLogin& InitializedService() {
    const SdkServices& services = SdkServices::Get();
    if (!State().IsSdkInitialized)
        services.Login->Init(services.SignIn.ClientId);
    State().IsSdkInitialized = true;
    return *services.Login;
}

template <class T>
bool IsPending(const std::future<T>& answer) {
    return answer.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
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
    else
        StartRoutine(InteractiveLoginUntilSuccessAsync());
}

Routine TapTapLoginManager::InteractiveLoginUntilSuccessAsync() {
    LoginPrompt* const screen = Owner().Get<LoginPrompt>();
    if (!screen)
        co_return Log::Error("[TapTapLoginManager] 缺少 LoginScreen，无法登录。");

    HideMainGameUiUnder(Scene::Current().Top());
    screen->Open();
    std::optional<TapProfile> profile;
    while (true) {
        co_await screen->AskForTap(SdkServices::Get().SignIn.ButtonResource);
        try {
            // The service must not hear of the player before the first tap.
            TapLogin& service = InitializedService();
            std::future<void> login = service.Login();
            while (IsPending(login))
                co_await NextFrame();
            login.get();
            std::future<std::optional<TapProfile>> fetch = service.FetchProfile();
            while (IsPending(fetch))
                co_await NextFrame();
            profile = fetch.get();
            if (profile && !profile->OpenId.empty())
                break;
            screen->Tell("未获取到账号，请确认已安装 TapTap，且包名与签名与后台一致");
        } catch (const LoginCancelled&) {
            screen->Tell("已取消登录，请重试");
        } catch (const std::exception&) {
            screen->Tell("登录失败，请确认已安装 TapTap 客户端后重试");
        }
        co_await RealSeconds(RetrySeconds);
    }
    screen->Close();
    TapTapSessionCache::SaveCachedTapTapSession(*profile);
    FinishWithProfile(*profile);
}

void TapTapLoginManager::HideMainGameUiUnder(const SceneObject& object) {
    for (int index = 0; index < object.ChildCount(); ++index) {
        SceneObject& child = object.Child(index);
        // What is hidden already must not be shown after the sign-in.
        if (!child.IsActive() || &child == &Owner())
            continue;
        if (object.Get<Canvas>()) {
            child.SetActive(false);
            _hiddenCanvasRoots.emplace_back(&child);
        } else {
            HideMainGameUiUnder(child);
        }
    }
}

void TapTapLoginManager::FinishWithProfile(const TapProfile& profile) {
    State().Account = profile;
    EventCenter::Publish(Events::TapTapLoginSuccess, profile.Name);
    TapTapLoginGate::Release();
}

} // namespace Qavo

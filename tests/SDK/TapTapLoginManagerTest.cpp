/*
 * Plays the sign-in that stands between the launch and the main game: when it is asked for, how
 * failures are shown, how long it is reused and which save it opens. Tests quit and start the game
 * around a scripted login service, tap the button and then supply the answer themselves. Saves,
 * the stored sign-in and the clock carry over between starts, which is what the tests of reuse and
 * of separate accounts rely on.
 */
#include "SDK/TapTapLoginManager.h"

#include "Engine/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Flow/GameInitializer.h"
#include "SDK/TapTapLoginGate.h"
#include "Save/SaveJson.h"
#include "Save/SaveManager.h"
#include "Save/SaveStore.h"
#include "Support/GameTest.h"
#include "Support/ScriptedSdk.h"
#include "UI/LoginScreen.h"

#include <gmock/gmock.h>

namespace Qavo {
namespace {

using testing::ElementsAre;

constexpr double Hour = 3600;
const TapProfile First{"first-account", "甲"};
const TapProfile Second{"second-account", "乙"};

class TapTapLoginManagerTest : public GameTest {
protected:
    // The clock is moved while the game is closed. The service is installed after the start and is
    // new each time, so its Calls cover the current run only.
    void StartWithSignIn(double secondsAway = 0) {
        Quit();
        Clock.Elapsed += secondsAway;
        Start();
        Service = ScriptedLogin::Install();
    }

    void TapLoginButton() {
        TapText("TapTap 登录");
        Wait(0.2);
    }

    // The tap has to come first, since Succeed answers a login that is already waiting. The two
    // frames let the answer reach the game.
    void SignIn(const TapProfile& profile) {
        TapLoginButton();
        Service->Succeed(profile);
        RunFrames(2);
    }

    // An empty id stands for play without an account.
    void WriteSave(const std::string& openId, const std::string& playerName) {
        Files.Write(SaveStore::PrimaryFor(openId), SaveJson::Write({.PlayerName = playerName}));
    }

    std::shared_ptr<ScriptedLogin> Service;
};

TEST_F(TapTapLoginManagerTest, AsksNothingUnlessSwitchedOnWithAClientId) {
    WriteSave("", "无账号");
    // Switched off with an id, and switched on with a blank one: spaces do not count as an id.
    // Either way the save without an account opens directly.
    for (const SignInSettings& settings : {SignInSettings{false, "client"}, SignInSettings{true, "  "}}) {
        StartWithSignIn();
        SdkServices::Get().SignIn = settings;
        Launch();
        EXPECT_EQ(TapTapLoginManager::OpenId(), "");
        EXPECT_EQ(SaveManager::Get().PlayerName(), "无账号");
    }
}

TEST_F(TapTapLoginManagerTest, ShowsEachFailureAndAsksAgainUntilASignInSucceeds) {
    WriteSave(First.OpenId, "甲的角色");
    StartWithSignIn();
    Launch();
    EventSpy successes(Events::TapTapLoginSuccess);
    EventSpy tips(Events::FloatTip);
    EXPECT_THAT(Service->Calls, ElementsAre());
    EXPECT_FALSE(Find("FunctionBar"));

    // Shared by two cases below, as a profile with an empty id is treated like no profile.
    const std::string noAccount = "未获取到账号，请确认已安装 TapTap，且包名与签名与后台一致";
    const std::pair<std::function<void()>, std::string> failures[] = {
        {[&] { Service->Fail(LoginCancelled()); }, "已取消登录，请重试"},
        {[&] { Service->Fail(std::runtime_error("offline")); }, "登录失败，请确认已安装 TapTap 客户端后重试"},
        {[&] { Service->Succeed(std::nullopt); }, noAccount},
        {[&] {
             Service->Succeed(TapProfile{"", "无号"});
         },
         noAccount},
    };
    for (const auto& [answer, message] : failures) {
        // The second of two quick taps starts nothing.
        TapText("TapTap 登录");
        TapLoginButton();
        Wait(1);
        EXPECT_EQ(TextOf("LoginMessage"), "正在启动 TapTap…");
        answer();
        Wait(0.3);
        // The button is still away shortly after the answer. It has to be back by the time the
        // message shows, because the next round taps it again.
        EXPECT_FALSE(Find("TapTapFallbackLoginButton"));
        Wait(0.2);
        EXPECT_EQ(TextOf("LoginMessage"), message);
        EXPECT_EQ(tips.Payloads.back(), message);
        EXPECT_FALSE(GameInitializer::IsGameSessionActive());
    }
    SignIn(First);

    // One initialization serves all five attempts, and each double tap adds one "Login". A profile
    // is fetched only after the three logins that did not fail.
    EXPECT_THAT(Service->Calls, ElementsAre("Init client", "Login", "Login", "Login", "FetchProfile", "Login",
                                            "FetchProfile", "Login", "FetchProfile"));
    EXPECT_THAT(successes.Payloads, ElementsAre("甲"));
    EXPECT_EQ(SaveManager::Get().PlayerName(), "甲的角色");
    EXPECT_FALSE(Find("TapTapLoginHostCanvas"));
    EXPECT_TRUE(Find("FunctionBar"));
}

TEST_F(TapTapLoginManagerTest, WhatWasHiddenBeforeTheSignInStaysHidden) {
    StartWithSignIn();
    SceneObject& canvas = Scene::Current().CreateObject("Canvas");
    canvas.Add<Canvas>();
    const SceneObject& shown = canvas.CreateChild("Shown");
    SceneObject& hidden = canvas.CreateChild("Hidden");
    hidden.SetActive(false);
    // The first manager stays the instance, and a second one added later destroys its own object.
    const Handle<TapTapLoginManager> first = &Scene::Current().CreateObject("Login").Add<TapTapLoginManager>();
    first->Owner().Add<LoginScreen>();
    EXPECT_TRUE(Scene::Current().CreateObject("Copy").Add<TapTapLoginManager>().Owner().IsDestroyed());
    EXPECT_EQ(TapTapLoginManager::Instance(), first);
    RunFrame();

    SignIn(First);
    // The sign-in alone does not bring the main screen back; the restore call does, and only for
    // what was active before.
    EXPECT_FALSE(shown.IsActive());
    TapTapLoginManager::RestoreMainGameUiAfterLogin();
    EXPECT_TRUE(shown.IsActive());
    EXPECT_FALSE(hidden.IsActive());
}

TEST_F(TapTapLoginManagerTest, ADeviceWithoutAClientNeverSignsIn) {
    // No scripted service is installed here, so the tap must end in the ordinary failure message.
    // With a button picture set, the official button takes the place of the fallback one.
    SdkServices::Get().SignIn = {.IsEnabled = true, .ClientId = "client", .ButtonResource = "UI/Gui/ButtonJade"};
    Launch();
    Tap("TapTapOfficialLoginButton");
    Wait(1);
    EXPECT_EQ(TextOf("LoginMessage"), "登录失败，请确认已安装 TapTap 客户端后重试");
    EXPECT_FALSE(TapTapLoginGate::IsReleased());
}

TEST_F(TapTapLoginManagerTest, ReusesASignInOnlyWithinTheWindowThatItOpened) {
    StartWithSignIn();
    Launch();
    SignIn(First);
    const double signedInAt = Clock.UnixSeconds();

    // The window includes its last second, 24 hours exactly, but not the one after. A clock set
    // back before the sign-in refuses it, and 0 hours turns reuse off. Row three shows that reuse
    // does not extend the window, and the last row that a refusal does not erase the stored
    // sign-in.
    const struct {
        double Age;
        int ReuseHours;
        bool IsReused;
    } starts[] = {{10 * Hour, 24, true}, {24 * Hour, 24, true}, {24 * Hour + 1, 24, false},
                  {-1, 24, false},       {0, 0, false},         {0, 24, true}};
    for (const auto& [age, reuseHours, isReused] : starts) {
        SCOPED_TRACE(age);
        StartWithSignIn();
        // Sets the wall clock to the wanted age, less the time already elapsed. It must happen
        // before Launch, where the decision is made.
        Clock.UnixAtStart = signedInAt + age - Clock.Elapsed;
        SdkServices::Get().SignIn.ReuseHours = reuseHours;
        Launch();
        EXPECT_EQ(TapTapLoginGate::IsReleased(), isReused);
        EXPECT_EQ(Shows("TapTap 登录"), !isReused);
        EXPECT_EQ(TapTapLoginManager::Nickname(), isReused ? "甲" : "");
        EXPECT_THAT(Service->Calls, ElementsAre());
    }
}

TEST_F(TapTapLoginManagerTest, EachAccountHasItsOwnSaveAndLoggingOutForgetsTheSignIn) {
    WriteSave("", "无账号");
    WriteSave(First.OpenId, "甲的角色");
    StartWithSignIn();
    Launch();
    SignIn(Second);
    EXPECT_FALSE(Files.Exists("save.dat"));
    // The second account has no save and must not take over the character made without an account,
    // so no session runs until a new game is started.
    ASSERT_FALSE(GameInitializer::IsGameSessionActive());
    Scene::Current().FindComponent<GameInitializer>()->StartNewGame("乙的角色");

    for (const auto& [profile, playerName] : {std::pair{First, "甲的角色"}, std::pair{Second, "乙的角色"}}) {
        // Logging out first makes the next launch ask again, so that each profile can sign in and
        // find its own character.
        TapTapLoginManager::LogoutTapTap();
        EXPECT_EQ(Service->Calls.back(), "Logout");
        EXPECT_EQ(TapTapLoginManager::OpenId(), "");
        StartWithSignIn();
        Launch();
        SignIn(profile);
        EXPECT_EQ(SaveManager::Get().PlayerName(), playerName);
    }
}

} // namespace
} // namespace Qavo

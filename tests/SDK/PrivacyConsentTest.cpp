/*
 * Checks that consent given in the Android launcher reaches the game's own preferences and
 * survives a restart. A scripted activity plays the launcher's side: a flag on the intent for a
 * player who has just agreed, and a shared entry for one who agreed earlier. The sync runs once
 * with that activity and once more after a restart, when the stored answer must stand by itself.
 */
#include "SDK/PrivacyConsent.h"

#include "Engine/Preferences.h"
#include "SDK/NativePrivacySyncAndroid.h"
#include "SDK/SdkServices.h"
#include "Support/WorldTest.h"

namespace Qavo {
namespace {

// File and key joined by a slash, as Entry joins them.
constexpr std::string_view LauncherEntry = "QAVO_NativePrivacy/qavo_privacy_accepted_v1";

// By default a launcher that has collected nothing. Each answer depends on the exact names, so a
// misspelt file or key reads as no consent.
struct ScriptedActivity final : AndroidActivity {
    bool GetIntentBooleanExtra(std::string_view name) override {
        return HasExtra && name == "QAVO_PRIVACY_AGREE_PENDING";
    }
    bool GetSharedBoolean(std::string_view file, std::string_view key) override {
        return HasEntry && Entry(file, key) == LauncherEntry;
    }
    void CommitSharedBoolean(std::string_view file, std::string_view key, bool value) override {
        if (CommitFails)
            throw std::runtime_error("No such method");
        // Stays false if another entry is written, or if false is committed.
        HasCommitted = value && Entry(file, key) == LauncherEntry;
    }
    static std::string Entry(std::string_view file, std::string_view key) {
        return std::string(file).append("/").append(key);
    }

    bool HasExtra = false;
    bool HasEntry = false;
    bool CommitFails = false;
    bool HasCommitted = false;
};

using PrivacyConsentTest = WorldTest;

// A fresh agreement has to be committed to the shared entry, an earlier one is there already and
// is not written again. If the commit throws, no consent is recorded.
TEST_F(PrivacyConsentTest, MirrorsWhatTheLauncherCollected) {
    const struct {
        const char* Name;
        bool HasExtra, HasEntry, CommitFails, Commits, Consents;
    } cases[] = {
        {.Name = "not asked yet"},
        {.Name = "just agreed", .HasExtra = true, .Commits = true, .Consents = true},
        {.Name = "agreed earlier", .HasEntry = true, .Consents = true},
        {.Name = "broken bridge", .HasExtra = true, .CommitFails = true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        // Preferences outlast a restart, so an answer from the row before would otherwise count
        // for this one.
        Preferences::DeleteKey(PrivacyConsent::PrefsKey);
        const auto activity = std::make_shared<ScriptedActivity>();
        activity->HasExtra = row.HasExtra;
        activity->HasEntry = row.HasEntry;
        activity->CommitFails = row.CommitFails;
        SdkServices::Get().Activity = activity;
        NativePrivacySyncAndroid::ApplyConsentFromLauncherIfNeeded();
        EXPECT_EQ(activity->HasCommitted, row.Commits);

        // A later run without a bridge neither gives consent nor takes it back.
        Start();
        NativePrivacySyncAndroid::SyncAfterSceneLoad();
        EXPECT_EQ(PrivacyConsent::HasUserAccepted(), row.Consents);
        EXPECT_EQ(Preferences::GetInt("QAVO_PrivacyUserConsent_v1"), row.Consents);
    }
}

} // namespace
} // namespace Qavo

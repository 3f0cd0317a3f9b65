/*
 * Plays the start of the game through its widgets, by taps, typed names and relaunches after an
 * absence, and checks what the player then sees. A launch without a readable save opens the
 * character panel, and a confirmed name there starts the session. A relaunch with a save can put
 * the offline reward popup over the running game. The panel ignores taps at first, so a test has
 * to wait for it to unlock before it enters a name.
 */
#include "Combat/CombatManager.h"
#include "Enemy/StageCalculator.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Strings.h"
#include "Engine/Ui/Input.h"
#include "Engine/Ui/Text.h"
#include "Flow/GameInitializer.h"
#include "Save/SaveBridge.h"
#include "Save/SaveJson.h"
#include "Save/SaveManager.h"
#include "Support/FloatingText.h"
#include "Support/GameTest.h"
#include "UI/OfflineRewardPopupUI.h"

#include <gmock/gmock.h>

namespace Qavo {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::StartsWith;

constexpr auto NameTip = "请输入名字（1～8个字）";

class StartUpScreensTest : public GameTest {
protected:
    void LaunchToUnlockedPanel() {
        Launch();
        // The test of whole taps below finds the panel still locked at 1.15 seconds and open by
        // 1.35, so 1.4 is just enough.
        Wait(1.4);
    }

    void EnterName(std::string_view name) {
        Tap("CreateCharPanel/Input");
        Type(name);
        Tap("CreateCharPanel/Confirm");
    }

    void LaunchAfterAbsence(double seconds) {
        Files.Write("save.dat", ReadFixture("Saves/Level4.dat"));
        Relaunch(seconds);
    }

    Vec2 ConfirmPoint() const { return Find("CreateCharPanel/Confirm")->WorldPlacement().Bounds().Min + Vec2{50, 50}; }
    static bool IsPlaying() { return GameInitializer::IsGameSessionActive(); }
};

TEST_F(StartUpScreensTest, APlayerBeatsABossAndFindsEverythingAsItWasHoursLater) {
    LaunchToUnlockedPanel();
    EnterName("青玄");
    EXPECT_FALSE(Find("CreateCharPanel"));
    EXPECT_FALSE(Find("OfflineRewardHost"));
    CombatManager::Get().SetAutoChallenge(true);
    // Gives the automatic challenges up to 1200 simulated seconds to clear stage 0. If that runs
    // out, the assertion on the stage index ends the test.
    for (int seconds = 0; seconds < 1200 && SaveBridge::Get().CurrentStageIndex == 0; ++seconds)
        Wait(1, 0.1);
    const SaveData before = SaveManager::Get().BuildCurrentSaveData();
    ASSERT_EQ(before.CurrentStageIndex, 1);

    Relaunch(3 * 3600 + 120);
    EXPECT_EQ(TextOf("Panel/Duration"), "离线时长：3 小时 2 分");
    SaveData after = SaveManager::Get().BuildCurrentSaveData();
    EXPECT_THAT(TextOf("Panel/Body"), ContainsRegex("^修为 \\+[1-9][0-9]*\n灵气 \\+[1-9][0-9]*\n灵币 \\+" +
                                                    std::to_string(after.LingBi - before.LingBi) + "$"));
    EXPECT_GT(after.Cultivation, before.Cultivation);
    // The absence may change these fields, so they are copied back, as is cultivation once its
    // growth is checked. A difference in any other saved field then makes the two texts unequal.
    for (const auto moved : {&SaveData::SaveTime, &SaveData::LingBi, &SaveData::CurrentLingQi,
                             &SaveData::LastCaveCheckpointUtcUnix, &SaveData::LastCaveReliableUtcUnix})
        after.*moved = before.*moved;
    after.Cultivation = before.Cultivation;
    EXPECT_EQ(SaveJson::Write(after), SaveJson::Write(before));

    Tap("Panel/Ok");
    EXPECT_TRUE(Find("OfflineRewardHost")) << "a hasty tap does not close the popup";
    Wait(0.6);
    Tap("Panel/Ok");
    EXPECT_FALSE(Find("OfflineRewardHost"));
    EXPECT_EQ(CombatManager::Get().CurrentStageName(), StageCalculator::GetStage(1)->StageName);
}

TEST_F(StartUpScreensTest, OnlyAWholeTapAfterTheUnlockConfirms) {
    Launch();
    EXPECT_TRUE(Controls().empty()) << "neither the panel nor the screens under it take a tap yet";
    Input& pointer = Input::Get();
    pointer.PointerDown(ConfirmPoint());
    Wait(1.15);
    pointer.PointerUp(ConfirmPoint());
    // A whole tap, but at 1.15 seconds, when the panel is still locked.
    pointer.PointerDown(ConfirmPoint());
    pointer.PointerUp(ConfirmPoint());
    Wait(0.2);
    // By now the panel is unlocked, but a press released away from the button is not a tap.
    pointer.PointerDown(ConfirmPoint());
    pointer.PointerUp({5, 5});
    EXPECT_FALSE(Shows(NameTip));

    Tap("CreateCharPanel/Confirm");
    EXPECT_TRUE(Shows(NameTip));
    EXPECT_TRUE(IsBareTextOn(*Scene::Current().FindObject("Canvas"), "CreateCharFloatTip")) << "over the panel";
}

TEST_F(StartUpScreensTest, ABlankNameIsRefusedAndANameIsKeptAsTyped) {
    LaunchToUnlockedPanel();
    // This is an ideographic space, which must count as blank just as a plain one does.
    EnterName("　");
    Wait(1);
    Tap("CreateCharPanel/Confirm");
    Wait(1);
    EXPECT_TRUE(Shows(NameTip)) << "the second refusal starts the fade again";
    EXPECT_FALSE(IsPlaying());

    // The field still holds the ideographic space, so these eight characters make nine. The limit
    // of eight drops the last one, and trimming the space leaves seven.
    EnterName("<b>青玄子道人");
    EXPECT_FALSE(Shows(NameTip));
    EXPECT_EQ(SaveManager::Get().Load().value().PlayerName, "<b>青玄子道");
    Wait(1);
    for (const Label& label : Labels())
        EXPECT_EQ(Contains(label.Shown, "青玄"), Contains(label.Shown, "<b>青玄")) << label.Path;
}

TEST_F(StartUpScreensTest, AnUnreadableSaveIsNamedOnThePanelAndKeptAsItWas) {
    const std::string torn = ReadFixture("Saves/Level4.dat").substr(0, 100);
    Files.Write("save.dat", torn);
    LaunchToUnlockedPanel();
    std::ignore = Log.TakeErrors();
    Text& notice = *Find("CreateCharPanel/Notice")->Get<Text>();
    EXPECT_EQ(notice.ShownText(), "存档无法读取，已另存为 save.dat.unreadable-1");
    EXPECT_TRUE(notice.FitsItsRectangle());
    EXPECT_LE(notice.PreferredWidth(), notice.Owner().Size().X) << "at its full size";
    // The file of a signed-in account has a longer name, which may be drawn smaller but not too small to read.
    notice.SetPlainText("存档无法读取，已另存为 save_taptap_0123456789abcdef.dat.unreadable-1");
    // Scales the font size by the width of the box over the full width of the line, which gives
    // the size at which the line just fits.
    EXPECT_GE(notice.FontSize() * notice.Owner().Size().X / notice.PreferredWidth(), 22);

    EnterName("青玄");
    // Long enough for a timed save, so the new character's saves have had their chance to touch
    // the kept copy.
    Wait(31, 0.25);
    Relaunch();
    EXPECT_FALSE(Shows("存档无法读取"));
    EXPECT_TRUE(Files.Read("save.dat.unreadable-1") == torn);
}

TEST_F(StartUpScreensTest, MissingTemplatesAreReported) {
    Assets.Delete("UI/Prefabs/CreateCharacterPanel.xml");
    Launch();
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(StartsWith("[GameInitializer] 无法加载创角预制体")));
    EXPECT_FALSE(IsPlaying());

    // This template has a root and nothing inside it. The popup must report that and leave no host
    // behind, while the session still starts.
    Assets.Write("UI/Prefabs/OfflineRewardPopup.xml", R"(<Image name="OfflineRewardPopup" style="Dimmer"/>)");
    LaunchAfterAbsence(60);
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(StartsWith("[OfflineRewardPopupUI]")));
    EXPECT_FALSE(Find("OfflineRewardHost"));
    EXPECT_TRUE(IsPlaying());
}

TEST(OfflineRewardPopupUI, NamesTheTwoOrThreeLargestUnitsOfAnAbsence) {
    // The cases lie at the unit boundaries. Fractions are cut, not rounded, and seconds are
    // dropped from one hour on: 86370 is 23 hours, 59 minutes and 30 seconds, and the 30 are not
    // shown.
    const std::pair<float, const char*> cases[] = {{59.9f, "59 秒"},         {61, "1 分 1 秒"},
                                                   {3599, "59 分 59 秒"},    {3600, "1 小时 0 分"},
                                                   {86370, "23 小时 59 分"}, {86400, "1 天 0 小时 0 分"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(OfflineRewardPopupUI::FormatOfflineDuration(seconds), text);
}

} // namespace
} // namespace Qavo

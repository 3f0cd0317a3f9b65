/*
 * Runs the settings panel inside a launched game and checks each control twice over: by what the
 * player sees, and by what reaches the sound output, the economy, the clipboard or the save.
 * Changes are saved by the running game some frames later, so tests run a few frames before they
 * load the save, while a redeemed code must be there at once. Relaunch then shows what a new run
 * makes of the save. Expected log lines are taken out of the log where they arise.
 */
#include "Core/EconomyManager.h"
#include "Engine/Scene.h"
#include "Flow/GlobalBgmManager.h"
#include "Save/SaveManager.h"
#include "Save/SaveTransferCode.h"
#include "Support/FloatingText.h"
#include "Support/SettingsTest.h"

#include <gmock/gmock.h>

namespace Qavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using SettingsPanelUITest = SettingsTest;

TEST_F(SettingsPanelUITest, VolumeAndMuteActOnTheOutputAndSurviveARestart) {
    OpenSettings();
    EXPECT_EQ(TextOf("BgmVolumeValue"), "70%");
    Tap("BgmVolumeRow/Plus");
    EXPECT_FLOAT_EQ(Sound.Volume, 0.75f);
    // The tap lands in the middle of the slider and sets 50%, from which Minus takes 5 points.
    Tap("BgmSlider");
    Tap("BgmVolumeRow/Minus");
    EXPECT_NEAR(Sound.Volume, 0.45f, 1e-4);
    Tap("BgmMuteToggle");
    EXPECT_EQ(Sound.Volume, 0);
    RunFrames(5);
    EXPECT_TRUE(SaveManager::Get().Load()->BgmMuted) << "a change is saved without waiting for the quit";

    Relaunch();
    EXPECT_EQ(Sound.Volume, 0);
    OpenSettings();
    // Muting silences the output but keeps the chosen volume, so the label still shows it and
    // unmuting brings it back.
    EXPECT_EQ(TextOf("BgmVolumeValue"), "45%");
    Tap("BgmMuteToggle");
    EXPECT_NEAR(Sound.Volume, 0.45f, 1e-4);
}

TEST_F(SettingsPanelUITest, TheLabelRoundsHalvesToEvenAndStepsStopAtTheEnds) {
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves: one goes down to 12,
    // the other up to 38. The steps of 5 points from 2% and 98% would pass the ends and stop at 0%
    // and 100%. Rows without a Step leave its pointer null, which skips the tap.
    const struct {
        float Volume;
        const char *Label, *Step, *After;
    } cases[] = {{0.125f, "12%"}, {0.375f, "38%"}, {0.02f, "2%", "Minus", "0%"}, {0.98f, "98%", "Plus", "100%"}};
    SceneObject* panel = nullptr;
    for (const auto& [volume, label, step, after] : cases) {
        GlobalBgmManager::Get().SetVolumeLinear(volume);
        // Passing the previous panel makes Open replace it. If one were left over, the panel would
        // still be found after the single close below.
        panel = SettingsPanelUI::Open(nullptr, panel);
        EXPECT_EQ(TextOf("BgmVolumeValue"), label);
        if (step) {
            Tap(std::string("BgmVolumeRow/") + step);
            EXPECT_EQ(TextOf("BgmVolumeValue"), after);
        }
    }
    Tap("SettingsPanel/Panel/Close");
    EXPECT_FALSE(Find("SettingsPanel")) << "each panel replaced the one before";
}

TEST_F(SettingsPanelUITest, TheDimmerClosesItAndTellsTheCaller) {
    int closes = 0;
    // The handle turns false once its object is destroyed, so it can be asked safely after the
    // close.
    const Handle<SceneObject> panel = SettingsPanelUI::Open(nullptr, nullptr, [&] { ++closes; });
    // This point lies on the panel itself. The tap must not fall through to the dimmer behind it.
    TapAt({540, 500});
    EXPECT_TRUE(panel);
    Tap("SettingsPanel/Dimmer");
    EXPECT_FALSE(panel);
    EXPECT_EQ(closes, 1);
}

TEST_F(SettingsPanelUITest, AGiftCodeIsSavedAtOnceAndWorksOnce) {
    const auto redeem = [this] {
        OpenSettings();
        Tap("RedeemInput");
        Type("9385");
        Tap("RedeemButton");
    };
    redeem();
    EXPECT_EQ(Toast(), "兑换成功！灵币 +20万，仙缘 +1200");
    EXPECT_TRUE(IsBareTextOn(*Find("SettingsPanel"), "RedeemToast"));
    // Success empties the field. After a refusal the code stays there, as the second run checks.
    EXPECT_FALSE(Shows("9385"));
    EXPECT_THAT(SaveManager::Get().Load()->RedeemedCodes, ElementsAre("9385"));
    Wait(2.6);
    EXPECT_FALSE(Find("RedeemToast"));

    Relaunch();
    redeem();
    EXPECT_EQ(Toast(), "该兑换码已使用过");
    EXPECT_EQ(TextOf("RedeemInput/Text"), "9385");
    // The gift was paid once: a second payment would make it 2,400.
    EXPECT_EQ(EconomyManager::Get().XianYuan(), 1200);
    EXPECT_THAT(Log.TakeWarnings(), ElementsAre("[兑换码] 失败: 该兑换码已使用过"));
}

TEST_F(SettingsPanelUITest, ExportReportsSuccessOnlyWhenTheCodeIsOnTheClipboard) {
    OpenSettings();
    Clipboard.RefusesWrites = true;
    Tap("ExportSaveCodeButton");
    EXPECT_EQ(Toast(), "导出失败：无法写入剪贴板");
    EXPECT_THAT(Log.TakeErrors(), ElementsAre("[SettingsPanelUI] 导出迁移码失败: 无法写入剪贴板"));

    Clipboard.RefusesWrites = false;
    // A value set right before the tap shows that the code is built from the running game rather
    // than from an earlier save.
    EconomyManager::Get().SetXianYuan(77);
    Tap("ExportSaveCodeButton");
    // Takes the code and empties the clipboard in one step, so that a later check cannot mistake
    // this code for a new one.
    const std::string code = std::exchange(Clipboard.Content, "");
    EXPECT_EQ(Toast(), "迁移码已复制到剪贴板\n" + SaveTransferCode::FingerprintOf(code) + "（" +
                           std::to_string(code.size()) + "B），请尽快粘贴保存");
    EXPECT_EQ(SaveTransferCode::TryImport(code).Value.value().Data.XianYuan, 77);
    EXPECT_TRUE(Shows("导出失败：无法写入剪贴板")) << "each toast lives out its own time";
    const auto toastBoxes = [this] {
        std::vector<Box> boxes;
        const SceneObject& panel = *Find("SettingsPanel");
        for (int i = 0; i < panel.ChildCount(); ++i)
            if (const SceneObject& toast = panel.Child(i); toast.Name() == "RedeemToast" && !toast.IsDestroyed())
                boxes.push_back(toast.WorldPlacement().Bounds());
        return boxes;
    };
    for (const int frames : {0, 60}) {
        RunFrames(frames);
        const std::vector<Box> boxes = toastBoxes();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_TRUE(boxes[0].Overlaps(boxes[1])) << "two toasts close together lie on top of one another";
    }
    // A pile of toasts moves no earlier one: each floats from its own start for its whole time.
    RunFrames(150);
    // The two earlier toasts are 210 frames old by now and gone, so the pile holds just these 20.
    for (int taps = 0; taps < 20; ++taps)
        Tap("ExportSaveCodeButton");
    Clipboard.Content.clear();
    const std::vector<Box> pile = toastBoxes();
    ASSERT_EQ(pile.size(), 20u) << "none gives way before its time";
    // Toasts float upwards, so the oldest is never below the newest.
    EXPECT_GE(pile.front().Min.Y, pile.back().Min.Y);
    EXPECT_TRUE(pile.front().Overlaps(pile.back()));
    RunFrames(160);
    EXPECT_THAT(toastBoxes(), IsEmpty()) << "and each goes when its time is up";

    SaveManager::Get().DeleteSave();
    Tap("ExportSaveCodeButton");
    EXPECT_EQ(Toast(), "尚未创建存档，无法导出");
    EXPECT_EQ(Clipboard.Content, "");
    Tap("SettingsPanel/Panel/Close");
    // Closing the panel and running on must not bring the deleted save back.
    RunFrames(5);
    EXPECT_FALSE(SaveManager::Get().HasSave());
}

TEST_F(SettingsPanelUITest, ReportsWhatItCannotBeOpenedWithout) {
    BreakTemplate("SettingsPanel", false);
    // With an incomplete template the panel still opens and the unbound control is logged. With
    // none at all, Open returns null.
    EXPECT_TRUE(SettingsPanelUI::Open(nullptr, nullptr));
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("RedeemButton 未绑定")));

    BreakTemplate("SettingsPanel", true);
    EXPECT_FALSE(SettingsPanelUI::Open(nullptr, nullptr));
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("assets/UI/Prefabs/SettingsPanel.xml")));

    // Started but not launched, the game has no Canvas to put a panel on.
    Start();
    EXPECT_FALSE(SettingsPanelUI::Open(nullptr, nullptr));
    EXPECT_THAT(Log.TakeErrors(), ElementsAre("[SettingsPanelUI] 未找到 Canvas。"));
}

} // namespace
} // namespace Qavo

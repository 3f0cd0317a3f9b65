/*
 * Plays the import of a transfer code through the running game's UI: a text goes onto the
 * clipboard, taps lead from the settings panel to the import popup, and the preview, the dialogs,
 * the toasts and the stored files are compared with exact expectations. The codes come from the
 * export button, a text fixture, SaveTransferCode::Export or hand-written JSON. Clipboard, file
 * system and log are shared with the game, so exporting and then passing Clipboard.Content to
 * OpenImportWith makes a round trip. A new game run picks up whatever DataFiles points to, which
 * is how a test swaps in a second device or a failing disk before it restarts.
 */
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPool.h"
#include "Companion/RecruitSystem.h"
#include "Engine/Format.h"
#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Input.h"
#include "Engine/Ui/Text.h"
#include "Equipment/GemDatabase.h"
#include "Flow/GameInitializer.h"
#include "Save/SaveJson.h"
#include "Save/SaveLimits.h"
#include "Save/SaveManager.h"
#include "Save/SaveStore.h"
#include "Support/FaultyFileSystem.h"
#include "Support/LateGame.h"
#include "Support/ScriptedSdk.h"
#include "Support/SettingsTest.h"
#include "Support/Shorthand.h"
#include "Support/TransferCodes.h"

#include <gmock/gmock.h>

namespace Qavo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class SettingsPanelUIImportTest : public SettingsTest {
protected:
    // The popup takes a code from the clipboard as it opens and previews it at once, so the
    // clipboard is filled before the tap and callers read InfoText without tapping PreviewBtn. The
    // text is taken by value, which lets a caller pass Clipboard.Content itself.
    void OpenImportWith(std::string copied) {
        Clipboard.Content = std::move(copied);
        OpenSettings();
        Tap("ImportSaveCodeButton");
    }

    // Needs the popup open. The button replaces what the field held and renews the preview, so the
    // result can be checked straight after it.
    void Paste(std::string copied) {
        Clipboard.Content = std::move(copied);
        Tap("PasteBtn");
    }

    [[nodiscard]] bool CanConfirm() const { return Find("ConfirmBtn")->Get<Button>()->IsInteractable(); }
    // Compares the height the text asks for with the height its object has. A text that asks for
    // more could not be shown whole at its own size.
    [[nodiscard]] bool IsAtFullSize(std::string_view path) const {
        const Text& text = *Find(path)->Get<Text>();
        return text.PreferredHeight() <= text.Owner().Size().Y;
    }
};

// The string constructor that takes a count repeats a single char, which is no use for a character
// of several UTF-8 bytes: "名" repeated 100 times is 300 bytes.
std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// No skill has the id "old", so the import drops each entry. Equal ids are not merged: 25 of them
// are reported as 25 drops.
std::string CodeWithUnknownSkills(int count) {
    return SaveTransferCode::Export({.LearnedSkillIds = std::vector<std::string>(count, "old")});
}

TEST_F(SettingsPanelUIImportTest, CarriesALateGameToAnotherDevice) {
    // With time standing still the cave and the battle add nothing, so whole records can be compared.
    const auto restartAtRest = [this] {
        Start();
        // Set between Start and Launch, so that the game is never launched with time running.
        Time::SetScale(0);
        Launch();
    };
    restartAtRest();
    BuildLateGame();
    OpenSettings();
    Tap("ExportSaveCodeButton");
    const SaveData exported = SaveManager::Get().BuildCurrentSaveData();
    // The toast gives the length of the code in units of 1024 with one decimal: 2,560 characters
    // read as 2.5KB.
    EXPECT_THAT(Toast(), HasSubstr(Fixed(static_cast<double>(Clipboard.Content.size()) / 1024, 1) + "KB"));

    MemoryFileSystem otherDevice;
    // The second device has a save of its own, under another name, so that the snapshot taken by
    // the import can be told from the imported data.
    otherDevice.Write("save.dat", SaveJson::Write({.PlayerName = "被替换的"}));
    DataFiles = &otherDevice;
    restartAtRest();
    OpenImportWith(Clipboard.Content);
    EXPECT_THAT(TextOf("InfoText"), HasSubstr("纳戒物品：1000 件    伙伴：64 位"));
    // Read before the confirmation, since the import overwrites the file. The single snapshot has
    // to hold these very bytes.
    const std::string replaced = otherDevice.Read("save.dat");
    Tap("ConfirmBtn");
    EXPECT_EQ(TextOf("Panel/Body"), "存档已写入，请重启游戏以加载新存档。\n\n所有数据均已完整还原。\n");
    EXPECT_EQ(Clipboard.Content, "");
    EXPECT_FALSE(Find("SaveTransferImportPopup"));
    const std::vector<std::string> snapshots = otherDevice.ListMatching("", "save.dat.preimport-*.bak");
    ASSERT_EQ(snapshots.size(), 1);
    EXPECT_EQ(otherDevice.Read(snapshots[0]), replaced);

    const std::string imported = otherDevice.Read("save.dat");
    // Between the import and the restart, the old game still runs in memory. Passing time, going
    // to the background and quitting must not write it over the imported file, which is compared
    // byte for byte. The scale goes back to 1 first, or game time would stand still during the
    // wait.
    Time::SetScale(1);
    Wait(31, 0.25);
    Background(1);
    Tap("RestartBtn");
    EXPECT_TRUE(App().IsQuitRequested());
    Quit();
    EXPECT_EQ(otherDevice.Read("save.dat"), imported);

    // UnixAtStart plus Elapsed now equals the time of the export. With a SaveTime of 1,000 and 40
    // seconds elapsed the start becomes 960, so the new run finds no time away to reward.
    Clock.UnixAtStart = static_cast<double>(exported.SaveTime) - Clock.Elapsed;
    restartAtRest();
    EXPECT_TRUE(WithoutTimes(SaveManager::Get().BuildCurrentSaveData()) == WithoutTimes(exported));
    // DataFiles still points to otherDevice, a local of this test, so the game has to quit while
    // it exists.
    Quit();
}

TEST_F(SettingsPanelUIImportTest, ACompanionOfAnOlderSaveAndEveryTemplateAllStay) {
    // The older save brings a companion whose name no template has, and recruiting then adds every template.
    Quit();
    // Written while no game runs, so that no save of a running one can replace it.
    Files.Write("save.dat",
                SaveJson::Write({.Version = "1.1", .SaveSchemaVersion = 4, .Companions = {{.Name = "旧友"}}}));
    Start();
    Launch();
    for (const CompanionTemplate& recruit : CompanionPool::All())
        ASSERT_TRUE(RecruitSystem::Get().ProcessDrawResult(recruit).IsNew) << recruit.Name;
    const auto roster = [] { return CompanionManager::Get().AllCompanions().size(); };
    // One companion from the older save and 64 templates. The restart below shows that saving and
    // loading keep them all, and the import then has to do the same.
    ASSERT_EQ(roster(), 65);
    Relaunch();
    EXPECT_EQ(roster(), 65);
    EXPECT_THAT(Log.TakeWarnings(), ElementsAre());

    OpenSettings();
    Tap("ExportSaveCodeButton");
    // OpenImportWith opens the settings again, so the panel used for the export is closed first.
    Tap("SettingsPanel/Panel/Close");
    OpenImportWith(Clipboard.Content);
    EXPECT_THAT(TextOf("InfoText"), HasSubstr("伙伴：65 位"));
    Tap("ConfirmBtn");
    EXPECT_EQ(TextOf("Panel/Body"), "存档已写入，请重启游戏以加载新存档。\n\n所有数据均已完整还原。\n");
    Tap("RestartBtn");
    Quit();
    Start();
    Launch();
    EXPECT_EQ(roster(), 65);
    EXPECT_EQ(CompanionManager::Get().AllCompanions().front()->Name, "旧友");
    EXPECT_THAT(Log.TakeWarnings(), ElementsAre());
}

TEST_F(SettingsPanelUIImportTest, AnAccountOfLongIdAndNicknameKeepsItsSaveAndItsCodes) {
    // The login service bounds neither.
    const TapProfile account{std::string(300, 'i'), Repeated("名", 100)};
    Files.Write(SaveStore::PrimaryFor(account.OpenId), BareSave("旧角色"));
    // The second round loads the account's file after a whole run has worked on it, so an id that
    // was cut while saving would show up here.
    for (int run = 0; run < 2; ++run) {
        Quit();
        Start();
        PrepareSignIn(account);
        Launch();
    }
    ASSERT_TRUE(GameInitializer::IsGameSessionActive());
    EXPECT_EQ(SaveManager::Get().Load()->TapTapOpenId, account.OpenId);
    EXPECT_EQ(SaveManager::Get().PlayerName(), "旧角色");

    OpenSettings();
    Tap("ExportSaveCodeButton");
    Tap("SettingsPanel/Panel/Close");
    OpenImportWith(Clipboard.Content);
    // The preview cuts the nickname of 100 characters to 24 and an ellipsis, while the account is
    // still recognised as the same one.
    EXPECT_THAT(TextOf("InfoText"),
                EndsWith("来源账号：TapTap「" + Repeated("名", 24) + "…」\n\n✓ 账号匹配，确认后将覆盖当前存档\n"));
    EXPECT_TRUE(CanConfirm());
    EXPECT_THAT(Log.TakeWarnings(), ElementsAre());
}

TEST_F(SettingsPanelUIImportTest, TheCodeOfTheLargestPossibleGameFitsTheField) {
    // The whole roster with the whole history, the formation in full gear, and no two pieces alike for the
    // compressor to share.
    BuildLargestGame();
    SaveData game = SaveManager::Get().BuildCurrentSaveData();
    const auto gems = GemDatabase::All();
    // Keeps the id up to its last underscore and puts six random characters behind it: "a_b_12"
    // becomes "a_b_" and six new ones. Without an underscore, npos + 1 wraps to 0 and the whole id
    // is replaced. The integer Range leaves out its upper bound, as the index into gems relies on,
    // so EnhanceLevel is 0 to 10.
    const auto scramble = [&](SaveEquipment& piece) {
        piece.DataId = piece.DataId.substr(0, piece.DataId.rfind('_') + 1) + Random::UniqueId().substr(0, 6);
        piece.EnhanceLevel = Random::Range(0, 11);
        piece.RefineCount = Random::Range(0, 1'000'000);
        for (float& value : piece.MainAttrBaseValues)
            value = Random::Range(0.f, 1e-5f);
        for (SaveAffix& affix : piece.Affixes)
            affix.Value = Random::Range(0.f, 1e-5f);
        for (std::string& gem : piece.GemIds)
            gem = gems[Random::Range(0, static_cast<int>(gems.size()))].Id;
    };
    // EquipInstance is dereferenced unchecked: the test relies on BuildLargestGame having put
    // equipment into every slot.
    for (SaveItemSlot& slot : game.InventorySlots)
        scramble(*slot.EquipInstance);
    ASSERT_EQ(game.Companions.size(), SaveLimits::MaxCompanions);
    for (SaveCompanion& companion : game.Companions)
        for (SaveStringEquip& worn : companion.Equipment)
            scramble(*worn.Equip);
    for (SaveStringEquip& worn : game.PlayerEquipment)
        scramble(*worn.Equip);

    const std::string code = SaveTransferCode::Export(game);
    // Guards the test itself: a short code would mean that the game was not large, or that the
    // compressor still found much to share.
    EXPECT_GT(code.size(), 100'000);
    OpenImportWith(code);
    EXPECT_TRUE(CanConfirm()) << TextOf("InfoText");
}

TEST_F(SettingsPanelUIImportTest, ConfirmWaitsForAPreviewThatAllowsTheImport) {
    OpenImportWith("not a code");
    // A text that does not look like a code is not taken into the field, so the placeholder
    // remains and the preview asks for a code.
    EXPECT_EQ(TextOf("CodeInput/Placeholder"), "在此粘贴以 QAVO1. 开头的迁移码…");
    EXPECT_FALSE(CanConfirm());
    Tap("PreviewBtn");
    EXPECT_EQ(TextOf("InfoText"), "请先粘贴迁移码");

    Paste(ReadFixture("TransferCode.txt"));
    // The coins are 2^53 + 1, a number a double cannot hold, so a detour through floating point
    // would change the last digit.
    EXPECT_EQ(TextOf("InfoText"), "玩家：云中客\n"
                                  "境界：金丹5层    关卡：第 250 关\n"
                                  "灵币：9,007,199,254,740,993    仙缘：4,321\n"
                                  "纳戒物品：2 件    伙伴：1 位\n"
                                  "导出时间：" +
                                      *LocalDateTime(1'790'000'000) +
                                      "\n来源账号：未绑定（本地未登录存档）\n\n✓ 可导入；确认后将覆盖当前存档\n");
    EXPECT_TRUE(CanConfirm());

    const std::string save = Files.Read("save.dat");
    // The second text is too long whatever the fixture's length, as its tail alone fills the
    // limit. The third has no nickname, so the account is named by the first six characters of its
    // id.
    const std::pair<std::string, std::string> refusals[] = {
        {"QAVO1.abc", "校验失败：迁移码格式不正确（签名缺失）"},
        {" " + ReadFixture("TransferCode.txt") + std::string(SaveTransferCode::MaxCodeLength, 'A'),
         "校验失败：迁移码过长（超过 250,000 个字符）"},
        {CodeOfJson(R"({"Src":"first-account"})"),
         "TapTap「first-…」\n\n⚠ 无法导入：此迁移码属于 TapTap 账号「first-…」，请先登录该账号再导入\n"},
    };
    for (const auto& [code, info] : refusals) {
        Paste(code);
        EXPECT_THAT(TextOf("InfoText"), EndsWith(info));
        EXPECT_FALSE(CanConfirm());
        // A tap on the disabled button must do nothing. The save is compared after all the
        // refusals.
        Tap("ConfirmBtn");
    }
    // Pasted into the field itself, a text longer than any code is not cut into one that lacks its signature.
    Clipboard.Content = "QAVO1." + std::string(SaveTransferCode::MaxCodeLength, 'A') + "." + std::string(22, 'A');
    Tap("CodeInput");
    // Selecting everything makes the paste replace the previous code instead of adding to it.
    Input::Get().PressKey(Key::SelectAll);
    Input::Get().PressKey(Key::Paste);
    Tap("PreviewBtn");
    EXPECT_EQ(TextOf("InfoText"), "校验失败：迁移码过长（超过 250,000 个字符）");
    EXPECT_FALSE(CanConfirm());
    Tap("CancelBtn");
    EXPECT_FALSE(Find("SaveTransferImportPopup"));
    EXPECT_EQ(Files.Read("save.dat"), save);
    // Neither a refusal nor a cancelled dialog may leave the game's own saving switched off.
    EXPECT_FALSE(SaveManager::Get().WritesSuspended());
}

TEST_F(SettingsPanelUIImportTest, APasteTooLongForTheFieldIsTakenWithoutItsBlanksAsTheFieldHoldsIt) {
    OpenImportWith("");
    const std::string blanks(SaveTransferCode::MaxCodeLength / 2, ' ');
    // A stray byte reads as U+FFFD, of three bytes: in the field, this is a text of more bytes than a code may have.
    const std::string stray =
        "QAVO1." + std::string(SaveTransferCode::MaxCodeLength / 2, '\xFF') + "." + std::string(22, 'A');
    // The blanks alone come to 250,000 characters, so the first text fits after trimming and not
    // before. The stray one has 125,029 bytes as pasted, but its 125,000 odd bytes grow to 375,000
    // in the field.
    const std::pair<std::string, std::string> cases[] = {
        {blanks + ReadFixture("TransferCode.txt") + "\n" + blanks, "✓ 可导入；确认后将覆盖当前存档\n"},
        {blanks + stray + blanks, "校验失败：迁移码过长（超过 250,000 个字符）"},
    };
    for (const auto& [pasted, info] : cases) {
        Paste(pasted);
        EXPECT_THAT(TextOf("InfoText"), EndsWith(info));
        Tap("PreviewBtn");
        EXPECT_THAT(TextOf("InfoText"), EndsWith(info)) << "the text in the field tells the same";
    }
}

TEST_F(SettingsPanelUIImportTest, ImportsIntoTheSaveOfTheAccountThatIsSignedIn) {
    Start();
    PrepareSignIn({"first-account", "甲"});
    Files.Write(SaveStore::PrimaryFor("first-account"), SaveJson::Write({}));
    Launch();
    OpenImportWith(CodeOfJson(R"({"Src":"first-account","SrcN":"甲","Name":"新角色"})"));
    EXPECT_THAT(TextOf("InfoText"), EndsWith("来源账号：TapTap「甲」\n\n✓ 账号匹配，确认后将覆盖当前存档\n"));
    Tap("ConfirmBtn");
    EXPECT_EQ(SaveManager::Get().Load()->PlayerName, "新角色");
    // The import goes to the file of the account, not to the one used without an account.
    EXPECT_FALSE(Files.Exists("save.dat"));
}

TEST_F(SettingsPanelUIImportTest, ACodeCannotForgeOrBreakThePreview) {
    // In the raw string, the escapes reach the JSON parser, which turns them into real line
    // breaks. The name ends at the first of them, so the forged approval never shows, and tags
    // appear as plain text. Numbers out of range are brought back: realm 99 reads as 仙尊, level -3
    // as 1 and the largest stage as 20001.
    OpenImportWith(CodeOfJson(R"({"Name": "<b>甲</b>\n\u0085✓ 可导入；确认后将覆盖当前存档，再写得长一些",
        "Src": "x", "SrcN": "<size=0>\n", "MI": 99, "ML": -3, "Stage": 2147483647,
        "Time": 9223372036854775807, "InvCap": 2147483647})"));
    EXPECT_EQ(TextOf("InfoText"), "玩家：<b>甲</b>\n"
                                  "境界：仙尊1层    关卡：第 20001 关\n"
                                  "灵币：0    仙缘：0\n"
                                  "纳戒物品：0 件    伙伴：0 位\n"
                                  "导出时间：未知\n"
                                  "来源账号：TapTap「<size=0>」\n\n"
                                  "⚠ 无法导入：此迁移码属于 TapTap 账号「<size=0>」，请先登录该账号再导入\n");
    EXPECT_TRUE(IsAtFullSize("InfoText"));
}

TEST_F(SettingsPanelUIImportTest, AFailedImportLeavesTheDialogOpenForAnotherAttempt) {
    FaultyFileSystem disk({{"save.dat", Files.Read("save.dat")}});
    DataFiles = &disk;
    Relaunch();
    OpenImportWith(CodeWithUnknownSkills(25));
    // Typing does not renew the preview, so the button stays enabled for a code that has changed
    // since. The import checks the code again and refuses it.
    Tap("CodeInput");
    Type("A");
    Tap("ConfirmBtn");
    EXPECT_EQ(TextOf("Panel/Body"), "导入失败：迁移码校验失败（可能被截断或篡改）");
    Tap("SaveTransferImportFailPopup/Dimmer");

    // A failed import leaves the clipboard alone, so the intact code can be pasted again.
    Tap("PasteBtn");
    disk.FailsEveryChange = true;
    Tap("ConfirmBtn");
    EXPECT_THAT(TextOf("Panel/Body"), testing::StartsWith("写盘失败："));
    EXPECT_EQ(SaveManager::Get().Load()->PlayerName, "旧角色");
    std::ignore = Log.TakeErrors();
    Tap("SaveTransferImportFailPopup/Panel/CloseBtn");

    disk.FailsEveryChange = false;
    // No new paste: the dialog and its code have outlived the failed write.
    Tap("ConfirmBtn");
    std::string body = "存档已写入，请重启游戏以加载新存档。\n\n导入过程中有 25 处数据在当前版本已失效，已自动丢弃：\n";
    // The list stops at 20 lines and counts the rest: 25 drops leave 5.
    for (int line = 0; line < 20; ++line)
        body += "• 已学技能「old」在当前版本不存在，已丢弃\n";
    EXPECT_EQ(TextOf("Panel/Body"), body + "…另外 5 项已省略。\n");
    EXPECT_TRUE(IsAtFullSize("Panel/Body"));
    Quit();
}

TEST_F(SettingsPanelUIImportTest, ThePlayerIsStillToldWhenATemplateCannotBeUsed) {
    // The first pass takes the template away, the second leaves one that lacks a reference.
    for (const bool isMissing : {true, false}) {
        BreakTemplate("SaveTransferImportPopup", isMissing);
        OpenImportWith("");
        EXPECT_EQ(Toast(), isMissing ? "缺少迁移导入弹窗预制体，请用菜单生成后重试" : "迁移弹窗预制体引用不完整");

        BreakTemplate("SaveTransferImportFailPopup", isMissing);
        // Without its popup, the failure is told in a toast. An empty reason is replaced by a
        // general one, and tags in a reason stay literal.
        SettingsPanelUI::ShowImportFailPopup(*Find("Canvas"), isMissing ? "" : "<b>坏了</b>");
        EXPECT_EQ(Toast(), isMissing ? "未知错误" : "<b>坏了</b>");

        BreakTemplate("SaveTransferImportSuccessPopup", isMissing);
        const std::vector<std::string> drops(25, "旧物");
        SettingsPanelUI::ShowImportSuccessPopup(*Find("Canvas"), drops);
        EXPECT_EQ(Find("ImportDoneDialog/Panel")->Size(), (Vec2{680, 520})) << "however long the list";
        const Color disabled = Find("QuitBtn")->Get<Button>()->DisabledTint();
        EXPECT_NEAR(disabled.R, 0.45f * 0.52f, 1e-6f);
        EXPECT_FLOAT_EQ(disabled.A, 0.6f);
        // The import is done and needs a restart, so a tap beside the dialog neither closes it nor
        // quits.
        Tap("ImportDoneDialog/Dimmer");
        EXPECT_FALSE(App().IsQuitRequested());
        TapText("重启游戏");
        EXPECT_TRUE(App().IsQuitRequested());

        const auto hint = HasSubstr(isMissing ? "Popup.xml" : "引用不完整");
        std::vector<std::string> lines = Log.TakeErrors();
        // The popups need not log at the same level, so both lists are joined. Exactly one line
        // for each of the three is expected.
        std::ranges::move(Log.TakeWarnings(), std::back_inserter(lines));
        EXPECT_THAT(lines, ElementsAre(hint, hint, hint));
    }
}

} // namespace
} // namespace Qavo

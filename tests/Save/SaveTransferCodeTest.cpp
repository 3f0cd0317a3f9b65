/*
 * Checks the text codes that carry a game from one installation to another: a version prefix,
 * base64url of gzipped JSON, and a signature, joined by dots. Export and import are compared with
 * a code committed as a fixture, so both are held to a fixed format and not merely to each other.
 * Other cases build signed codes from handwritten JSON, which gets them past the signature check
 * and lets them test decoding, account binding, the repair of bad values and the messages about
 * what was dropped.
 */
#include "Engine/Scene.h"
#include "Engine/Strings.h"
#include "SDK/TapTapLoginManager.h"
#include "Save/SaveIntake.h"
#include "Support/ScriptedSdk.h"
#include "Support/TransferCodes.h"
#include "Support/WorldTest.h"

#include <gmock/gmock.h>

namespace Qavo {
namespace {

using namespace SaveTransferCode;
using testing::ElementsAre;

class SaveTransferCodeTest : public WorldTest {
protected:
    /// With an empty id nobody signs in.
    void RestartAs(const TapProfile& profile) {
        // Starts over first, so an account from the previous case does not carry on. The sign-in
        // is prepared before the login manager is added, and one frame then runs with both in
        // place.
        Start();
        if (!profile.OpenId.empty())
            PrepareSignIn(profile);
        Scene::Current().CreateObject("Login").Add<TapTapLoginManager>();
        RunFrame();
    }
};

// Takes the middle of the three parts and leaves the signature unchecked. A part that cannot be
// decoded throws, so two broken codes cannot pass as equal.
std::string JsonOf(const std::string& code) {
    return GZipDecompress(Base64UrlDecode(Split(code, '.').at(1)).Value.value()).value();
}

// The expected content of the committed code, with values chosen to expose loss. LingBi is 2^53 +
// 1, which a double would round to 9007199254740992, and the fractions are exact in binary, so
// whole records can be compared with ==. Changing a value here also requires a new fixture.
SaveData GameOfTheCommittedCode() {
    const SaveEquipment sword{"equip_r3_s3",      2,        4, {{"暴击率", "CritRate", "Flat", 0.03125f}},
                              {"", "patk_2", ""}, {120.5f}, 6};
    SaveData game{
        .Version = "1.1",
        .SaveSchemaVersion = 4,
        .PlayerName = "云中客",
        .SaveTime = 1'790'000'000,
        .LingBi = 9'007'199'254'740'993,
        .XianYuan = 4321,
        .Cultivation = 1234.5f,
        .MajorIndex = 3,
        .MinorLevel = 4,
        .BreakthroughHistory = {{0, 0}, {1, 2}},
        .AvailablePoints = 7,
        .AllocatedPoints = {{"Strength", 12}},
        .CurrentStageIndex = 249,
        .InventoryCapacity = 120,
        .InventorySlots = std::vector<SaveItemSlot>(120),
        .Companions = {{.Name = "阿青",
                        .Aptitude = 1.25f,
                        .IsInFormation = true,
                        .MajorIndex = 2,
                        .MinorLevel = 5,
                        .AvailablePoints = 9,
                        .AllocatedPoints = {{"Agility", 8}},
                        .BreakthroughHistory = {{1, 6}},
                        .Equipment = {{"Helmet", SaveEquipment{.DataId = "equip_r1_s0", .Quality = 1}}},
                        .ElixirSuccessBonus = 0.25f,
                        .BreakthroughPityBonus = 0.125f,
                        .InnateActiveSkillId = "cb01_a",
                        .InnatePassiveSkillId = "cb01_p"}},
        .LearnedSkillIds = {"n05", "np12"},
        .SkillSlots = {{0, {"", "n05", ""}, {"np12", "", "", ""}}},
        .PlayerEquipment = {{"Weapon", sword}},
        .RecruitPoints = 33,
        .PlayerElixirSuccessBonus = 0.5f,
        .PlayerBreakthroughPityBonus = 0.0625f,
        .PlayerSpiritRootElements = {"Metal", "Fire"},
        .CaveLevel = 11,
        .SpiritGatheringArrayLevel = 13,
        .CurrentLingQi = 5555,
        .LastCaveCheckpointUtcUnix = 1'790'000'001,
        .LastCaveReliableUtcUnix = 1'790'000'002,
        .SpiritRootTiers = {{"Fire", 2, 3}},
        .RedeemedCodes = {"7351"},
        .BgmVolume = 0.375f,
        .BgmMuted = true,
        .AutoSellEquipmentEnabled = true,
        .AutoSellEquipmentQualityMask = 5,
    };
    game.InventorySlots[7] = {"cave_mat_t1", 3};
    // The last valid index for a capacity of 120, so an off-by-one in the slot range would lose
    // this sword.
    game.InventorySlots[119] = {"equip_r3_s3", 1, sword};
    return game;
}

TEST_F(SaveTransferCodeTest, ImportsACodeMadeByAnIndependentScript) {
    // The plain space and the ideographic space in front must be trimmed, as pasted text may bring
    // them along.
    const auto [imported, error] = TryImport(" \u3000" + ReadFixture("TransferCode.txt"));
    ASSERT_TRUE(imported) << error;
    EXPECT_EQ(imported->Data, GameOfTheCommittedCode());
    EXPECT_THAT(imported->Dropped, ElementsAre());
}

TEST_F(SaveTransferCodeTest, ExportsTheSameTextAsTheScriptAndLeavesOutWhatSaysNothing) {
    SaveData game = GameOfTheCommittedCode();
    // Nobody is signed in during this test, so this stored id must not end up in the code. The
    // entries added below carry no information either: zero points, a zero tier, an empty skill
    // page, equipment without an id, a blank affix and blank ids.
    game.TapTapOpenId = "an account that is no longer signed in";
    game.AllocatedPoints.push_back({"Root", 0});
    game.SpiritRootTiers.push_back({"Wood", 0, 0});
    game.SkillSlots.push_back({1, {"", "", ""}, {"", "", "", ""}});
    game.PlayerEquipment.push_back({"Boots", SaveEquipment{}});
    game.PlayerEquipment[0].Equip->Affixes.emplace_back();
    for (auto* ids : {&game.LearnedSkillIds, &game.PlayerSpiritRootElements, &game.RedeemedCodes})
        ids->emplace_back();

    const std::string code = Export(game);
    // Compares the JSON and not the code, because different gzip implementations may compress the
    // same text into different bytes.
    EXPECT_EQ(JsonOf(code), JsonOf(ReadFixture("TransferCode.txt")));
    // 22 base64url characters carry 132 bits, enough for a 16-byte signature without padding.
    EXPECT_THAT(code, testing::MatchesRegex("QAVO1\\.[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]{22}"));
}

TEST_F(SaveTransferCodeTest, FingerprintsByTheEndsOfTheDigest) {
    // The SHA-1 of "abc" begins with a9993e and ends with d0d89d. An empty id gives an empty
    // fingerprint and not the digest of an empty string.
    EXPECT_EQ(FingerprintOf("abc"), "a9993e…d0d89d");
    EXPECT_EQ(FingerprintOf(""), "");
}

TEST_F(SaveTransferCodeTest, Base64UrlSaysWhatIsWrong) {
    // Unpadded input leaves groups of two or three characters: "QQ" is one byte, "-_8" is two. A
    // single character left over holds just 6 bits, so lengths 1 and 5 are refused. "ab!d" has a
    // valid length and so gets as far as the character check. Empty input is a success with no
    // bytes, not a failure.
    const std::tuple<std::string, std::optional<std::string>, std::string> cases[] = {
        {"", "", ""},
        {"QQ", "A", ""},
        {"-_8", "\xFB\xFF", ""},
        {"QUJDRA", "ABCD", ""},
        {"abcde", std::nullopt, "Invalid base64url length"},
        {"a", std::nullopt, "Invalid base64url length"},
        {"ab!d", std::nullopt, "Invalid base64url character"},
    };
    for (const auto& [text, bytes, error] : cases) {
        const auto [decoded, message] = Base64UrlDecode(text);
        EXPECT_EQ(decoded, bytes) << text;
        EXPECT_EQ(message, error) << text;
    }
}

TEST_F(SaveTransferCodeTest, GivesEachBadCodeItsMessage) {
    const std::string good = CodeOfJson("{}");
    const std::string gzip = GZipCompress("{}");
    // The padding is whitespace that JSON ignores, so the text is exactly the given size and stays
    // valid. The cases below show that MaxInflatedBytes itself is accepted and one byte more is
    // not.
    const auto padded = [](std::size_t size) { return CodeOfJson("{}" + std::string(size - 2, ' ')); };
    // As long as the field takes, with a signature of the right length.
    const std::string longest = "QAVO1." + std::string(MaxCodeLength - 29, 'A') + "." + std::string(22, 'A');

    // The cases follow a code through its checks. Cutting one character leaves a signature of 21,
    // which is no valid base64url length, while cutting two leaves 20, which decodes but does not
    // match. SignedCode gives bad content a matching signature, so the failure comes from a later
    // stage. A gzip stream missing only its last byte must fail although its data is complete, and
    // 100,000 nested arrays must give a message and not exhaust the stack. In the longest codes,
    // 29 is the prefix of 6, one dot and the signature of 22; surrounding spaces do not count
    // towards the limit.
    const std::pair<std::string, std::string> cases[] = {
        {good, ""},
        {" \n\u3000", "迁移码为空"},
        {"qavo1." + good.substr(6), "迁移码格式不正确（缺少版本头 QAVO1.）"},
        {good.substr(0, 20), "迁移码格式不正确（签名缺失）"},
        {"QAVO1..abcd", "迁移码格式不正确（内容为空）"},
        {"QAVO1.abcd.", "迁移码格式不正确（内容为空）"},
        {good.substr(0, good.size() - 1), "迁移码校验失败（签名解码失败）"},
        {good + "!", "迁移码校验失败（签名解码失败）"},
        {good + "A", "迁移码校验失败（可能被截断或篡改）"},
        {good.substr(0, good.size() - 2), "迁移码校验失败（可能被截断或篡改）"},
        {"QAVO1.A" + good.substr(7), "迁移码校验失败（可能被截断或篡改）"},
        {SignedCode("abcde"), "迁移码内容损坏（Base64 解码失败）"},
        {SignedCode("abcd"), "迁移码内容损坏（解压失败）"},
        {SignedCode(Base64UrlEncode(gzip.substr(0, gzip.size() - 1))), "迁移码内容损坏（解压失败）"},
        {padded(MaxInflatedBytes), ""},
        {padded(MaxInflatedBytes + 1), "迁移码内容损坏（解压失败）"},
        {CodeOfJson("{\"Name\":\"\xFF\"}"), "迁移码内容损坏（UTF-8 解码失败）"},
        {CodeOfJson("{"), "迁移码内容损坏（JSON 反序列化失败）"},
        {CodeOfJson(R"({"Inv":7})"), "迁移码内容损坏（JSON 反序列化失败）"},
        {CodeOfJson(R"({"X":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
         "迁移码内容损坏（JSON 反序列化失败）"},
        {" " + longest + "\n", "迁移码校验失败（可能被截断或篡改）"},
        {"\u3000" + longest + "\u3000\u2029", "迁移码校验失败（可能被截断或篡改）"},
        {longest + "A", "迁移码过长（超过 250,000 个字符）"},
        {CodeOfJson("null"), "迁移码内容损坏（空 JSON）"},
        {CodeOfJson(""), "迁移码内容损坏（空 JSON）"},
        {CodeOfJson(R"({"V":2})"), "迁移码版本不支持（期望 1，实际 2）"},
    };
    for (const auto& [code, message] : cases) {
        SCOPED_TRACE(code.substr(0, 80));
        const auto [imported, error] = TryImport(code);
        EXPECT_EQ(error, message);
        EXPECT_EQ(imported.has_value(), message.empty());
        // The preview has to refuse with the same message, so that it never accepts a code that
        // the import then rejects for its form.
        EXPECT_EQ(TryPreview(code).Error, message);
    }
}

TEST_F(SaveTransferCodeTest, BindsACodeToTheAccountThatExportedIt) {
    const TapProfile nobody;
    const TapProfile first{"first-account", "甲"};
    // A code exported without an account may be imported by anybody. Otherwise the id decides and
    // not the name, so a renamed account still matches. Without a name the message shows the id,
    // cut after six characters: "first-account" becomes "first-…", while "second" fits whole.
    const struct {
        TapProfile Exporter, Importer;
        std::string Refusal;
    } cases[] = {
        {nobody, nobody, ""},
        {nobody, first, ""},
        {first, {"first-account", "改了名"}, ""},
        {first, nobody, "此迁移码属于 TapTap 账号「甲」，请先登录该账号再导入"},
        {first, {"second", "乙"}, "迁移码来自账号「甲」，当前登录为「乙」，请切换到正确账号后重试"},
        {{"first-account"}, {"second"}, "迁移码来自账号「first-…」，当前登录为「second」，请切换到正确账号后重试"},
    };
    for (const auto& [exporter, importer, refusal] : cases) {
        RestartAs(exporter);
        const std::string code = Export({});
        RestartAs(importer);
        // The preview succeeds even for the wrong account and reports the refusal in its check,
        // whereas TryImport returns no value and gives the same text as its error.
        const TransferAccountCheck check = TryPreview(code).Value.value().AccountCheck;
        EXPECT_EQ(check.AllowImport, refusal.empty());
        EXPECT_EQ(check.RejectReason, refusal);
        EXPECT_EQ(TryImport(code).Value.has_value(), refusal.empty());
        EXPECT_EQ(TryImport(code).Error, refusal);
    }
}

TEST_F(SaveTransferCodeTest, MendsMissingAndImpossibleValues) {
    const auto import = [](std::string_view json) { return TryImport(CodeOfJson(json)).Value.value().Data; };
    // Zero, negative, empty and null values must all come out as the defaults, with 100 slots in
    // the bag. Schema 0 is taken as 4, but the next check shows that a real older number such as 2
    // is kept, so the save can still be upgraded.
    EXPECT_EQ(import(R"({"Schema":0,"Name":"","InvCap":0,"CaveL":0,"SGL":-3,"Comps":[null],"Red":[null,""]})"),
              (SaveData{.Version = "1.1", .SaveSchemaVersion = 4, .InventorySlots = std::vector<SaveItemSlot>(100)}));
    EXPECT_EQ(import(R"({"Schema":2})").SaveSchemaVersion, 2);
    // The capacity is capped before it sizes the bag; otherwise a short code could demand memory
    // for two billion slots.
    EXPECT_EQ(import(R"({"InvCap":2000000000})").InventorySlots.size(), 1000);

    // Negative amounts must become zero, including the smallest 64-bit value, whose sign cannot
    // simply be flipped.
    const SaveData forged = import(R"({"LB":-9223372036854775808,"XY":-1,"Cu":-2,"AP":-3,"AL":[{"K":"Root","V":-4}],
        "RP":-5,"LQ":-6,"Inv":[{"I":0,"Id":"con_005","N":2147483647},{"I":1,"Id":"con_005","N":-1}],
        "Comps":[{"Nm":"阿青","AP":-7,"AL":[{"K":"Strength","V":-8}]}],"Roots":["Gone","None","Gone","Wood"]})");
    EXPECT_EQ(std::tuple(forged.LingBi, forged.XianYuan, forged.Cultivation, forged.AvailablePoints,
                         forged.AllocatedPoints.at(0).Value, forged.RecruitPoints, forged.CurrentLingQi),
              std::tuple(0, 0, 0.f, 0, 0, 0, 0));
    EXPECT_EQ(forged.InventorySlots.at(0).Count, std::numeric_limits<int>::max()) << "a stack keeps its count";
    EXPECT_EQ(forged.InventorySlots.at(1).Count, 0);
    EXPECT_EQ(std::pair(forged.Companions.at(0).AvailablePoints, forged.Companions.at(0).AllocatedPoints.at(0).Value),
              std::pair(0, 0));
    // Unknown names and "None" are both removed, and the one valid element is kept although it
    // comes last.
    EXPECT_THAT(forged.PlayerSpiritRootElements, ElementsAre("Wood"));
}

TEST_F(SaveTransferCodeTest, DropsWhatThisBuildDoesNotKnowAndSaysSo) {
    // The bag has 100 slots here, so index 100 is just past the end. Entries without an id, such
    // as the one at 500, vanish without a message because nothing is lost. When two entries name
    // slot 2, the later book replaces the gem.
    const auto [data, dropped] = TryImport(CodeOfJson(R"({
        "Inv": [{"I": 100, "Id": "cave_mat_t1"}, {"I": -1, "Id": "con_refine_stone"}, {"I": 0, "Id": "old"},
                {"I": 0, "Id": "book_"}, {"I": 0, "Id": "gem_old"}, {"I": 0, "Id": "equip_r99_s0"}, {"I": 500},
                {"I": 1, "Id": "gem_hp_1", "N": 2}, {"I": 2, "Id": "gem_hp_1"}, {"I": 2, "Id": "book_n05", "N": 1},
                {"I": 3, "Id": "equip_r1_s0", "N": 1, "Eq": {"Id": "equip_r1_s0",
                 "Af": [{"N": "旧"}, {"N": ""}, {"N": "暴击率%", "V": 1}], "G": ["hp_1", null, "old"]}}],
        "Learned": ["old", "", "n05"],
        "Skills": [{"A": ["n05", "old", "n17"], "Ps": ["old"]}],
        "PEq": [{"S": "Boots", "E": {"Id": "old\n\u2028line that goes on and on"}}, {"S": "Chest", "E": {}}],
        "Comps": [{"Nm": "阿青", "Eq": [{"S": "Boots", "E": {"Id": "old"}}]}]
    })"))
                                     .Value.value();

    // The order of the messages is part of the check. Known items appear under their display name
    // and others under their id. The id with line breaks loses them and is cut after 24
    // characters; left in, a break would look like a further message in the joined list.
    EXPECT_EQ(Join(dropped, "\n"), "物品「洞府灵材·甲」的槽位越界（100），已丢弃\n"
                                   "物品「con_refine_stone」的槽位越界（-1），已丢弃\n"
                                   "物品「old」在当前版本不存在，已丢弃\n"
                                   "物品「book_」在当前版本不存在，已丢弃\n"
                                   "物品「gem_old」在当前版本不存在，已丢弃\n"
                                   "物品「equip_r99_s0」在当前版本不存在，已丢弃\n"
                                   "装备「equip_r1_s0」的词条「旧」已失效，已丢弃\n"
                                   "装备「equip_r1_s0」第 3 孔宝石「old」已失效，已清空\n"
                                   "已学技能「old」在当前版本不存在，已丢弃\n"
                                   "主动技能「old」在当前版本不存在，已从技能槽丢弃\n"
                                   "被动技能「old」在当前版本不存在，已从技能槽丢弃\n"
                                   "主角装备「oldline that goes on and…」在当前版本不存在，已丢弃\n"
                                   "伙伴「阿青」装备「old」在当前版本不存在，已丢弃");
    // The affix "暴击率%" is matched without its percent sign and filled in with its stat and kind,
    // and the gem hole that held "old" is emptied.
    const SaveEquipment helmet{
        .DataId = "equip_r1_s0", .Affixes = {{"暴击率", "CritRate", "Flat", 1}}, .GemIds = {"hp_1"}};
    EXPECT_THAT(std::span(data.InventorySlots).first(4),
                ElementsAre(SaveItemSlot{}, SaveItemSlot{"gem_hp_1", 2}, SaveItemSlot{"book_n05", 1},
                            SaveItemSlot{"equip_r1_s0", 1, helmet}));
    EXPECT_THAT(data.LearnedSkillIds, ElementsAre("n05"));
    // A dropped skill leaves an empty place, so "n17" stays third and does not move up to second.
    EXPECT_THAT(data.SkillSlots, ElementsAre(SaveSkillSlot{0, {"n05", "", "n17"}, {""}}));
    EXPECT_THAT(data.PlayerEquipment, ElementsAre());
    EXPECT_THAT(data.Companions, ElementsAre(SaveCompanion{.Name = "阿青"}));
}

TEST_F(SaveTransferCodeTest, KeepsOfWhatNoGameMakesOnlyWhatTheRestoreReadsAndSaysWhatWasCut) {
    // Here most ids are known, but the amounts, repeats and places are ones the game would not
    // produce. Some are corrected silently and others are reported, and the list below fixes which
    // is which.
    const auto [data, dropped] = TryImport(CodeOfJson(R"({
        "Name": "\u0001一二三四五六七八九", "BH": [{"A": -1, "B": 99}], "Learned": ["n05", "n05"], "Red": ["\u0002GIFT"],
        "Skills": [{"Ci": 0, "A": ["n05", "", "", "n01"], "Ps": ["", "", "", "", ""]}],
        "AL": [{"K": "Root", "V": 1}, {"K": "MaxHP", "V": 9}, {"K": "Luck", "V": 5}, {"K": "Root", "V": 2}],
        "PEq": [{"S": "Tail", "E": {"Id": "equip_r1_s0"}},
                {"S": "Weapon", "E": {"Id": "equip_r1_s3_abcdefgh", "EL": 99, "MA": [1, 2, 3]}}],
        "Comps": [{"Nm": "阿青", "InF": true, "AP": 1, "Eq": [{"S": "Boots", "E": {"Id": "equip_r1_s4"}}],
                   "AL": [{"K": "Wisdom", "V": 2}, {"K": "Agility", "V": 3}, {"K": "Wisdom", "V": 4}]},
                  {"Nm": "阿红", "Eq": [{"S": "Boots", "E": {"Id": "equip_r1_s4"}}]}]
    })"))
                                     .Value.value();

    // Four active and five passive places exceed the limits of 3 and 4, and the passive ones are
    // reported although they are all blank. The two shortened texts are the player's name and the
    // weapon's id.
    EXPECT_THAT(dropped, ElementsAre("主角装备「equip_r1_s0」的部位「Tail」不存在，已丢弃",
                                     "伙伴「阿红」不在阵中，身上的 1 件装备已丢弃", "主动技能槽超过 3 个，多出的已丢弃",
                                     "被动技能槽超过 4 个，多出的已丢弃", "2 处名称或编号过长，已截短",
                                     "1 处名称或编号含有控制字符，已去除"));
    // The control character in front is removed without using up one of the eight characters, so
    // only the ninth numeral is lost.
    EXPECT_EQ(data.PlayerName, "一二三四五六七八");
    // Each half of the pair is brought into range on its own: -1 becomes 0 and 99 becomes 9.
    EXPECT_THAT(data.BreakthroughHistory, ElementsAre(SaveIntPair{0, 9}));
    // For the repeated "Root" the later value 2 wins and is not added to the 1. The other two keys
    // go without a message.
    EXPECT_THAT(data.AllocatedPoints, ElementsAre(SaveStringInt{"Root", 2}));
    EXPECT_THAT(data.LearnedSkillIds, ElementsAre("n05"));
    EXPECT_THAT(data.SkillSlots, ElementsAre(SaveSkillSlot{0, {"n05", "", ""}, {"", "", "", ""}}));
    EXPECT_THAT(data.RedeemedCodes, ElementsAre("GIFT"));
    EXPECT_THAT(
        data.PlayerEquipment,
        ElementsAre(SaveStringEquip{"Weapon", SaveEquipment{.DataId = "equip_r1_s3_abcdefg", .EnhanceLevel = 10}}));
    const SaveStringEquip boots{"Boots", SaveEquipment{.DataId = "equip_r1_s4"}};
    // Points the companion had put into "Wisdom" are paid back, counting both entries: 1 + 2 + 4 =
    // 7. The second companion is not in the formation and so loses the boots.
    EXPECT_THAT(data.Companions, ElementsAre(SaveCompanion{.Name = "阿青",
                                                           .IsInFormation = true,
                                                           .AvailablePoints = 7,
                                                           .AllocatedPoints = {{"Agility", 3}},
                                                           .Equipment = {boots}},
                                             SaveCompanion{.Name = "阿红"}));
    // The next start takes the written record in once more, and must find nothing left to change or to pay again.
    SaveData again = data;
    // Taking the record in must be repeatable. If the Wisdom entries were still there, their 6
    // points would be paid out on each start.
    EXPECT_TRUE(SaveIntake::TakeIn(again).CutLists.empty());
    EXPECT_TRUE(again == data);
}

} // namespace
} // namespace Qavo

#include "Support/HostileInputs.h"

#include "Companion/CompanionPool.h"
#include "Equipment/AffixPool.h"
#include "Equipment/EquipmentDatabase.h"
#include "Equipment/GemDatabase.h"
#include "Save/SaveFileCrypto.h"
#include "Save/SaveJson.h"
#include "Save/SaveLimits.h"
#include "Skill/SkillDatabase.h"
#include "Skill/SkillManager.h"
#include "Support/TransferCodes.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace Qavo {
namespace {

constexpr std::size_t HundredMegabytes = 100'000'000;
constexpr auto Unreadable = "存档无法读取，已另存为 save.dat.unreadable-1";
constexpr auto CodeTooLarge = "迁移码内容损坏（JSON 反序列化失败）";
/// The warnings of a save that is taken.
constexpr auto LongTexts = "texts longer than the game writes them";

/// A JSON list of `count` entries, each made by `entry` from its number.
template <class Entry>
std::string ListOf(std::size_t count, const Entry& entry) {
    std::string list = "[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            list += ',';
        list += entry(i);
    }
    return list + ']';
}

/// As many entries as fill about `bytes`.
std::string ListFilling(std::size_t bytes, std::string_view entry) {
    return ListOf(bytes / (entry.size() + 1), [entry](std::size_t) { return entry; });
}

std::string Sealed(std::string_view json) {
    return SaveFileCrypto::EncryptToBytes(json);
}

std::string SaveOf(std::string_view fields, int schema = 4) {
    return Sealed(fmt::format(R"({{"Version":"1.1","SaveSchemaVersion":{},"PlayerName":"硬汉",{}}})", schema, fields));
}

std::string Numbered(std::string_view prefix, std::size_t i) {
    return fmt::format(R"("{}{}")", prefix, i);
}

std::string CodeOf(std::string_view fields) {
    return CodeOfJson(fmt::format(R"({{"V":1,{}}})", fields));
}

/// Far longer than any text that the game writes. It begins with characters that the JSON writer spells with six
/// bytes each, and the rest is plain.
std::string LongestText(std::string_view start = "") {
    constexpr std::size_t Bytes = 256;
    constexpr std::size_t EscapedCharacters = 32;
    std::string text(start);
    text.append(EscapedCharacters, '\x01');
    text.resize(Bytes, 'a');
    return text;
}

/// Three companions of names that no template has, as an older save may bring them, and then every template.
template <class Entry>
std::string OldAndNewCompanions(const Entry& entry) {
    std::vector<std::string> names{"旧友甲", "旧友乙", "旧友丙"};
    for (const CompanionTemplate& recruit : CompanionPool::All())
        names.push_back(recruit.Name);
    return ListOf(names.size(), [&](std::size_t i) { return entry(names[i]); });
}

/// A record of `keys` members, each made by `member` from its number.
template <class Member>
std::string RecordOf(std::size_t keys, const Member& member) {
    const std::string list = ListOf(keys, member);
    return "{" + list.substr(1, list.size() - 2) + "}";
}

std::string RecordOfKeys(std::size_t keys) {
    return RecordOf(keys, [](std::size_t i) { return fmt::format(R"("k{}":0)", i); });
}

/// As many records of 4,096 members as fill the bound of the file.
template <class Member>
std::string RecordsFillingTheFile(std::string_view list, const Member& member) {
    constexpr std::size_t Members = 4096;
    const std::string record = RecordOf(Members, member);
    return SaveOf(fmt::format(R"("{}":)", list) +
                  ListOf((SaveLimits::MaxSaveFileBytes - 200) / (record.size() + 1), [&](auto) { return record; }));
}

template <class Rows, class Id>
std::string LongestOf(const Rows& rows, const Id& id) {
    return std::string(id(*std::ranges::max_element(rows, {}, [&](const auto& row) { return id(row).size(); })));
}

/// Every number as long as it can be spelled.
constexpr int LongInt = std::numeric_limits<int>::min();
constexpr std::int64_t LongInt64 = std::numeric_limits<std::int64_t>::min();
constexpr float LongFloat = -1.23456791e-37f;
/// An affix's value as play rolls it, spelled as long as most rolls are. The restore keeps a value as it stands, and
/// 8,000 of them spelled like LongFloat would make the next save some 40 kB larger than this.
constexpr float RolledValue = 0.123456791f;

/// The affixes are eight different ones of the slot's pool, as play rolls them, and `number` picks which.
TransferEquip LongestPiece(EquipmentSlot slot, std::size_t number) {
    const std::string id = fmt::format("{}19_s{}_", EquipmentDatabase::IdPrefix, IndexOf(slot));
    // The restore takes as many main values as the piece has main attributes, and no other number of them.
    const std::size_t mainValues =
        EquipmentDatabase::FindById(id, EquipmentQuality::Common).value().BaseAttributes.size();
    TransferEquip piece{.Id = LongestText(id),
                        .EL = LongInt,
                        .Q = LongInt,
                        .RC = LongInt,
                        .MA = std::vector<float>(mainValues, LongFloat)};
    const AffixPool::Rows pool = AffixPool::GetPoolForSlot(slot);
    for (std::size_t i = 0; i < SaveLimits::MaxAffixes; ++i)
        piece.Af.push_back(
            {.N = pool[(number * SaveLimits::MaxAffixes + i) % pool.size()]->AffixName, .V = RolledValue});
    const std::string gem =
        LongestOf(GemDatabase::All(), [](const GemData& row) -> std::string_view { return row.Id; });
    piece.G = std::array{gem, gem, gem};
    return piece;
}

std::vector<TransferEquipSlot> LongestGear(std::size_t wearer) {
    std::vector<TransferEquipSlot> gear;
    gear.reserve(EnumCount<EquipmentSlot>);
    for (const EquipmentSlot slot : EnumValues<EquipmentSlot>)
        gear.push_back({.S = std::string(NameOf(slot)), .E = LongestPiece(slot, wearer + IndexOf(slot))});
    return gear;
}

/// Points in every attribute. The keys are the attributes' own, since the import keeps no other.
std::vector<TransferStringInt> LongestPoints() {
    std::vector<TransferStringInt> points;
    for (const std::string_view attribute : EnumNames<AttributeType>)
        points.push_back({.K = std::string(attribute), .V = LongInt});
    return points;
}

std::vector<TransferIntPair> LongestHistory() {
    return std::vector<TransferIntPair>(SaveLimits::MaxBreakthroughs, {.A = LongInt, .B = LongInt});
}

/// The largest game that can be reached, with every list at its bound, every number but the affixes' values as long as
/// it can be spelled, and every text but the points' keys far longer than the game's. Its text is as long as the code
/// of a game may inflate to.
std::string LargestCode() {
    const auto skillId = [](const SkillData* row) -> std::string_view { return row->Id; };
    const std::string active = LongestOf(SkillDatabase::AllActive(), skillId);
    const std::string passive = LongestOf(SkillDatabase::AllPassive(), skillId);
    std::vector<std::string> skills;
    for (const auto table : {SkillDatabase::AllActive(), SkillDatabase::AllPassive()})
        for (const SkillData* skill : table)
            skills.push_back(skill->Id);
    // Each twice, as older versions repeated them.
    std::vector<std::string> learned;
    while (learned.size() < 2 * skills.size())
        learned.push_back(skills[learned.size() % skills.size()]);
    TransferPayload payload{.Schema = LongInt,
                            .Name = LongestText(),
                            .Time = LongInt64,
                            .LB = LongInt64,
                            .XY = LongInt64,
                            .Cu = LongFloat,
                            .MI = LongInt,
                            .ML = LongInt,
                            .BH = LongestHistory(),
                            .AP = LongInt,
                            .AL = LongestPoints(),
                            .Stage = LongInt,
                            .InvCap = static_cast<int>(SaveLimits::MaxRingSlots),
                            .Learned = std::move(learned),
                            .PEq = LongestGear(0),
                            .RP = LongInt,
                            .PES = LongFloat,
                            .PBP = LongFloat,
                            .Roots = std::vector<std::string>(EnumCount<FiveElement>, LongestText("Metal")),
                            .CaveL = LongInt,
                            .SGL = LongInt,
                            .LQ = LongInt64,
                            .LCC = LongInt64,
                            .LCR = LongInt64,
                            .RootT = std::vector<TransferRootTier>(
                                EnumCount<FiveElement>, {.E = LongestText("Metal"), .Q = LongInt, .G = LongInt}),
                            .Bgm = LongFloat,
                            .ASM = LongInt};
    for (int slot = 0; slot < static_cast<int>(SaveLimits::MaxRingSlots); ++slot) {
        TransferEquip piece = LongestPiece(EnumValues<EquipmentSlot>[slot % EnumCount<EquipmentSlot>], slot);
        std::string id = piece.Id;
        payload.Inv.push_back({.I = slot, .Id = std::move(id), .N = LongInt, .Eq = std::move(piece)});
    }
    // Only the members of the formation wear anything, and the import takes the pieces of no other.
    for (std::size_t i = 0; i < SaveLimits::MaxCompanions; ++i)
        payload.Comps.push_back(
            {.Nm = LongestText(),
             .Apt = LongFloat,
             .InF = i < CompanionManager::MaxFormationSize,
             .MI = LongInt,
             .ML = LongInt,
             .AP = LongInt,
             .IAS = LongestText(active),
             .IPS = LongestText(passive),
             .ES = LongFloat,
             .BP = LongFloat,
             .AL = LongestPoints(),
             .BH = LongestHistory(),
             .Eq = i < CompanionManager::MaxFormationSize ? LongestGear(i) : std::vector<TransferEquipSlot>{}});
    for (std::size_t i = 0; i < SaveLimits::MaxSkillRecords; ++i)
        payload.Skills.push_back({.Ci = static_cast<int>(i),
                                  .A = std::vector<std::string>(SkillManager::ActiveSlotCount, active),
                                  .Ps = std::vector<std::string>(SkillManager::PassiveSlotCount, passive)});
    for (std::size_t i = 0; i < SaveLimits::MaxRedeemedCodes; ++i)
        payload.Red.push_back(LongestText(std::to_string(i)));
    return CodeOfJson(WriteTransferJson(payload));
}

/// Whether the texts of a list fall together in a table keyed by the standard hash, a fixed hash of outside text.
enum class Hashes { Colliding, Spread };

/// The number after the one that `text` ends with, of the same width. The width has room: eight digits hold 100
/// million numbers, and 200,000 colliding texts take some 13 million.
void CountOn(std::string& text) {
    auto digit = text.rbegin();
    for (; *digit == '9'; ++digit)
        *digit = '0';
    ++*digit;
}

/// A JSON list of `count` texts, each `prefix` and an eight-digit number. Colliding: the numbers in turn whose
/// standard hash has its low 18 bits below 4,096, about one in 64, so that in a table of up to 2^18 places all of them
/// start in its first 4,096 (and in two such runs of a table twice as large). Spread: the number after each of those,
/// so that the texts are as long, spelled alike and compressed alike, and their hashes fall as chance has them.
std::string TextsOfHashes(std::string_view prefix, std::size_t count, Hashes hashes) {
    constexpr std::size_t LowBits = (1 << 18) - 1;
    constexpr std::size_t Run = 4096;
    const std::hash<std::string_view> hash;
    std::string text = std::string(prefix) + "00000000";
    std::string list = "[";
    for (std::size_t made = 0; made < count; CountOn(text)) {
        if ((hash(text) & LowBits) >= Run)
            continue;
        std::string entry = text;
        if (hashes == Hashes::Spread)
            CountOn(entry);
        list += made++ > 0 ? R"(,")" : R"(")";
        list += entry;
        list += '"';
    }
    return list + ']';
}

/// The id of a weapon of realm 1, made `bytes` long by `filler`. Made of the separator '_', it has as many parts as
/// bytes; made of a letter after one separator, four. Either still names the same piece, and so does either cut to the
/// length of an id.
std::string WeaponIdOf(std::size_t bytes, char filler) {
    std::string id = filler == '_' ? "equip_r1_s3" : "equip_r1_s3_";
    id.resize(bytes, filler);
    return id;
}

/// 60 MB, which leaves room in a file at its bound for the save around the id.
constexpr std::size_t LongestSavedId = SaveLimits::MaxSaveFileBytes - 800'000;
/// As long as the text of a code may inflate to, but for room for the record around the id.
constexpr std::size_t LongestCodedId = SaveTransferCode::MaxInflatedBytes - 200;

/// Nearly as many values as a text may hold. A record of that many members of one key holds twice as many once its
/// keys are counted; a list of that many numbers holds no more.
constexpr std::size_t NearlyMaxValues = 3'400'000;

/// `count` records of the player's skill slots, each naming the skills `active` 1 to 3 and `passive` 1 to 4, which a
/// player who has learned those of "n0" and "np0" may place.
std::string SkillRecords(std::size_t count, std::string_view active, std::string_view passive) {
    const std::string record = fmt::format(
        R"({{"ActiveIds":["{0}1","{0}2","{0}3"],"PassiveIds":["{1}1","{1}2","{1}3","{1}4"]}})", active, passive);
    return SaveOf(R"("MajorIndex":19,"LearnedSkillIds":["n01","n02","n03","np01","np02","np03","np04"],"SkillSlots":)" +
                  ListOf(count, [&record](std::size_t) { return record; }));
}

const HostileInput Inputs[] = {
    {"100 MB of empty companions", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("Companions":)" + ListFilling(HundredMegabytes, "{}")); }, Unreadable},
    {"100 MB of null ring slots", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("InventorySlots":)" + ListFilling(HundredMegabytes, "null")); }, Unreadable},
    {"a file one byte larger than sixteen of the largest game", HostileInput::Form::SaveFile,
     [] { return std::string(SaveLimits::MaxSaveFileBytes + 1, ' ') + "{}"; }, Unreadable},
    {"a million ring slots, more than sixteen of the largest game's entries", HostileInput::Form::SaveFile,
     [] {
         return SaveOf(R"("InventoryCapacity":1000000,"InventorySlots":)" +
                       ListOf(1'000'000, [](std::size_t) { return R"({"ItemId":"con_005","Count":1})"; }));
     },
     Unreadable},
    {"100,000 empty companions", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("Companions":)" + ListOf(100'000, [](std::size_t) { return "{}"; })); }, "",
     "more entries than a game makes in Companions"},
    {"250,000 unknown skills", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("LearnedSkillIds":)" + ListOf(250'000, [](auto i) { return Numbered("gone", i); })); }},
    {"250,000 history entries", HostileInput::Form::SaveFile,
     [] {
         return SaveOf(R"("BreakthroughHistory":)" + ListOf(250'000, [](std::size_t) { return R"({"A":0,"B":0})"; }) +
                       R"(,"Companions":[{"Name":"阿青","BreakthroughHistory":)" +
                       ListOf(250'000, [](std::size_t) { return R"({"A":1,"B":2})"; }) + "}]");
     },
     "", "more entries than a game makes in BreakthroughHistory"},
    {"85,000 gift codes", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("RedeemedCodes":)" + ListOf(85'000, [](auto i) { return Numbered("GIFT", i); })); }, "",
     "more entries than a game makes in RedeemedCodes"},
    {"5,000 repeats of a gift code and then another", HostileInput::Form::SaveFile,
     [] {
         return SaveOf(R"("RedeemedCodes":)" +
                       ListOf(5'001, [](std::size_t i) { return i < 5'000 ? R"("FIRST")" : R"("SECOND")"; }));
     }},
    {"90,000 records of the player's skill slots that place nothing, and then one that does",
     HostileInput::Form::SaveFile,
     [] {
         constexpr auto Nothing = R"({"ActiveIds":["gone","gone","gone"],"PassiveIds":["gone","gone","gone","gone"]})";
         return SaveOf(R"("MajorIndex":1,"LearnedSkillIds":["n01"],"SkillSlots":)" +
                       ListOf(90'001, [](std::size_t i) { return i < 90'000 ? Nothing : R"({"ActiveIds":["n01"]})"; }));
     }},
    {"a piece of 200,000 affixes", HostileInput::Form::SaveFile,
     [] {
         return SaveOf(R"("PlayerEquipment":[{"SlotName":"Weapon","Equip":{"DataId":"equip_r1_s3","Affixes":)" +
                       ListOf(200'000, [](std::size_t) { return R"({"AffixName":"暴击率","Value":0.01})"; }) + "}}]");
     },
     "", "more entries than a game makes in Affixes"},
    {"an older save's 1,500 aptitude pills in one slot", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("InventorySlots":[{"ItemId":"con_003","Count":1500}])", 3); }, "", "", std::nullopt,
     150'000'000},
    {"an older save's 5,000 repeats of a learned skill and then another", HostileInput::Form::SaveFile,
     [] {
         return SaveOf(R"("LearnedSkillIds":)" +
                           ListOf(5'001, [](std::size_t i) { return i < 5'000 ? R"("a01")" : R"("a79")"; }),
                       2);
     },
     "", "", std::nullopt, 200 + 7'353'060},
    {"an older save's skill book in its 1,101st ring record", HostileInput::Form::SaveFile,
     [] {
         return SaveOf(
             R"("InventorySlots":)" +
                 ListOf(1'101, [](std::size_t i) { return i < 1'100 ? "{}" : R"({"ItemId":"book_a79","Count":1})"; }),
             2);
     },
     "", "more entries than a game makes in InventorySlots", std::nullopt, 7'353'060},
    {"a stack of 1,500", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("InventorySlots":[{"ItemId":"mat_001","Count":1500}])"); }, "", "", std::nullopt,
     std::nullopt, 1'500},
    {"two stacks of the largest count", HostileInput::Form::SaveFile,
     [] {
         return SaveOf(R"("InventorySlots":[{"ItemId":"mat_001","Count":2147483647},)"
                       R"({"ItemId":"mat_001","Count":2147483647}])");
     },
     "", "", std::nullopt, std::nullopt, std::numeric_limits<int>::max()},
    {"a companion's name of a megabyte", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("Companions":[{"Name":")" + std::string(1'000'000, 'a') + R"("}])"); }, "", LongTexts, 1},
    {"a name of 86 stray bytes, which the mending makes 258", HostileInput::Form::SaveFile,
     [] {
         return Sealed(R"({"Version":"1.1","SaveSchemaVersion":4,"PlayerName":")" + std::string(86, '\xFF') + "\"}");
     },
     "", LongTexts},
    {"a name with control characters", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("Companions":[{"Name":"阿\u0001青"}])"); }, "", "texts with control characters", 1},
    {"a file at its bound of stray bytes, which the mending would make three times as long",
     HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("Later":")" + std::string(SaveLimits::MaxSaveFileBytes - 200, '\xFF') + '"'); }, Unreadable},
    {"a text of 10 kB under a key that nothing reads", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("Later":")" + std::string(10'000, 'z') + '"'); }},
    {"a text as long as the bound of the file allows", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("Later":")" + std::string(SaveLimits::MaxSaveFileBytes - 200, 'z') + '"'); }},
    {"a file at its bound of null entries", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("Later":)" + ListFilling(SaveLimits::MaxSaveFileBytes - 200, "null")); }},
    {"as many values as a text may have, in records of 4,096 keys", HostileInput::Form::SaveFile,
     [] {
         constexpr std::size_t Keys = 4096;
         return SaveOf(R"("Later":)" + ListOf((SaveLimits::MaxValues - 8) / (Keys + 1),
                                              [](std::size_t) { return RecordOfKeys(Keys); }));
     }},
    {"companions of 4,096 members with 14-byte keys, filling the file", HostileInput::Form::SaveFile,
     [] { return RecordsFillingTheFile("Companions", [](std::size_t i) { return fmt::format(R"("k{:013}":0)", i); }); },
     "", "more entries than a game makes in Companions"},
    {"companions of 4,096 members of a long key of theirs, filling the file, more values and keys than a text may have",
     HostileInput::Form::SaveFile,
     [] { return RecordsFillingTheFile("Companions", [](std::size_t) { return R"("InnatePassiveSkillId":"")"; }); },
     Unreadable},
    {"three companions of unknown names and the 64 templates", HostileInput::Form::SaveFile,
     [] {
         return SaveOf(R"("Companions":)" + OldAndNewCompanions([](const std::string& name) {
                           return fmt::format(R"({{"Name":"{}"}})", name);
                       }));
     },
     "", "", 67},
    {"a field of the wrong type", HostileInput::Form::SaveFile, [] { return SaveOf(R"("LingBi":"many")"); },
     Unreadable},
    {"a number too large for any type", HostileInput::Form::SaveFile, [] { return SaveOf(R"("LingBi":1e400)"); },
     Unreadable},
    {"lists nested 65 deep", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("X":)" + std::string(65, '[') + std::string(65, ']')); }, Unreadable},
    {"null", HostileInput::Form::SaveFile, [] { return Sealed("null"); }, Unreadable},
    {"an envelope cut short", HostileInput::Form::SaveFile,
     [] {
         const std::string whole = SaveOf(R"("LingBi":5)");
         return whole.substr(0, whole.size() - 7);
     },
     Unreadable},

    {"10,000 empty companions", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("Comps":)" + ListOf(10'000, [](std::size_t) { return "{}"; })); }, "",
     "伙伴超过 256 位，多出的已丢弃"},
    {"a million empty companions, more than sixteen of the largest game's entries", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("Comps":)" + ListOf(1'000'000, [](std::size_t) { return "{}"; })); }, CodeTooLarge},
    {"60,000 gift codes", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("Red":)" + ListOf(60'000, [](auto i) { return Numbered("GIFT", i); })); }, "",
     "兑换码记录超过 256 条，多出的已丢弃"},
    {"5,000 repeats of a gift code and then another", HostileInput::Form::TransferCode,
     [] {
         return CodeOf(R"("Red":)" +
                       ListOf(5'001, [](std::size_t i) { return i < 5'000 ? R"("FIRST")" : R"("SECOND")"; }));
     }},
    {"60,000 unknown skills", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("Learned":)" + ListOf(60'000, [](auto i) { return Numbered("gone", i); })); }, "",
     "已学技能「gone59999」在当前版本不存在，已丢弃"},
    {"800,000 unknown learned skills, nearly as many as a code may hold, each with its line",
     HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("Learned":)" + ListOf(800'000, [](std::size_t) { return R"("x")"; })); }, "",
     "已学技能「x」在当前版本不存在，已丢弃"},
    {"60,000 records of the player's skill slots that place nothing, and then one that does",
     HostileInput::Form::TransferCode,
     [] {
         constexpr auto Nothing = R"({"A":["","",""],"Ps":["","","",""]})";
         return CodeOf(R"("MI":1,"Learned":["n01"],"Skills":)" +
                       ListOf(60'001, [](std::size_t i) { return i < 60'000 ? Nothing : R"({"A":["n01"]})"; }));
     }},
    {"612 repeats of a learned skill and then another", HostileInput::Form::TransferCode,
     [] {
         return CodeOf(R"("Learned":)" + ListOf(613, [](std::size_t i) { return i < 612 ? R"("n01")" : R"("n02")"; }));
     }},
    {"120,000 history entries", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("BH":)" + ListOf(120'000, [](std::size_t) { return R"({"A":3,"B":4})"; })); }, "",
     "突破记录超过 200 条，多出的已丢弃"},
    {"a piece of 120,000 affixes", HostileInput::Form::TransferCode,
     [] {
         return CodeOf(R"("PEq":[{"S":"Weapon","E":{"Id":"equip_r1_s3","Af":)" +
                       ListOf(120'000, [](std::size_t) { return R"({"N":"暴击率","V":0.01})"; }) + "}}]");
     },
     "", "装备词条超过 8 条，多出的已丢弃"},
    {"a ring of pieces with 240,000 main values", HostileInput::Form::TransferCode,
     [] {
         return CodeOf(R"("InvCap":1000,"Inv":)" + ListOf(240, [](std::size_t i) {
                           return fmt::format(
                               R"({{"I":{},"Id":"equip_r1_s3","N":1,"Eq":{{"Id":"equip_r1_s3","MA":{}}}}})", i,
                               ListOf(1'000, [](std::size_t) { return "1.5"; }));
                       }));
     }},
    {"1,500 of one item in one slot", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("Inv":[{"I":0,"Id":"mat_001","N":1500}])"); }, "", "", std::nullopt, std::nullopt, 1'500},
    {"a skill book in the 1,101st ring record", HostileInput::Form::TransferCode,
     [] {
         return CodeOf(R"("InvCap":1000,"Inv":)" + ListOf(1'101, [](std::size_t i) {
                           return fmt::format(R"({{"I":{},"Id":"{}","N":1}})", i, i < 1'100 ? "mat_001" : "book_n01");
                       }));
     },
     "", "物品「book_n01」的槽位越界（1100），已丢弃"},
    {"a name of four megabytes", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("Name":")" + std::string(4'000'000, 'a') + '"'); }, "", "1 处名称或编号过长，已截短"},
    {"three companions of unknown names and the 64 templates", HostileInput::Form::TransferCode,
     [] {
         return CodeOf(R"("Comps":)" + OldAndNewCompanions([](const std::string& name) {
                           return fmt::format(R"({{"Nm":"{}"}})", name);
                       }));
     },
     "", "", 67},
    {"a stage and a realm beyond the ladder", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("MI":99,"ML":-3,"Stage":2147483647,"BH":[{"A":-1,"B":77}])"); }},
    {"a million ring slots, more than sixteen of the largest game's entries", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("InvCap":1000000,"Inv":)" + ListOf(1'000'000, [](std::size_t) { return "{}"; })); },
     CodeTooLarge},
    {"the largest game with every list full and every text and number at its longest", HostileInput::Form::TransferCode,
     LargestCode, "", "2799 处名称或编号过长，已截短"},

    // Each row that floods a rule run before a bound, and after it its plain twin of the same size.
    {"200,000 gift codes whose standard hashes collide", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("RedeemedCodes":)" + TextsOfHashes("GIFT", 200'000, Hashes::Colliding)); }, "",
     "more entries than a game makes in RedeemedCodes"},
    {"200,000 gift codes whose standard hashes do not collide, of the same size", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("RedeemedCodes":)" + TextsOfHashes("GIFT", 200'000, Hashes::Spread)); }, "",
     "more entries than a game makes in RedeemedCodes"},
    {"50,000 gift codes whose standard hashes collide", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("Red":)" + TextsOfHashes("GIFT", 50'000, Hashes::Colliding)); }, "",
     "兑换码记录超过 256 条，多出的已丢弃"},
    {"50,000 gift codes whose standard hashes do not collide, of the same size", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("Red":)" + TextsOfHashes("GIFT", 50'000, Hashes::Spread)); }, "",
     "兑换码记录超过 256 条，多出的已丢弃"},
    {"an older save's 50,000 unknown learned skills whose standard hashes collide", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("LearnedSkillIds":)" + TextsOfHashes("gone", 50'000, Hashes::Colliding), 2); }},
    {"an older save's 50,000 unknown learned skills whose standard hashes do not collide, of the same size",
     HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("LearnedSkillIds":)" + TextsOfHashes("gone", 50'000, Hashes::Spread), 2); }},
    {"a ring slot's piece id of 60 MB of separators", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("InventorySlots":[{"ItemId":")" + WeaponIdOf(LongestSavedId, '_') + R"(","Count":1}])"); },
     "", LongTexts},
    {"a ring slot's piece id of 60 MB of letters", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("InventorySlots":[{"ItemId":")" + WeaponIdOf(LongestSavedId, 'a') + R"(","Count":1}])"); },
     "", LongTexts},
    {"a worn piece's id of 60 MB of separators", HostileInput::Form::SaveFile,
     [] {
         return SaveOf(R"("PlayerEquipment":[{"SlotName":"Weapon","Equip":{"DataId":")" +
                       WeaponIdOf(LongestSavedId, '_') + R"("}}])");
     },
     "", LongTexts},
    {"a worn piece's id of 60 MB of letters", HostileInput::Form::SaveFile,
     [] {
         return SaveOf(R"("PlayerEquipment":[{"SlotName":"Weapon","Equip":{"DataId":")" +
                       WeaponIdOf(LongestSavedId, 'a') + R"("}}])");
     },
     "", LongTexts},
    {"a companion's worn piece's id of 60 MB of separators", HostileInput::Form::SaveFile,
     [] {
         return SaveOf(R"("Companions":[{"Name":"阿青","IsInFormation":true,"Equipment":[{"SlotName":"Weapon",)"
                       R"("Equip":{"DataId":")" +
                       WeaponIdOf(LongestSavedId, '_') + R"("}}]}])");
     },
     "", LongTexts, 1},
    {"a companion's worn piece's id of 60 MB of letters", HostileInput::Form::SaveFile,
     [] {
         return SaveOf(R"("Companions":[{"Name":"阿青","IsInFormation":true,"Equipment":[{"SlotName":"Weapon",)"
                       R"("Equip":{"DataId":")" +
                       WeaponIdOf(LongestSavedId, 'a') + R"("}}]}])");
     },
     "", LongTexts, 1},
    {"a worn piece's id of 8 MB of separators", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("PEq":[{"S":"Weapon","E":{"Id":")" + WeaponIdOf(LongestCodedId, '_') + R"("}}])"); }, "",
     "1 处名称或编号过长，已截短"},
    {"a worn piece's id of 8 MB of letters", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("PEq":[{"S":"Weapon","E":{"Id":")" + WeaponIdOf(LongestCodedId, 'a') + R"("}}])"); }, "",
     "1 处名称或编号过长，已截短"},
    {"a history entry of 3.4 million members of one key", HostileInput::Form::SaveFile,
     [] {
         return SaveOf(R"("BreakthroughHistory":[)" +
                       RecordOf(NearlyMaxValues, [](std::size_t) { return R"("A":0)"; }) + "]");
     },
     Unreadable},
    {"a worn piece's 3.4 million main values, as many values of the same size without keys",
     HostileInput::Form::SaveFile,
     [] {
         return SaveOf(R"("PlayerEquipment":[{"SlotName":"Weapon","Equip":{"DataId":"equip_r1_s3",)"
                       R"("MainAttrBaseValues":)" +
                       ListOf(NearlyMaxValues, [](std::size_t) { return "10000"; }) + "}}]");
     }},
    {"a history entry of members of one key, filling the file", HostileInput::Form::SaveFile,
     [] {
         constexpr std::string_view Member = R"("A":0)";
         return SaveOf(
             R"("BreakthroughHistory":[)" +
             RecordOf((SaveLimits::MaxSaveFileBytes - 200) / (Member.size() + 1), [](auto) { return Member; }) + "]");
     },
     Unreadable},
    {"90,000 records of the player's skill slots that each place seven learned skills, folded into one",
     HostileInput::Form::SaveFile, [] { return SkillRecords(90'000, "n0", "np0"); }},
    {"90,000 records of the player's skill slots that place nothing, of the same size", HostileInput::Form::SaveFile,
     [] { return SkillRecords(90'000, "z0", "zp0"); }},
};

} // namespace

std::span<const HostileInput> HostileInputs() {
    return Inputs;
}

} // namespace Qavo

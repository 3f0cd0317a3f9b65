#include "Support/HostileInputs.h"

#include "Save/SaveFileCrypto.h"
#include "Save/SaveJson.h"
#include "Save/SaveLimits.h"
#include "Support/TransferCodes.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

constexpr std::size_t HundredMegabytes = 100'000'000;
constexpr auto Unreadable = "存档无法读取，已另存为 save.dat.unreadable-1";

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

std::string SaveOf(std::string_view fields) {
    return Sealed(fmt::format(R"({{"Version":"1.1","SaveSchemaVersion":4,"PlayerName":"硬汉",{}}})", fields));
}

std::string Numbered(std::string_view prefix, std::size_t i) {
    return fmt::format(R"("{}{}")", prefix, i);
}

std::string CodeOf(std::string_view fields) {
    return CodeOfJson(fmt::format(R"({{"V":1,{}}})", fields));
}

const HostileInput Inputs[] = {
    {"100 MB of empty companions", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("Companions":)" + ListFilling(HundredMegabytes, "{}")); }, Unreadable},
    {"100 MB of null ring slots", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("InventorySlots":)" + ListFilling(HundredMegabytes, "null")); }, Unreadable},
    {"a file one byte larger than sixteen of the largest game", HostileInput::Form::SaveFile,
     [] { return std::string(SaveLimits::MaxSaveFileBytes + 1, ' ') + "{}"; }, Unreadable},
    {"a million ring slots", HostileInput::Form::SaveFile,
     [] {
         return SaveOf(R"("InventoryCapacity":1000000,"InventorySlots":)" +
                       ListOf(1'000'000, [](std::size_t) { return R"({"ItemId":"con_005","Count":1})"; }));
     }},
    {"250,000 empty companions", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("Companions":)" + ListOf(250'000, [](std::size_t) { return "{}"; })); }},
    {"250,000 unknown skills", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("LearnedSkillIds":)" + ListOf(250'000, [](auto i) { return Numbered("gone", i); })); }},
    {"250,000 history entries", HostileInput::Form::SaveFile,
     [] {
         return SaveOf(R"("BreakthroughHistory":)" + ListOf(250'000, [](std::size_t) { return R"({"A":0,"B":0})"; }) +
                       R"(,"Companions":[{"Name":"阿青","BreakthroughHistory":)" +
                       ListOf(250'000, [](std::size_t) { return R"({"A":1,"B":2})"; }) + "}]");
     }},
    {"85,000 gift codes", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("RedeemedCodes":)" + ListOf(85'000, [](auto i) { return Numbered("GIFT", i); })); }},
    {"a piece of 250,000 affixes", HostileInput::Form::SaveFile,
     [] {
         return SaveOf(R"("PlayerEquipment":[{"SlotName":"Weapon","Equip":{"DataId":"equip_r1_s3","Affixes":)" +
                       ListOf(250'000, [](std::size_t) { return R"({"AffixName":"暴击率","Value":0.01})"; }) + "}}]");
     }},
    {"a companion's name of a megabyte", HostileInput::Form::SaveFile,
     [] { return SaveOf(R"("Companions":[{"Name":")" + std::string(1'000'000, 'a') + R"("}])"); }, Unreadable},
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

    {"249,991 empty companions", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("Comps":)" + ListOf(249'991, [](std::size_t) { return "{}"; })); }, "",
     "伙伴超过 64 位，多出的已丢弃"},
    {"85,000 gift codes", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("Red":)" + ListOf(85'000, [](auto i) { return Numbered("GIFT", i); })); }, "",
     "兑换码记录超过 64 条，多出的已丢弃"},
    {"250,000 unknown skills", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("Learned":)" + ListOf(249'999, [](auto i) { return Numbered("gone", i); })); }, "",
     "已学技能超过 512 个，多出的已丢弃"},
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
     },
     "", "其余超出上限的记录已丢弃"},
    {"a name of four megabytes", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("Name":")" + std::string(4'000'000, 'a') + '"'); }, "迁移码内容损坏（JSON 反序列化失败）"},
    {"a stage and a realm beyond the ladder", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("MI":99,"ML":-3,"Stage":2147483647,"BH":[{"A":-1,"B":77}])"); }},
    {"a million ring slots", HostileInput::Form::TransferCode,
     [] { return CodeOf(R"("InvCap":1000000,"Inv":)" + ListOf(1'000'000, [](std::size_t) { return "{}"; })); },
     "迁移码内容损坏（JSON 反序列化失败）"},
};

} // namespace

std::span<const HostileInput> HostileInputs() {
    return Inputs;
}

} // namespace Qavo

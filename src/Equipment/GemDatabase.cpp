/*
 * Builds the fixed table of gems, one for each pairing of kind and level, and looks entries up by
 * gem id or by ring item id. The table is made on the first call of All and is constant from then
 * on, so callers may keep the pointers they get while the program runs.
 */
#include "Equipment/GemDatabase.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace Qavo::GemDatabase {
namespace {

using enum AttributeType;

constexpr int LevelCount = 4;

struct GemKind {
    const char* IdPrefix;
    const char* Name;
    AttributeType Attribute;
    std::array<float, LevelCount> ValueByLevel;
};

// Name also becomes GemType, by which GemSystem tells kinds apart, so no two rows may share one.
// Sockets hold ids built from IdPrefix; after a change of prefix the ids already held would find
// no gem.
constexpr GemKind Kinds[] = {
    {.IdPrefix = "patk", .Name = "物理攻击", .Attribute = PhysicalAttack, .ValueByLevel = {70, 280, 490, 1050}},
    {.IdPrefix = "matk", .Name = "法术攻击", .Attribute = MagicalAttack, .ValueByLevel = {60, 240, 420, 900}},
    {.IdPrefix = "crit", .Name = "暴击伤害", .Attribute = CritDamage, .ValueByLevel = {0.05f, 0.12f, 0.25f, 0.35f}},
    {.IdPrefix = "pdef", .Name = "物理防御", .Attribute = PhysicalDefense, .ValueByLevel = {30, 120, 210, 450}},
    {.IdPrefix = "mdef", .Name = "法术防御", .Attribute = MagicalDefense, .ValueByLevel = {20, 80, 140, 300}},
    {.IdPrefix = "abrk", .Name = "破防", .Attribute = ArmorBreak, .ValueByLevel = {30, 120, 210, 450}},
    {.IdPrefix = "ignr", .Name = "忽视", .Attribute = Ignore, .ValueByLevel = {20, 80, 140, 300}},
    {.IdPrefix = "hp", .Name = "生命", .Attribute = MaxHP, .ValueByLevel = {500, 1500, 4000, 10000}},
};

GemData Gem(const GemKind& kind, int level) {
    // Level 2 of "hp" gets the id "hp_2" and ValueByLevel[1], which is 1500. ModType is left at
    // its default, Flat, for every kind.
    return {.Id = fmt::format("{}_{}", kind.IdPrefix, level),
            .GemName = fmt::format("{}级{}宝石", level, kind.Name),
            .GemType = kind.Name,
            .Level = level,
            .Attribute = kind.Attribute,
            .Value = kind.ValueByLevel[level - 1]};
}

std::vector<GemData> Init() {
    std::vector<GemData> gems;
    for (const GemKind& kind : Kinds)
        for (int level = 1; level <= LevelCount; ++level)
            gems.push_back(Gem(kind, level));
    return gems;
}

} // namespace

std::span<const GemData> All() {
    static const std::vector<GemData> all = Init();
    return all;
}

const GemData* FindById(std::string_view id) {
    // A linear search; an id that matches no entry gives null.
    const std::span gems = All();
    const auto found = std::ranges::find(gems, id, &GemData::Id);
    return found != gems.end() ? &*found : nullptr;
}

const GemData* FindByItemId(std::string_view itemId) {
    // "gem_hp_2" is looked up as "hp_2"; an id without the prefix gives null.
    return itemId.starts_with(GemData::ItemIdPrefix) ? FindById(itemId.substr(GemData::ItemIdPrefix.size())) : nullptr;
}

} // namespace Qavo::GemDatabase

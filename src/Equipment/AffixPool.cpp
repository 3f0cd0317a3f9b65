/*
 * Holds the fixed table of affixes and hands out pointers into it. New affixes are rolled from
 * GetPoolForSlot, which leaves the retired rows out, while FindAffixBySaveName searches the whole
 * table, so that saved affixes of a retired kind still load. An affix is identified by the address
 * of its row: AffixSystem counts repeats by comparing these pointers, so rows must be passed on by
 * pointer or reference and never copied.
 */
#include "Equipment/AffixPool.h"

#include <algorithm>
#include <vector>

namespace Qavo::AffixPool {
namespace {

using enum AttributeType;
using enum ModifierType;

// The order is part of the rules: a roll walks the rows' weights from the top.
// clang-format off
const AffixData Table[] = {
    {.AffixName = "生命上限", .Attribute = MaxHP, .MinValue = 60, .MaxValue = 120, .Weight = 15},
    {.AffixName = "法力上限", .Attribute = MaxMP, .MinValue = 25, .MaxValue = 50, .Weight = 10},
    {.AffixName = "物理攻击", .Attribute = PhysicalAttack, .MinValue = 15, .MaxValue = 30, .Weight = 12},
    {.AffixName = "法术攻击", .Attribute = MagicalAttack, .MinValue = 15, .MaxValue = 30, .Weight = 12},
    {.AffixName = "物理防御", .Attribute = PhysicalDefense, .MinValue = 10, .MaxValue = 20, .Weight = 12},
    {.AffixName = "法术防御", .Attribute = MagicalDefense, .MinValue = 10, .MaxValue = 20, .Weight = 12},
    {.AffixName = "速度", .Attribute = Speed, .MinValue = 5, .MaxValue = 12, .Weight = 10},
    {.AffixName = "命中", .Attribute = Accuracy, .MinValue = 5, .MaxValue = 10, .Weight = 8},
    {.AffixName = "格挡", .Attribute = Block, .MinValue = 5, .MaxValue = 10, .Weight = 8},
    {.AffixName = "破防", .Attribute = ArmorBreak, .MinValue = 5, .MaxValue = 10, .Weight = 6},
    {.AffixName = "忽视", .Attribute = Ignore, .MinValue = 5, .MaxValue = 10, .Weight = 6},
    {.AffixName = "暴击率", .Attribute = CritRate, .MinValue = 0.01f, .MaxValue = 0.05f, .Weight = 8},
    {.AffixName = "暴击伤害", .Attribute = CritDamage, .MinValue = 0.05f, .MaxValue = 0.2f, .Weight = 6},
    {.AffixName = "闪避率", .Attribute = DodgeRate, .MinValue = 0.005f, .MaxValue = 0.03f, .Weight = 6},
    {.AffixName = "吸血", .Attribute = LifeSteal, .MinValue = 0.01f, .MaxValue = 0.05f, .Weight = 4},
    {.AffixName = "冷却缩减", .Attribute = CooldownReduction, .MinValue = 0.01f, .MaxValue = 0.05f, .Weight = 4},
    {.AffixName = "修炼速度", .Attribute = CultivationSpeed, .MinValue = 0.01f, .MaxValue = 0.03f, .Weight = 3},
    {.AffixName = "物理增伤", .Attribute = PhysicalDamageIncrease, .MinValue = 0.02f, .MaxValue = 0.1f, .Weight = 5},
    {.AffixName = "法术增伤", .Attribute = MagicalDamageIncrease, .MinValue = 0.02f, .MaxValue = 0.1f, .Weight = 5},
    {.AffixName = "总技能增强", .Attribute = SkillDamageIncrease, .MinValue = 0.02f, .MaxValue = 0.08f, .Weight = 4},
    {.AffixName = "爆发技能增强", .Attribute = BurstDamageIncrease, .MinValue = 0.02f, .MaxValue = 0.1f, .Weight = 3},
    {.AffixName = "持续技能增强", .Attribute = DoTDamageIncrease, .MinValue = 0.02f, .MaxValue = 0.1f, .Weight = 3},
    {.AffixName = "回复技能增强", .Attribute = HealSkillIncrease, .MinValue = 0.02f, .MaxValue = 0.08f, .Weight = 3},
    {.AffixName = "单体技能增强", .Attribute = SingleDamageIncrease, .MinValue = 0.02f, .MaxValue = 0.1f, .Weight = 3},
    {.AffixName = "群体技能增强", .Attribute = AoEDamageIncrease, .MinValue = 0.02f, .MaxValue = 0.1f, .Weight = 3},
    {.AffixName = "普攻增伤", .Attribute = NormalAttackDamageIncrease,
     .MinValue = 0.02f, .MaxValue = 0.08f, .Weight = 4},
    {.AffixName = "总伤增加", .Attribute = TotalDamageIncrease, .MinValue = 0.01f, .MaxValue = 0.05f, .Weight = 3},
    {.AffixName = "对Boss增伤", .Attribute = BossEliteDamageIncrease, .MinValue = 0.02f, .MaxValue = 0.1f, .Weight = 3},
    {.AffixName = "金元素增伤", .Attribute = MetalDamageIncrease, .MinValue = 0.02f, .MaxValue = 0.08f, .Weight = 2},
    {.AffixName = "木元素增伤", .Attribute = WoodDamageIncrease, .MinValue = 0.02f, .MaxValue = 0.08f, .Weight = 2},
    {.AffixName = "水元素增伤", .Attribute = WaterDamageIncrease, .MinValue = 0.02f, .MaxValue = 0.08f, .Weight = 2},
    {.AffixName = "火元素增伤", .Attribute = FireDamageIncrease, .MinValue = 0.02f, .MaxValue = 0.08f, .Weight = 2},
    {.AffixName = "土元素增伤", .Attribute = EarthDamageIncrease, .MinValue = 0.02f, .MaxValue = 0.08f, .Weight = 2},
    {.AffixName = "物理减伤", .Attribute = PhysicalDamageReduction, .MinValue = 0.01f, .MaxValue = 0.05f, .Weight = 4},
    {.AffixName = "法术减伤", .Attribute = MagicalDamageReduction, .MinValue = 0.01f, .MaxValue = 0.05f, .Weight = 4},
    {.AffixName = "总减伤", .Attribute = TotalDamageReduction, .MinValue = 0.005f, .MaxValue = 0.03f, .Weight = 2},
    {.AffixName = "生命回复/秒", .Attribute = HPRegenPerSecond, .MinValue = 1, .MaxValue = 5, .Weight = 4},
    {.AffixName = "法力回复/秒", .Attribute = MPRegenPerSecond, .MinValue = 1, .MaxValue = 3, .Weight = 4},
    {.AffixName = "击杀回血", .Attribute = HPOnKill, .MinValue = 2, .MaxValue = 10, .Weight = 3},
    {.AffixName = "击杀回蓝", .Attribute = MPOnKill, .MinValue = 1, .MaxValue = 5, .Weight = 3},
    {.AffixName = "生命值提升%", .Attribute = MaxHP, .Type = Percent,
     .MinValue = 0.02f, .MaxValue = 0.1f, .Weight = 5},
    {.AffixName = "法力值提升%", .Attribute = MaxMP, .Type = Percent,
     .MinValue = 0.02f, .MaxValue = 0.1f, .Weight = 5},
    {.AffixName = "物理攻击提升%", .Attribute = PhysicalAttack, .Type = Percent,
     .MinValue = 0.02f, .MaxValue = 0.1f, .Weight = 5},
    {.AffixName = "法术攻击提升%", .Attribute = MagicalAttack, .Type = Percent,
     .MinValue = 0.02f, .MaxValue = 0.1f, .Weight = 5},
    {.AffixName = "物理防御提升%", .Attribute = PhysicalDefense, .Type = Percent,
     .MinValue = 0.02f, .MaxValue = 0.1f, .Weight = 5},
    {.AffixName = "法术防御提升%", .Attribute = MagicalDefense, .Type = Percent,
     .MinValue = 0.02f, .MaxValue = 0.1f, .Weight = 5},
    {.AffixName = "速度提升%", .Attribute = Speed, .Type = Percent,
     .MinValue = 0.02f, .MaxValue = 0.08f, .Weight = 4},
    {.AffixName = "命中提升%", .Attribute = Accuracy, .Type = Percent,
     .MinValue = 0.02f, .MaxValue = 0.08f, .Weight = 4},
    {.AffixName = "格挡提升%", .Attribute = Block, .Type = Percent,
     .MinValue = 0.02f, .MaxValue = 0.08f, .Weight = 4},
    {.AffixName = "破防提升%", .Attribute = ArmorBreak, .Type = Percent,
     .MinValue = 0.02f, .MaxValue = 0.08f, .Weight = 3},
    {.AffixName = "忽视提升%", .Attribute = Ignore, .Type = Percent,
     .MinValue = 0.02f, .MaxValue = 0.08f, .Weight = 3},
};
// clang-format on

const AffixData* FindByName(std::string_view name) {
    // Compares whole names, and the first match wins, so a name used twice would hide the later
    // row. An attribute may have two rows, one flat and one in percent, which differ in name: "速度"
    // adds 5 to 12, "速度提升%" 0.02 to 0.08.
    const auto found = std::ranges::find(Table, name, &AffixData::AffixName);
    // The iterators of a plain array are pointers, so `found` is already the address of the row.
    return found != std::end(Table) ? found : nullptr;
}

} // namespace

// Includes the retired rows; use GetPoolForSlot for anything that rolls.
std::span<const AffixData> All() {
    return Table;
}

// Goes by attribute and not by row, so a percent row added for a retired attribute would be kept
// out of new rolls as well. Taking an attribute off this list puts its rows back in the pool and
// shifts the outcome of the same draw for the rows after them.
bool IsRetired(AttributeType attribute) {
    return attribute == CooldownReduction || attribute == CultivationSpeed;
}

Rows GetPoolForSlot(EquipmentSlot /*slot*/) {
    // Built on the first call and kept until the program ends. The function returns a span, which
    // owns nothing, so a vector that is not static would leave the caller with dangling pointers.
    static const auto newGearAffixPool = [] {
        std::vector<const AffixData*> rows;
        // Keeps the table's order, on which the weighted roll depends. The weights of the rows
        // that remain add up to 256 (263 less 4 and 3 for the retired ones), so with nothing taken
        // yet a draw of 0 to 14 gives the first row, 15 to 24 the second, and so on. The reference
        // matters: a copy of the row would be gone after its turn in the loop.
        for (const AffixData& row : Table)
            if (!IsRetired(row.Attribute))
                rows.push_back(&row);
        return rows;
    }();
    return newGearAffixPool;
}

const AffixData* FindAffixBySaveName(std::string_view affixName) {
    // The exact name has to be tried first, because the percent rows rightly end in "%". Trimming
    // first would turn "速度提升%" into "速度提升", which no row is called.
    if (const AffixData* const exact = FindByName(affixName))
        return exact;
    // "速度%" finds "速度", and "速度提升%%" finds "速度提升%". Only one sign is taken off, so "速度%%" still
    // gives null, as does an unknown or empty name; callers must check for that.
    return affixName.ends_with('%') ? FindByName(affixName.substr(0, affixName.size() - 1)) : nullptr;
}

} // namespace Qavo::AffixPool

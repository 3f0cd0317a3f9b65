/*
 * Defines the enums shared by combat, equipment, realms and companions, with text names for those
 * that carry an EnumNames table. A table matches its enum by position, so a new member needs its
 * name at the same place. The skill tags differ from the rest: they are bits to be combined and
 * tested with the two functions at the end.
 */
#pragma once

#include "Engine/EnumNames.h"

namespace Qavo {

// Saves and tables hold these by name or by number: never rename or reorder a member.

enum class FiveElement { None, Metal, Wood, Water, Fire, Earth };
template <>
inline constexpr auto EnumNames<FiveElement> = std::array{"None", "Metal", "Wood", "Water", "Fire", "Earth"};

enum class DamageType { Physical, Magical, True };
template <>
inline constexpr auto EnumNames<DamageType> = std::array{"Physical", "Magical", "True"};

enum class EquipmentQuality { Common, Spiritual, Treasure, Immortal, Divine, Legendary };
template <>
inline constexpr auto EnumNames<EquipmentQuality> =
    std::array{"Common", "Spiritual", "Treasure", "Immortal", "Divine", "Legendary"};

enum class EquipmentSlot { Helmet, Necklace, Chest, Weapon, Boots };
template <>
inline constexpr auto EnumNames<EquipmentSlot> = std::array{"Helmet", "Necklace", "Chest", "Weapon", "Boots"};

// clang-format off
enum class RealmMajor {
    // The values run from 0 without gaps, so the second row starts at 10 with `RenXian`. The name
    // table below keeps the same two rows of ten.
    FanRen, LianQi, ZhuJi, JinDan, YuanYing, HuaShen, LianXu, HeTi, DaCheng, DuJie,
    RenXian, ShangXian, XuanXian, YuXian, JinXian, TianXian, ZhenXian, XianWang, XianDi, XianZun,
};
template <>
inline constexpr auto EnumNames<RealmMajor> = std::array{
    "FanRen", "LianQi", "ZhuJi", "JinDan", "YuanYing", "HuaShen", "LianXu", "HeTi", "DaCheng", "DuJie",
    "RenXian", "ShangXian", "XuanXian", "YuXian", "JinXian", "TianXian", "ZhenXian", "XianWang", "XianDi", "XianZun",
};
// clang-format on

enum class ModifierType { Flat, Percent };
template <>
inline constexpr auto EnumNames<ModifierType> = std::array{"Flat", "Percent"};

// This enum and those below it have no name table beside them, unlike the ones above.
enum class ModifierSource {
    BasePoint,
    Race,
    Equipment,
    Gem,
    Realm,
    Companion,
    Perk,
    Buff,
    SpiritRoot,
    Spell,
    Treasure,
    DharmaBody
};

// Not the CompanionRarity of the recruit templates, which has five members with other names. The
// two do not convert into each other.
enum class CompanionQuality { Normal, Fine, Rare, Epic, Legendary, Mythic };
enum class EnemyType { Normal, Elite, Boss };
enum class BattleState { Idle, Loading, InProgress, Victory, Defeat };
enum class FormationRow { Front, Back };
enum class Gender { Male, Female };
enum class RaceType { Human, Spirit, Demon, Monster };
enum class SpellQuality { Normal, Rare, Epic, Legendary, Mythic };
enum class BuffEffectType { AttributeModify, Control };
enum class ControlType { None, Stun, Slow, Root, Silence, Disarm };
enum class BuffTag { Positive, Negative, Control };
enum class ResourceType { XiuWei, LingBi, XianYuan };

/// Bit flags: a skill may carry several.
enum class SpellTag { None = 0, DoT = 1, Burst = 2, AoE = 4, Single = 8 };

// A scoped enum has no `|` of its own, hence the casts. `DoT | AoE` is 1 | 4 = 5, a valid value
// although no member has that name.
[[nodiscard]] constexpr SpellTag operator|(SpellTag a, SpellTag b) {
    return static_cast<SpellTag>(static_cast<int>(a) | static_cast<int>(b));
}

// True when at least one bit is shared. With tags of 5, `AoE` gives 5 & 4 = 4 and is found, while
// `Burst` gives 5 & 2 = 0 and is not. Asking for `None` is false for any tags, and asking for a
// combination is true as soon as one of its flags is present.
[[nodiscard]] constexpr bool HasTag(SpellTag tags, SpellTag tag) {
    return (static_cast<int>(tags) & static_cast<int>(tag)) != 0;
}

} // namespace Qavo

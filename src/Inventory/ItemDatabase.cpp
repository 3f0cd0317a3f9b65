/*
 * Turns definitions kept elsewhere (skills, gems, equipment) into plain ItemData that the
 * inventory can hold, with names, descriptions and prices filled in by value. The skill book id
 * also works in reverse: CreateSkillBook puts SkillBookIdPrefix before the skill id, and
 * FindSkillByBookId strips it to get the skill back. Gem texts come from GetGemAttrName and
 * GetGemAttrDesc.
 */
#include "Inventory/ItemDatabase.h"

#include "Engine/Format.h"
#include "Equipment/EquipmentData.h"
#include "Equipment/GemDatabase.h"
#include "Skill/SkillDatabase.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo::ItemDatabase {
namespace {

constexpr int ActiveBookPrice = 50;
constexpr int PassiveBookPrice = 30;
// The price grows with the square of the level: level 1 sells for 10, level 3 for 90.
constexpr int GemPricePerSquaredLevel = 10;

constexpr std::array GemQualityByLevel{EquipmentQuality::Common, EquipmentQuality::Spiritual,
                                       EquipmentQuality::Treasure, EquipmentQuality::Immortal};

// Attributes missing from this table fall back to NameOf in GetGemAttrName.
constexpr std::pair<AttributeType, const char*> GemAttributeNames[] = {
    {AttributeType::MaxHP, "生命上限"},
    {AttributeType::PhysicalAttack, "物理攻击"},
    {AttributeType::MagicalAttack, "法术攻击"},
    {AttributeType::PhysicalDefense, "物理防御"},
    {AttributeType::MagicalDefense, "法术防御"},
    {AttributeType::ArmorBreak, "破防"},
    {AttributeType::Ignore, "忽视"},
    {AttributeType::CritDamage, "暴击伤害"},
};

} // namespace

ItemData CreateSkillBook(const SkillData& skill) {
    const bool isActive = skill.Type == SkillType::Active;
    return {.Id = std::string(SkillBookIdPrefix) + skill.Id,
            .Name = skill.Name + "秘籍",
            .Type = ItemType::Consumable,
            .Quality = isActive ? EquipmentQuality::Immortal : EquipmentQuality::Treasure,
            .Description = fmt::format("[{}技能] {} 使用后学习此技能。", isActive ? "主动" : "被动", skill.Description),
            .SellPrice = isActive ? ActiveBookPrice : PassiveBookPrice};
}

// The level is clamped for the quality lookup only, so level 0 reads as Common and level 6 as
// Immortal, while price and text use the level as given.
ItemData CreateGemItem(const GemData& gem) {
    return {.Id = gem.ItemId(),
            .Name = gem.GemName,
            .Type = ItemType::Gem,
            .Quality = GemQualityByLevel[std::clamp<int>(gem.Level, 1, GemQualityByLevel.size()) - 1],
            .Description = fmt::format("{}宝石 Lv.{}，{} {}", gem.GemType, gem.Level, GetGemAttrName(gem.Attribute),
                                       GetGemAttrDesc(gem)),
            .SellPrice = gem.Level * gem.Level * GemPricePerSquaredLevel};
}

// The id is the definition's own, without a prefix, because a piece can be rolled anew from it.
ItemData CreateEquipmentItem(const EquipmentData& data) {
    return {.Id = data.Id,
            .Name = data.EquipmentName,
            .Type = ItemType::Equipment,
            .Quality = data.Quality,
            .Description = data.Description,
            .SellPrice = data.SellPrice};
}

// An id without the prefix gives null before the skill database is asked.
const SkillData* FindSkillByBookId(std::string_view itemId) {
    return itemId.starts_with(SkillBookIdPrefix) ? SkillDatabase::FindById(itemId.substr(SkillBookIdPrefix.size()))
                                                 : nullptr;
}

std::string GetGemAttrName(AttributeType attribute) {
    for (const auto& [named, name] : GemAttributeNames)
        if (named == attribute)
            return name;
    return std::string(NameOf(attribute));
}

// A value below 1 is a fraction, so 0.05 shows as a percentage; 1 and above is a flat amount
// without decimals.
std::string GetGemAttrDesc(const GemData& gem) {
    return '+' + (gem.Value < 1 ? Percentage(gem.Value, 1) : Fixed(gem.Value, 0));
}

} // namespace Qavo::ItemDatabase

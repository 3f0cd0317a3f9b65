/*
 * Holds the fixed list of boss skills and finds them by id or by place. The list is a local
 * static, built on the first call and never changed, so pointers and references to its entries
 * stay valid while units hold them. The named accessors rely on the order of the entries, so
 * moving or inserting one means adjusting their indices.
 */
#include "Enemy/BossSkill.h"

#include <algorithm>

namespace Qavo::BossSkillPool {

std::span<const BossSkillData> All() {
    // clang-format off
    static const BossSkillData skills[] = {
        {.Id = "heavy_strike", .Name = "重击", .Description = "对敌方2个单位造成200%物理攻击的物理伤害",
         .TargetCount = 2, .DamageMultiplier = 2, .DamageType = DamageType::Physical, .Cooldown = 3},
        {.Id = "demon_slash", .Name = "天魔斩", .Description = "对敌方3个单位造成200%法术攻击的法术伤害",
         .TargetCount = 3, .DamageMultiplier = 2, .DamageType = DamageType::Magical, .Cooldown = 5},
        {.Id = "dream_break", .Name = "破梦", .Description = "对敌方1个单位造成350%物理攻击的物理伤害",
         .TargetCount = 1, .DamageMultiplier = 3.5f, .DamageType = DamageType::Physical, .Cooldown = 5},
        {.Id = "remnant", .Name = "残缺", .Description = "对敌方全体单位造成200%法术攻击的法术伤害",
         .TargetCount = BossSkillData::EveryTarget, .DamageMultiplier = 2, .DamageType = DamageType::Magical,
         .Cooldown = 5},
    };
    // clang-format on
    return skills;
}

// The id must match exactly; an unknown one gives null, which the caller has to handle.
const BossSkillData* FindById(std::string_view id) {
    const auto skills = All();
    const auto found = std::ranges::find(skills, id, &BossSkillData::Id);
    return found == skills.end() ? nullptr : &*found;
}

const BossSkillData& HeavyStrike() {
    return All()[0];
}

const BossSkillData& DemonSlash() {
    return All()[1];
}

const BossSkillData& DreamBreak() {
    return All()[2];
}

const BossSkillData& Remnant() {
    return All()[3];
}

} // namespace Qavo::BossSkillPool

/*
 * Holds the fixed table of companions that can be recruited, and answers lookups by name and by
 * kind of attack. The table is built on the first call of All and lives until the program ends, so
 * spans and pointers into it may be kept. Draws use the whole table, while owned companions find
 * their way back to their row by name.
 */
#include "Companion/CompanionPool.h"

#include "Skill/SkillDatabase.h"

#include <algorithm>

namespace Qavo::CompanionPool {
namespace {

/// The ids of a companion's two innate skills share a stem.
CompanionTemplate Row(const char* name, CompanionRarity rarity, float aptitude, const std::string& skillStem) {
    // The stem "cb01" gives the skill ids "cb01_a" and "cb01_p". Both must match ids in the skill
    // database, or the lookup in GetOffenseFocus finds no skill and falls back to physical.
    return {.Name = name,
            .Rarity = rarity,
            .Aptitude = aptitude,
            .DefaultActiveSkillId = skillStem + "_a",
            .DefaultPassiveSkillId = skillStem + "_p"};
}

} // namespace

// Keep the rows grouped by rarity in the order of the enum: RecruitSystem::PickOfRarity finds a
// group by binary search, which needs a sorted table. Within a group the order is free, except
// that the very first row is also the fallback for a rarity without rows. Names must be unique,
// since the name is the key for ownership and lookup.
std::span<const CompanionTemplate> All() {
    using enum CompanionRarity;
    // clang-format off
    static const CompanionTemplate templates[] = {
        Row("拾荒少年",   Blue, 0.75f, "cb01"),
        Row("采药童子",   Blue, 0.69f, "cb02"),
        Row("流浪剑客",   Blue, 0.83f, "cb03"),
        Row("山野猎人",   Blue, 0.72f, "cb04"),
        Row("落魄书生",   Blue, 0.78f, "cb05"),
        Row("村口铁匠",   Blue, 0.64f, "cb06"),
        Row("渔村少女",   Blue, 0.86f, "cb07"),
        Row("守墓老人",   Blue, 0.90f, "cb08"),
        Row("砍柴樵夫",   Blue, 0.60f, "cb09"),
        Row("卖炭翁",     Blue, 0.66f, "cb10"),
        Row("牧羊少年",   Blue, 0.71f, "cb11"),
        Row("酒馆伙计",   Blue, 0.74f, "cb12"),
        Row("赶路商人",   Blue, 0.77f, "cb13"),
        Row("破庙和尚",   Blue, 0.82f, "cb14"),
        Row("街头卖艺",   Blue, 0.67f, "cb15"),
        Row("逃荒难民",   Blue, 0.61f, "cb16"),
        Row("私塾先生",   Blue, 0.85f, "cb17"),
        Row("江湖郎中",   Blue, 0.80f, "cb18"),
        Row("码头苦力",   Blue, 0.63f, "cb19"),
        Row("深山隐士",   Blue, 0.88f, "cb20"),

        Row("青云剑仙",   Purple, 1.35f, "cp01"),
        Row("玄冰道姑",   Purple, 1.20f, "cp02"),
        Row("赤焰战将",   Purple, 1.45f, "cp03"),
        Row("碧波仙子",   Purple, 1.30f, "cp04"),
        Row("厚土真人",   Purple, 1.50f, "cp05"),
        Row("疾风刺客",   Purple, 1.55f, "cp06"),
        Row("落霞仙姑",   Purple, 1.27f, "cp07"),
        Row("铁壁武僧",   Purple, 1.37f, "cp08"),
        Row("幽冥使者",   Purple, 1.42f, "cp09"),
        Row("星辰术士",   Purple, 1.25f, "cp10"),
        Row("烈阳弓手",   Purple, 1.32f, "cp11"),
        Row("寒霜剑姬",   Purple, 1.40f, "cp12"),
        Row("雷鸣法师",   Purple, 1.52f, "cp13"),
        Row("暗影猎手",   Purple, 1.25f, "cp14"),
        Row("圣光祭司",   Purple, 1.47f, "cp15"),

        Row("天璇剑圣",   Gold, 1.86f, "cg01"),
        Row("九幽魔尊",   Gold, 2.00f, "cg02"),
        Row("紫霄雷帝",   Gold, 1.78f, "cg03"),
        Row("凤舞天女",   Gold, 1.84f, "cg04"),
        Row("苍龙武神",   Gold, 1.92f, "cg05"),
        Row("玄武圣将",   Gold, 1.69f, "cg06"),
        Row("白虎战尊",   Gold, 1.83f, "cg07"),
        Row("朱雀火皇",   Gold, 1.76f, "cg08"),
        Row("麒麟圣兽",   Gold, 1.96f, "cg09"),
        Row("太虚仙尊",   Gold, 1.65f, "cg10"),
        Row("魔法少女",   Gold, 1.85f, "cg11"),
        Row("乾州太岁",   Gold, 1.88f, "cg12"),
        Row("青蘅真人",   Gold, 1.75f, "cg13"),
        Row("仙狐娘娘",   Gold, 1.70f, "cg14"),
        Row("九天玄女",   Gold, 1.81f, "cg15"),

        Row("混沌古神",   Red, 2.85f, "cr01"),
        Row("鸿蒙道祖",   Red, 2.55f, "cr02"),
        Row("太初天帝",   Red, 2.60f, "cr03"),
        Row("无极圣母",   Red, 2.70f, "cr04"),
        Row("万劫不灭尊", Red, 2.90f, "cr05"),
        Row("无双仙帝",   Red, 2.81f, "cr06"),
        Row("幽州女皇",   Red, 2.65f, "cr07"),
        Row("霜绮仙后",   Red, 2.72f, "cr08"),
        Row("黑魔仙",     Red, 2.78f, "cr09"),

        Row("天道化身",   Rainbow, 3.60f, "cw01"),
        Row("轮回主宰",   Rainbow, 3.30f, "cw02"),
        Row("永恒之主",   Rainbow, 3.50f, "cw03"),
        Row("真仙",       Rainbow, 3.70f, "cw04"),
        Row("吞噬魔神",   Rainbow, 3.85f, "cw05"),
    };
    // clang-format on
    return templates;
}

const CompanionTemplate* TryGetTemplateByName(std::string_view name) {
    const auto templates = All();
    // A linear search that compares whole names, so a part of a name finds nothing, and of two
    // equal names the first row would win.
    const auto found = std::ranges::find(templates, name, &CompanionTemplate::Name);
    // The pointer leads into the static table, not into the local span, so it stays valid after
    // the return.
    return found == templates.end() ? nullptr : &*found;
}

CompanionOffenseFocus GetOffenseFocus(const CompanionTemplate* companionTemplate) {
    // A null template skips the database, so callers can pass on the result of
    // TryGetTemplateByName unchecked.
    const SkillData* const skill =
        companionTemplate ? SkillDatabase::FindById(companionTemplate->DefaultActiveSkillId) : nullptr;
    // Only `Magical` counts: a missing skill and one with `True` damage both end up as `Physical`.
    const bool isMagical = skill && skill->DamageType == DamageType::Magical;
    return isMagical ? CompanionOffenseFocus::Magical : CompanionOffenseFocus::Physical;
}

} // namespace Qavo::CompanionPool

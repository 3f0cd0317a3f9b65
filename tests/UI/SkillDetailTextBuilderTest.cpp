/*
 * Checks the Chinese text that skill details are built from, without starting a game. One sweep
 * over the whole database looks for traces of unfilled templates, and chosen skills then pin the
 * exact lines and their order. Further cases fill a SkillData by hand to reach combinations of
 * effects directly. The last tests cover the growth of a passive by level and the note on a
 * companion's normal attack.
 */
#include "UI/SkillDetailTextBuilder.h"

#include "Companion/CompanionData.h"
#include "Companion/CompanionPool.h"
#include "Skill/SkillDatabase.h"

#include <gtest/gtest.h>

#include <regex>

namespace Qavo {
namespace {

using namespace SkillDetailTextBuilder;

// The two builders cover different parts of the text, and their results are joined with no
// separator between them.
std::string Body(const SkillData& skill) {
    return BuildActiveSkillDetailBody(skill) + BuildPassiveMechanicSummary(skill);
}

TEST(SkillDetailTextTest, NoSkillShowsAPlaceholderOrANameFromTheCode) {
    const std::regex leftover(R"([{}]|\?\?|[A-Za-z]{5}|[^0-9.]0%| 0 回合)");
    for (const auto skills : {SkillDatabase::AllActive(), SkillDatabase::AllPassive()})
        for (const SkillData* skill : skills) {
            const std::string text = skill->Description + "\n" + Body(*skill);
            EXPECT_TRUE(skill->Description.ends_with("。")) << skill->Id;
            // An active skill may have an empty body when its description says everything, as n01
            // does below. A passive must have at least one line.
            EXPECT_TRUE(skill->Type == SkillType::Active || !Body(*skill).empty()) << skill->Id;
            EXPECT_FALSE(std::regex_search(text, leftover)) << skill->Id << ": " << text;
        }
}

TEST(SkillDetailTextTest, ABodyListsWhatTheSkillDoesInOrder) {
    const std::pair<const char*, const char*> bodies[]{
        {"n01", ""},
        {"n06", ""},
        {"n10",
         "出手时即时伤害倍率：×80%（物理）\n持续伤害：每回合伤害 = 持续伤害所用攻击 ×15%，持续 3 回合，伤害类型 真实"},
        {"n11", "复活生命：最大生命 ×50%（受治疗加成）\n复活后法力：最大法力 ×50%"},
        {"n14", "增益：物理防御 +15%，3 回合\n第二增益：法术防御 +15%，3 回合\n"
                "护盾基础量：施法者（80%物理防御+100%法术防御）× 技能倍率与标签加成\n护盾持续：3 回合\n"
                "施法后额外：自身获得护盾\n"
                "护盾基础量：施法者（80%物理防御+100%法术防御）× 技能倍率与标签加成\n护盾持续：3 回合"},
        {"n17",
         "友方多目标时按物攻+法攻从高到低选取\n定向分摊：3 回合，分摊比例基础 40%（受技能倍率链影响），由施法者承担"},
        {"cb17_a", "减益：物理防御 -8%，3 回合\n第二减益：法术防御 -8%，3 回合"},
        {"cw03_a", "自身增益：法术攻击 +10%，3 回合"},
        {"cb10_p", "[阵] 全队承受持续伤害：最终伤害额外 ×(1−7%)"},
        {"cb12_p", "[独] 自身闪避率：+3.5%"},
        {"cp08_p", "[阵] 全队每名友方物理防御：+2%\n[阵] 全队法术防御：+2%\n[独] 全队共享 1 次 致死时保留 1 点生命"},
        {"cg14_p", "[阵] 敌方全体命中：-2%"},
    };
    for (const auto& [id, body] : bodies)
        EXPECT_EQ(Body(*SkillDatabase::FindById(id)), body) << id;

    // RequiredRealmIndex is set as well but adds no line to the body. The duration of 2 also gives
    // the shield from overflowing healing its turns, raised here to 3.
    EXPECT_EQ(Body({.EffectDuration = 2,
                    .SkillLifeStealRatio = 0.8f,
                    .SkillLifeStealOverhealToShield = true,
                    .BloodPactCurrentHpCostPercent = 0.1f,
                    .BloodPactFinalDamageBonusPercent = 0.15f,
                    .BloodPactMaxUsesPerBattle = 2,
                    .DisarmSameTargetsDuration = 1,
                    .RequiredRealmIndex = 1}),
              "命中后：所选目标缴械 1 回合\n血契：施放消耗当前生命 10%，本技能最终伤害 +15%，每场最多 2 次\n"
              "吸血：对目标造成结算伤害总和 ×80% 治疗自身，溢出生命转护盾（持续 3 回合）\n施法后自身免疫死亡 2 回合");
    EXPECT_EQ(Body({.Mechanic = SkillMechanic::Heal, .ShieldDuration = 3, .ShieldMaxHpRatio = 0.1f}),
              "额外护盾：目标最大生命 ×10%\n护盾持续：3 回合");
    // The badge has an order of its own: AoE comes first although Burst is written first.
    EXPECT_EQ(GetActiveSkillTagBadgeText(SpellTag::Burst | SpellTag::AoE), "群体·爆发");
}

TEST(SkillDetailTextTest, APassivesBonusGrowsFromTheSecondLevel) {
    const SkillData& skill = *SkillDatabase::FindById("np03");
    // Level 0 shows the base value. Growth from the second level on gives level 3 two steps, so
    // the 6 points between 20% and 26% are 3 a step on average.
    EXPECT_EQ(BuildPassiveSkillDetailBody(skill, 0), "[阵] 全队每名友方暴击伤害：+20%");
    EXPECT_EQ(BuildPassiveSkillDetailBody(skill, 3), "[阵] 全队每名友方暴击伤害：+26%");
}

TEST(SkillDetailTextTest, TheAttackNoteFollowsTheCompanionsRarityAndFocus) {
    // Just the name is set, so rarity and focus have to be found through it in the pool. A name
    // the pool does not know gives an empty note.
    const auto noteOf = [](std::string_view name) {
        CompanionData companion;
        companion.Name = name;
        return BuildCompanionQualityAttackNote(companion);
    };
    // The indices rely on the order of the pool: entry 0 attacks physically at 90%, entry 40 with
    // spells at 105%.
    EXPECT_EQ(noteOf(CompanionPool::All()[0].Name), "[普通攻击] 对敌人造成90%物理攻击的物理伤害。");
    EXPECT_EQ(noteOf(CompanionPool::All()[40].Name), "[普通攻击] 对敌人造成105%法术攻击的法术伤害。");
    EXPECT_EQ(noteOf("路人"), "");
}

} // namespace
} // namespace Qavo

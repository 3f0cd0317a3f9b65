/*
 * Builds swords by hand and checks the rich text made from them: the title, the body and both
 * columns of a comparison. Sword supplies one physical attack value, and Affix looks up the pool
 * entry for an extra one. From cuts a text down to the section under test, so the lines above it
 * can change without breaking the expectation.
 */
#include "UI/EquipmentText.h"

#include "Engine/Strings.h"
#include "Equipment/AffixPool.h"
#include "Support/GearTest.h"

namespace Qavo {
namespace {

using namespace EquipmentText;
using enum AttributeType;
using EquipmentTextTest = GearTest;

AffixInstance Affix(std::string_view name, float value) {
    return {AffixPool::FindAffixBySaveName(name), value};
}

EquipmentInstance Sword(float attack, std::vector<AffixInstance> affixes = {}) {
    EquipmentInstance sword;
    sword.Data = {.EquipmentName = "剑",
                  .Slot = EquipmentSlot::Weapon,
                  .BaseAttributes = {{.Attribute = PhysicalAttack, .BaseValue = attack}}};
    sword.Affixes = std::move(affixes);
    return sword;
}

// Starts at the beginning of the line that holds the searched words, so its colour tag is kept. On
// the first line rfind gives npos, and npos + 1 wraps to 0, which returns the whole text.
std::string From(const std::string& text, std::string_view start) {
    return text.substr(text.rfind('\n', text.find(start)) + 1);
}

TEST_F(EquipmentTextTest, BodyListsEnhancedMainAttributesAndAffixesInTheirForms) {
    // Percentages keep one decimal and flat values are rounded: 0.125 prints as 12.5% and 99.6 as
    // 100. The two levels raise 100 to 110 and 5% to 5.5%, while the affixes stay as they are.
    EquipmentInstance sword = Sword(100, {Affix("生命值提升%", 0.125f), Affix("生命上限", 99.6f)});
    sword.EnhanceLevel = 2;
    sword.Data.BaseAttributes.push_back({.Attribute = CritRate, .BaseValue = 0.05f});
    sword.Data.Description = "旧物";
    EXPECT_EQ(Title(sword), "剑 +2");
    EXPECT_EQ(From(ComposeBodyRichText(sword), "主属性"), "<color=#66cce0>── 主属性 ──</color>\n"
                                                          "<color=#5ec4b6>物理攻击: +110</color>\n"
                                                          "<color=#5ec4b6>暴击率: +5.5%</color>\n\n"
                                                          "<color=#66cce0>── 词缀 (2条) ──</color>\n"
                                                          "<color=#d4a84b>生命上限：+12.5%</color>\n"
                                                          "<color=#d4a84b>生命上限：+100</color>\n\n"
                                                          "<color=#66cce0>── 宝石孔 (点击下方镶嵌) ──</color>\n\n"
                                                          "<color=#80808c>旧物</color>");
    // Without affixes or a description those sections vanish together with their blank lines.
    EXPECT_TRUE(
        ComposeBodyRichText(Sword(1)).ends_with("+1</color>\n\n<color=#66cce0>── 宝石孔 (点击下方镶嵌) ──</color>"));
}

TEST_F(EquipmentTextTest, NoAttributeThatGearGivesShowsAnEnglishName) {
    // A base attribute shows its enum name, so the two names must be equal for those and differ
    // for the rest.
    for (const AttributeType attribute : EnumValues<AttributeType>)
        EXPECT_EQ(AttrName(attribute) == NameOf(attribute), IsBaseAttribute(attribute)) << NameOf(attribute);
}

TEST_F(EquipmentTextTest, ArrowsCompareWholeTotalsAndOnlyTheCandidateListsLosses) {
    EquipmentInstance worn = Sword(100, {Affix("闪避率", 0.02f), Affix("速度提升%", 0.5f), Affix("生命上限", 60)});
    worn.GemSockets = {"crit_1", "", "lost"};
    // The candidate totals 80 + 30 = 110 against 100, so its line of 80 points up although 80
    // alone is less.
    const EquipmentInstance candidate = Sword(80, {Affix("物理攻击", 30)});

    const std::string left = BuildEquipmentCompareColumn(worn, &candidate, false);
    EXPECT_TRUE(Contains(left, "物理攻击: +100</color><color=#e85555> ▼"));
    EXPECT_TRUE(left.ends_with("  孔1: 1级暴击伤害宝石 +5.0%\n  孔2: 空\n  孔3: lost")) << left;

    const std::string right = BuildEquipmentCompareColumn(candidate, &worn, true);
    EXPECT_TRUE(Contains(right, "物理攻击: +80</color><color=#5cba5c> ▲"));
    EXPECT_TRUE(Contains(right, "物理攻击：+30</color><color=#5cba5c> ▲"));
    EXPECT_TRUE(From(right, "失去")
                    .starts_with("<color=#66cce0>── 更换后将失去 ──</color>\n"
                                 "<color=#888888>生命上限: +60</color><color=#e85555> ▼</color>\n"
                                 "<color=#888888>速度: +50.0%</color><color=#e85555> ▼</color>\n"
                                 "<color=#888888>闪避率: +2.0%</color><color=#e85555> ▼</color>\n\n"));
    EXPECT_FALSE(Contains(BuildEquipmentCompareColumn(candidate, &worn, false), "失去"));

    // The same attributes with other gems: sockets do not count towards the arrows.
    EquipmentInstance twin = worn;
    twin.GemSockets = {"patk_4"};
    const std::string equal = BuildEquipmentCompareColumn(twin, &worn, true);
    EXPECT_FALSE(Contains(equal, "▲") || Contains(equal, "▼"));
}

} // namespace
} // namespace Qavo

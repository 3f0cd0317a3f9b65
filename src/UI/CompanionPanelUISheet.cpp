/*
 * Fills a popup with a character's attributes, in titled groups of three columns. Opening it takes
 * the selected character and asks GetDisplayedCombatAttributeValue for the figure of each listed
 * attribute. The layout is worked out by hand: a running height passes down through headers and
 * lines and finally becomes the height of the scrolled content.
 */
#include "Companion/CompanionData.h"
#include "Engine/Format.h"
#include "Engine/Numbers.h"
#include "UI/AttributeText.h"
#include "UI/CompanionPanelUI.h"
#include "UI/UiBuild.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

// This sheet's own wordings, handed to AttributeText::Label with each row.
constexpr AttributeText::Wording OwnWords[]{
    {AttributeType::ManaCostReduction, "法力消耗减少"},
    {AttributeType::HPRegenPerSecond, "生命回复/秒"},
    {AttributeType::MPRegenPerSecond, "法力回复/秒"},
};

struct AttrGroup {
    const char* Title = "";
    // In display order, left to right and then down.
    std::vector<AttributeType> Attrs;
};

// Built on the first call and shared afterwards. The layout follows the sizes of these lists, so
// an added attribute or group needs no change elsewhere in the layout.
const std::vector<AttrGroup>& AttrGroups() {
    using enum AttributeType;
    // clang-format off
    static const std::vector<AttrGroup> groups{
        {"战斗属性", {MaxHP, MaxMP, Speed, PhysicalAttack, MagicalAttack, PhysicalDefense, MagicalDefense, ArmorBreak,
                      Ignore, Accuracy, Block, CritRate, CritDamage, DodgeRate}},
        {"特殊效果", {CooldownReduction, ManaCostReduction, LifeSteal}},
        {"增伤属性", {PhysicalDamageIncrease, MagicalDamageIncrease, SkillDamageIncrease, NormalAttackDamageIncrease,
                      TotalDamageIncrease, BossEliteDamageIncrease, DoTDamageIncrease, BurstDamageIncrease,
                      AoEDamageIncrease, SingleDamageIncrease, HealSkillIncrease}},
        {"五行增伤", {MetalDamageIncrease, WoodDamageIncrease, WaterDamageIncrease, FireDamageIncrease,
                      EarthDamageIncrease}},
        {"减伤属性", {PhysicalDamageReduction, MagicalDamageReduction, TotalDamageReduction}},
        {"回复/生存", {HPRegenPerSecond, MPRegenPerSecond, HPOnKill, MPOnKill}},
    };
    // clang-format on
    return groups;
}

constexpr std::size_t Columns = 3;
// Stands in while the content has no width yet.
constexpr float DefaultColumnWidth = 340;
// Added to a row's left edge and taken off its width, so the row still ends at its column: with
// 340 it starts at 10 and is 330 wide.
constexpr float ColumnIndent = 10;
constexpr float HeaderHeight = 48;
constexpr float LineHeight = 43;
constexpr float GroupGap = 10;
constexpr float HeaderFontSize = 28;
constexpr float RowFontSize = 26;
constexpr Color HeaderColor{0.4f, 0.8f, 0.9f};
constexpr Color RowColor{0.85f, 0.85f, 0.85f};

Text& MakeDetailText(SceneObject& parent, std::string_view text, float fontSize, const Color& color, Vec2 corner,
                     Vec2 size) {
    // Wrapping is off because the layout reserves exactly one line per text; a second line would
    // run into the row below.
    return UiBuild::Label(parent, "T", UiBuild::FromTopLeft(corner, size), text, fontSize, color).SetWraps(false);
}

std::string RowText(AttributeType attr, float value) {
    // Attributes in the percent range are stored as fractions, so 0.125 reads 12.5%. Others are
    // rounded to whole numbers, so 12.6 reads 13.
    const std::string shown =
        AttributeText::IsInPercentRange(attr) ? Percentage(value, 1) : std::to_string(RoundToInt64(value));
    return fmt::format("{}: <color=#4ecca3>{}</color>", AttributeText::Label(attr, OwnWords), shown);
}

} // namespace

void CompanionPanelUI::ToggleFullAttrPanel() {
    if (_fullAttrPanel)
        _fullAttrPanel.Close();
    else if (RequireCharacter())
        OpenFullAttrMorePanel();
}

void CompanionPanelUI::OpenFullAttrMorePanel() {
    _fullAttrPanel =
        OpenTemplate(UiPrefabPaths::FullAttrMorePanel, Owner(), UiPrefabHierarchyBind::TryCompleteFullAttrMorePanelRefs,
                     "[CompanionPanelUI] 缺少预制体 UI/Prefabs/FullAttrMorePanel。");
    if (!_fullAttrPanel)
        return;
    // Null means the player here, since the toggle has refused an empty place.
    const auto comp = GetSelectedCompanion();
    SetText(_fullAttrPanel->TitleText, fmt::format("◇ {} 全部属性 ◇", comp ? comp->Name : "主角"));
    SetOnClick(_fullAttrPanel->CloseButton, *this, [this] { _fullAttrPanel.Close(); });
    if (_fullAttrPanel->Content)
        PopulateFullAttrScrollContent(*_fullAttrPanel->Content, comp.get(), _selectedIndex);
}

void CompanionPanelUI::PopulateFullAttrScrollContent(SceneObject& content, const CompanionData* selectedComp,
                                                     int charIndex) {
    // Removes the rows of an earlier filling, which the new ones would otherwise cover.
    content.DestroyChildren();
    // A content 1020 wide gives three columns of 340.
    const float columnWidth = content.Size().X > 0 ? content.Size().X / Columns : DefaultColumnWidth;
    float y = 0;
    for (const AttrGroup& group : AttrGroups()) {
        MakeDetailText(content, fmt::format("── {} ──", group.Title), HeaderFontSize, HeaderColor, {0, y},
                       {columnWidth * Columns, HeaderHeight});
        y += HeaderHeight;
        for (std::size_t index = 0; index < group.Attrs.size(); ++index) {
            const AttributeType attr = group.Attrs[index];
            const std::size_t column = index % Columns;
            // Moves down before the first cell of each line but the group's first, which the
            // header has already made room for. With 14 attributes that happens at 3, 6, 9 and 12,
            // giving five lines.
            if (index > 0 && column == 0)
                y += LineHeight;
            const float value = GetDisplayedCombatAttributeValue(attr, charIndex, selectedComp);
            MakeDetailText(content, RowText(attr, value), RowFontSize, RowColor,
                           {columnWidth * static_cast<float>(column) + ColumnIndent, y},
                           {columnWidth - ColumnIndent, LineHeight})
                .SetAlign(TextAlign::Left);
        }
        // Adds the group's last line, which the loop does not count, and the gap. The first group
        // thus takes 48 + 4 × 43 + 43 + 10 = 273.
        y += LineHeight + GroupGap;
    }
    // Only the height changes, so that scrolling reaches the last line; the six groups come to
    // 993. The width stays as the template set it.
    content.SetSizeDelta({content.Rect().SizeDelta.X, y});
}

} // namespace Qavo

#include "Companion/CompanionData.h"
#include "Engine/Format.h"
#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "UI/CompanionPanelUI.h"
#include "UI/UiBuild.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

struct AttrRow {
    AttributeType Attr{};
    const char* Label = "";
    bool IsPercent = false;
};

struct AttrGroup {
    const char* Title = "";
    std::vector<AttrRow> Attrs;
};

const std::vector<AttrGroup>& AttrGroups() {
    using enum AttributeType;
    constexpr bool Percent = true;
    // clang-format off
    static const std::vector<AttrGroup> Groups{
        {"战斗属性", {
            {MaxHP,                      "生命上限"},
            {MaxMP,                      "法力上限"},
            {Speed,                      "速度"},
            {PhysicalAttack,             "物理攻击"},
            {MagicalAttack,              "法术攻击"},
            {PhysicalDefense,            "物理防御"},
            {MagicalDefense,             "法术防御"},
            {ArmorBreak,                 "破防"},
            {Ignore,                     "忽视"},
            {Accuracy,                   "命中"},
            {Block,                      "格挡"},
            {CritRate,                   "暴击率", Percent},
            {CritDamage,                 "暴击伤害", Percent},
            {DodgeRate,                  "闪避率", Percent},
        }},
        {"特殊效果", {
            {CooldownReduction,          "冷却缩减", Percent},
            {ManaCostReduction,          "法力消耗减少", Percent},
            {LifeSteal,                  "吸血", Percent},
        }},
        {"增伤属性", {
            {PhysicalDamageIncrease,     "物理增伤", Percent},
            {MagicalDamageIncrease,      "法术增伤", Percent},
            {SkillDamageIncrease,        "总技能增强", Percent},
            {NormalAttackDamageIncrease, "普攻增伤", Percent},
            {TotalDamageIncrease,        "总增伤", Percent},
            {BossEliteDamageIncrease,    "对Boss增伤", Percent},
            {DoTDamageIncrease,          "持续技能增强", Percent},
            {BurstDamageIncrease,        "爆发技能增强", Percent},
            {AoEDamageIncrease,          "群体技能增强", Percent},
            {SingleDamageIncrease,       "单体技能增强", Percent},
            {HealSkillIncrease,          "回复技能增强", Percent},
        }},
        {"五行增伤", {
            {MetalDamageIncrease,        "金增伤", Percent},
            {WoodDamageIncrease,         "木增伤", Percent},
            {WaterDamageIncrease,        "水增伤", Percent},
            {FireDamageIncrease,         "火增伤", Percent},
            {EarthDamageIncrease,        "土增伤", Percent},
        }},
        {"减伤属性", {
            {PhysicalDamageReduction,    "物理减伤", Percent},
            {MagicalDamageReduction,     "法术减伤", Percent},
            {TotalDamageReduction,       "总减伤", Percent},
        }},
        {"回复/生存", {
            {HPRegenPerSecond,           "生命回复/秒"},
            {MPRegenPerSecond,           "法力回复/秒"},
            {HPOnKill,                   "击杀回血"},
            {MPOnKill,                   "击杀回蓝"},
        }},
    };
    // clang-format on
    return Groups;
}

constexpr std::size_t Columns = 3;
constexpr float DefaultColumnWidth = 340;
constexpr float ColumnIndent = 10;
constexpr float HeaderHeight = 48;
constexpr float LineHeight = 43;
constexpr float GroupGap = 10;
constexpr float HeaderFontSize = 28;
constexpr float RowFontSize = 26;
constexpr Color HeaderColor{0.4f, 0.8f, 0.9f};
constexpr Color RowColor{0.85f, 0.85f, 0.85f};

/// `corner` is the upper left one, measured right and down from the parent's.
Text& MakeDetailText(SceneObject& parent, std::string_view text, float fontSize, const Color& color, Vec2 corner,
                     Vec2 size) {
    const LayoutRect rect{.AnchorMin = {0, 1},
                          .AnchorMax = {0, 1},
                          .Pivot = {0, 1},
                          .AnchoredPosition = {corner.X, -corner.Y},
                          .SizeDelta = size};
    return UiBuild::Label(parent, "T", rect, text, fontSize, color).SetWraps(false);
}

std::string RowText(const AttrRow& row, float value) {
    const std::string shown = row.IsPercent ? Fixed(value * 100, 1) + '%' : std::to_string(RoundToInt64(value));
    return fmt::format("{}: <color=#4ecca3>{}</color>", row.Label, shown);
}

} // namespace

void CompanionPanelUI::ToggleFullAttrPanel() {
    if (_fullAttrPanel)
        _fullAttrPanel.Close();
    else if (RequireCharacter())
        OpenFullAttrMorePanel();
}

void CompanionPanelUI::OpenFullAttrMorePanel() {
    constexpr std::string_view Path = UiPrefabPaths::FullAttrMorePanel;
    _fullAttrPanel = OpenTemplate(Path, Owner(), UiPrefabHierarchyBind::TryCompleteFullAttrMorePanelRefs);
    if (!_fullAttrPanel)
        return Log::Error(fmt::format("[CompanionPanelUI] 缺少预制体 {}。{}", Path, MissingTemplateHint(Path)));
    const auto comp = GetSelectedCompanion();
    SetText(_fullAttrPanel->TitleText, fmt::format("◇ {} 全部属性 ◇", comp ? comp->Name : "主角"));
    SetOnClick(_fullAttrPanel->CloseButton, *this, [this] { _fullAttrPanel.Close(); });
    if (_fullAttrPanel->Content)
        PopulateFullAttrScrollContent(*_fullAttrPanel->Content, comp.get(), _selectedIndex);
}

void CompanionPanelUI::PopulateFullAttrScrollContent(SceneObject& content, const CompanionData* selectedComp,
                                                     int charIndex) {
    content.DestroyChildren();
    const float columnWidth = content.Size().X > 0 ? content.Size().X / Columns : DefaultColumnWidth;
    float y = 0;
    for (const AttrGroup& group : AttrGroups()) {
        MakeDetailText(content, fmt::format("── {} ──", group.Title), HeaderFontSize, HeaderColor, {0, y},
                       {columnWidth * Columns, HeaderHeight});
        y += HeaderHeight;
        for (std::size_t index = 0; index < group.Attrs.size(); ++index) {
            const AttrRow& row = group.Attrs[index];
            const std::size_t column = index % Columns;
            if (index > 0 && column == 0)
                y += LineHeight;
            const float value = GetDisplayedCombatAttributeValue(row.Attr, charIndex, selectedComp);
            MakeDetailText(content, RowText(row, value), RowFontSize, RowColor,
                           {columnWidth * static_cast<float>(column) + ColumnIndent, y},
                           {columnWidth - ColumnIndent, LineHeight})
                .SetAlign(TextAlign::Left);
        }
        y += LineHeight + GroupGap;
    }
    content.SetSizeDelta({content.Rect().SizeDelta.X, y});
}

} // namespace Qavo

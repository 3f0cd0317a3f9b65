/*
 * Turns an attribute into the text that a screen shows for it. Label searches the caller's own
 * words first, then the common table, which in turn falls back to the enumerator's name. A screen
 * therefore needs to list only the attributes that it words differently.
 */
#include "UI/AttributeText.h"

#include <algorithm>

namespace Qavo::AttributeText {
namespace {

std::string_view CommonLabel(AttributeType attribute) {
    using enum AttributeType;
    // The labels do not tell whether a value is a fraction. IsInPercentRange decides that by the
    // order of the enumerators, so the order of these cases has no effect on it.
    switch (attribute) {
    case MaxHP: return "生命上限";
    case MaxMP: return "法力上限";
    case PhysicalAttack: return "物理攻击";
    case MagicalAttack: return "法术攻击";
    case PhysicalDefense: return "物理防御";
    case MagicalDefense: return "法术防御";
    case Speed: return "速度";
    case ArmorBreak: return "破防";
    case Ignore: return "忽视";
    case Accuracy: return "命中";
    case Block: return "格挡";
    case CritRate: return "暴击率";
    case CritDamage: return "暴击伤害";
    case DodgeRate: return "闪避率";
    case CooldownReduction: return "冷却缩减";
    case ManaCostReduction: return "法力消耗减免";
    case LifeSteal: return "吸血";
    case CultivationSpeed: return "修炼速度";
    case PhysicalDamageIncrease: return "物理增伤";
    case MagicalDamageIncrease: return "法术增伤";
    case SkillDamageIncrease: return "总技能增强";
    case NormalAttackDamageIncrease: return "普攻增伤";
    case TotalDamageIncrease: return "总增伤";
    case BossEliteDamageIncrease: return "对Boss增伤";
    case DoTDamageIncrease: return "持续技能增强";
    case BurstDamageIncrease: return "爆发技能增强";
    case AoEDamageIncrease: return "群体技能增强";
    case SingleDamageIncrease: return "单体技能增强";
    case HealSkillIncrease: return "回复技能增强";
    case MetalDamageIncrease: return "金增伤";
    case WoodDamageIncrease: return "木增伤";
    case WaterDamageIncrease: return "水增伤";
    case FireDamageIncrease: return "火增伤";
    case EarthDamageIncrease: return "土增伤";
    case PhysicalDamageReduction: return "物理减伤";
    case MagicalDamageReduction: return "法术减伤";
    case TotalDamageReduction: return "总减伤";
    case HPRegenPerSecond: return "生命回复";
    case MPRegenPerSecond: return "法力回复";
    case HPOnKill: return "击杀回血";
    case MPOnKill: return "击杀回蓝";
    case CultivationPoints: return "修为";
    // An attribute without a case ends up here and shows its enumerator's name, so a new one needs
    // a case above to get a proper label.
    default: return NameOf(attribute);
    }
}

} // namespace

// The result is a view. A label from the switch is a literal and lasts for the whole run, but a
// screen's own word lasts only as long as the text its Wording points to.
std::string_view Label(AttributeType attribute, std::span<const Wording> ownWords) {
    // The first match wins if an attribute is listed twice, and an empty span leads straight to
    // the common label.
    const auto own = std::ranges::find(ownWords, attribute, &Wording::Attribute);
    return own != ownWords.end() ? own->Label : CommonLabel(attribute);
}

} // namespace Qavo::AttributeText

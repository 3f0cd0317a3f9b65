#pragma once

#include "Core/AttributeType.h"
#include "Core/Enums.h"

#include <array>

namespace Qavo {

/// The modifiers of one attribute, summed by type.
struct ModifierSums {
    float Flat = 0;
    float Percent = 0;

    void Add(ModifierType type, float value) { (type == ModifierType::Flat ? Flat : Percent) += value; }
};

/// What one point spent on a base attribute adds to one stat.
struct PointYield {
    AttributeType Base{};
    AttributeType Attribute{};
    ModifierType Type = ModifierType::Flat;
    float PerPoint = 0;
    const char* ModifierId = "";
};

/// The arithmetic that the player's sheet, the companions, the battle and the screens have in common.
namespace AttributeFormula {

// clang-format off
inline constexpr auto PointYields = std::to_array<PointYield>({
    {AttributeType::Strength,     AttributeType::PhysicalAttack,   ModifierType::Flat,    5,      "BP_STR"},
    {AttributeType::Spirit,       AttributeType::MagicalAttack,    ModifierType::Flat,    5,      "BP_SPI_MA"},
    {AttributeType::Spirit,       AttributeType::MaxMP,            ModifierType::Flat,    10,     "BP_SPI_MP"},
    {AttributeType::Constitution, AttributeType::MaxHP,            ModifierType::Flat,    20,     "BP_CON"},
    {AttributeType::Root,         AttributeType::PhysicalDefense,  ModifierType::Flat,    3,      "BP_ROOT_PD"},
    {AttributeType::Root,         AttributeType::MagicalDefense,   ModifierType::Flat,    3,      "BP_ROOT_MD"},
    {AttributeType::Agility,      AttributeType::Speed,            ModifierType::Flat,    2,      "BP_AGI_SPD"},
    {AttributeType::Agility,      AttributeType::DodgeRate,        ModifierType::Flat,    0.001f, "BP_AGI_DOD"},
    {AttributeType::Wisdom,       AttributeType::CultivationSpeed, ModifierType::Percent, 0.001f, "BP_WIS"},
});
// clang-format on

/// Flat × (1 + percent), plus the critical rate and damage that everyone is born with. Not capped.
[[nodiscard]] float Combine(AttributeType attribute, ModifierSums sums);

/// Never below 0, and at most the attribute's cap if it has one.
[[nodiscard]] float ApplyAttributeCap(AttributeType attribute, float value);

/// Applies the sum of the percent passives and auras: as the factor 1 + sum on an absolute stat (MaxHP to Block), and
/// by addition on a rate.
[[nodiscard]] float ApplyPassiveBonus(AttributeType attribute, float value, float sum);

} // namespace AttributeFormula
} // namespace Qavo

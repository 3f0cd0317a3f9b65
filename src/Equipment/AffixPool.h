#pragma once

#include "Equipment/AffixData.h"

#include <span>

namespace Qavo::AffixPool {

using Rows = std::span<const AffixData* const>;

[[nodiscard]] std::span<const AffixData> All();
/// Cooldown reduction and cultivation speed are in the table only so that old saves can name them.
[[nodiscard]] bool IsRetired(AttributeType attribute);
/// The rows that new affixes are rolled from; the same for every slot.
[[nodiscard]] Rows GetPoolForSlot(EquipmentSlot slot);
/// Forgives one "%" too many at the end of the name.
[[nodiscard]] const AffixData* FindAffixBySaveName(std::string_view affixName);

} // namespace Qavo::AffixPool

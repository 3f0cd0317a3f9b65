#pragma once

#include "Equipment/EquipmentInstance.h"

#include <map>

namespace Qavo {

struct GemData;

/// The words and number forms of the equipment screens.
namespace EquipmentText {

/// The base attributes, which no piece gives, show their enumerator's name.
[[nodiscard]] std::string_view AttrName(AttributeType attribute);
[[nodiscard]] std::string_view GetSlotName(EquipmentSlot slot);
[[nodiscard]] std::string_view GetAffixDisplayLabel(const AffixData& affix);
[[nodiscard]] bool AffixValueShowsAsPercent(const AffixData& affix);

// "+70" or "+5.0%".
[[nodiscard]] std::string AffixValue(const AffixInstance& affix);
[[nodiscard]] std::string GemValue(const GemData& gem);

/// "伊始剑 +2"
[[nodiscard]] std::string Title(const EquipmentInstance& piece);
/// "[凡品] 武器"
[[nodiscard]] std::string Subtitle(const EquipmentInstance& piece);
[[nodiscard]] std::string RequiredRealm(const EquipmentInstance& piece);
[[nodiscard]] std::string SocketLine(const EquipmentInstance& piece, int socketIndex, std::string_view whenEmpty);

[[nodiscard]] std::string ComposeBodyRichText(const EquipmentInstance& piece);

/// Main attributes and affixes, flat and percent values together. Gems do not count: they move with a swap.
using AttributeTotals = std::map<AttributeType, float>;
[[nodiscard]] AttributeTotals GetAttributeTotals(const EquipmentInstance& piece);
[[nodiscard]] std::string FormatSideHeader(const EquipmentInstance& piece, std::string_view role);
/// With arrows against `other`, if there is one. The candidate's column also lists what a swap would lose.
[[nodiscard]] std::string BuildEquipmentCompareColumn(const EquipmentInstance& piece, const EquipmentInstance* other,
                                                      bool isCandidateColumn);

} // namespace EquipmentText
} // namespace Qavo

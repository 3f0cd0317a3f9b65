/*
 * Turns a piece of equipment into the rich text and short labels that its screens display. Body
 * joins the quality, the main attributes, the affixes and a closing section given by the caller,
 * and asks a suffix function what to put after an attribute's line. For a comparison, both pieces
 * are first summed into AttributeTotals, and that function then answers with an arrow. No state is
 * kept between calls, so a changed piece needs its text composed again.
 */
#include "UI/EquipmentText.h"

#include "Engine/Format.h"
#include "Engine/Strings.h"
#include "Equipment/GemDatabase.h"
#include "Inventory/ItemData.h"
#include "Realm/RealmManager.h"
#include "UI/AttributeText.h"

#include <fmt/core.h>

#include <functional>

namespace Qavo::EquipmentText {
namespace {

using AttributeText::IsInPercentRange;

constexpr AttributeText::Wording OwnWords[]{
    {AttributeType::MetalDamageIncrease, "金元素增伤"}, {AttributeType::WoodDamageIncrease, "木元素增伤"},
    {AttributeType::WaterDamageIncrease, "水元素增伤"}, {AttributeType::FireDamageIncrease, "火元素增伤"},
    {AttributeType::EarthDamageIncrease, "土元素增伤"},
};
// Indexed by IndexOf(slot), so the order must follow the enumerators of EquipmentSlot. GetSlotName
// falls back to NameOf for a slot beyond the end.
constexpr std::array SlotNames{"头盔", "项链", "衣服", "武器", "鞋子"};

constexpr std::string_view PercentAffixMark = "提升%";
/// Totals that differ by no more than this are equal.
constexpr float Negligible = 0.00001f;
constexpr const char* UpArrow = "<color=#5cba5c> ▲</color>";
constexpr const char* DownArrow = "<color=#e85555> ▼</color>";

/// What follows each attribute's line.
using LineSuffix = std::function<const char*(AttributeType)>;

// Percent values are fractions: 0.05 becomes "+5.0%", while a flat 70 becomes "+70". The plus sign
// is fixed, so the value is expected not to be negative.
std::string Bonus(float value, bool isPercent) {
    return '+' + (isPercent ? Percentage(value, 1) : Fixed(value, 0));
}

std::string Heading(std::string_view title) {
    return fmt::format("\n<color=#66cce0>── {} ──</color>\n", title);
}

std::string QualityAndRealm(const EquipmentInstance& piece) {
    return fmt::format("<color=#{}>品质：{}</color>\n<color=#9ab0c4>需求境界：{}</color>\n",
                       piece.Data.GetQualityColor().ToHex(), ItemData::GetQualityName(piece.Data.Quality),
                       RequiredRealm(piece));
}

std::string MainAttributes(const EquipmentInstance& piece, const LineSuffix& suffix) {
    std::string text = Heading("主属性");
    for (const EquipmentBaseAttribute& main : piece.Data.BaseAttributes) {
        // Either condition is enough, because an attribute in the percent range holds a fraction
        // even when its modifier is flat.
        const bool isPercent = main.Type == ModifierType::Percent || IsInPercentRange(main.Attribute);
        text += fmt::format("<color=#5ec4b6>{}: {}</color>{}\n", AttrName(main.Attribute),
                            Bonus(piece.GetFinalValue(main), isPercent), suffix(main.Attribute));
    }
    return text;
}

std::string Affixes(const EquipmentInstance& piece, const LineSuffix& suffix) {
    if (piece.Affixes.empty())
        return "";
    std::string text = Heading(fmt::format("词缀 ({}条)", piece.Affixes.size()));
    for (const AffixInstance& affix : piece.Affixes)
        if (affix.Data)
            text += fmt::format("<color=#d4a84b>{}：{}</color>{}\n", GetAffixDisplayLabel(*affix.Data),
                                AffixValue(affix), suffix(affix.Data->Attribute));
    return text;
}

/// The tooltip and a column of the comparison differ only in their arrows and in what follows the affixes.
std::string Body(const EquipmentInstance& piece, const LineSuffix& suffix, const std::string& afterAffixes) {
    std::string text = QualityAndRealm(piece) + MainAttributes(piece, suffix) + Affixes(piece, suffix) + afterAffixes;
    if (!piece.Data.Description.empty())
        text += fmt::format("\n<color=#80808c>{}</color>", piece.Data.Description);
    // The sections end in a line break. Left in place, the last one would add to the text height
    // by which the tooltip sizes its panel.
    return TrimEnd(text);
}

float TotalOf(const AttributeTotals& totals, AttributeType attribute) {
    const auto found = totals.find(attribute);
    return found != totals.end() ? found->second : 0;
}

const char* CompareArrowSuffix(const AttributeTotals& own, const AttributeTotals& other, AttributeType attribute) {
    // An attribute that one side lacks counts as 0 there, so 70 against nothing gives an up arrow.
    // The margin keeps float rounding in the sums from producing arrows between equal pieces.
    const float lead = TotalOf(own, attribute) - TotalOf(other, attribute);
    return lead > Negligible ? UpArrow : lead < -Negligible ? DownArrow : "";
}

/// A total has no modifier type, but one below 1 can only have come from percent affixes.
std::string FormatCompareLossTotal(AttributeType attribute, float total) {
    // For an attribute outside the percent range, 0.08 gives "+8.0%" and 35 gives "+35".
    return Bonus(total, IsInPercentRange(attribute) || total < 1);
}

// Lists only what disappears entirely. If the worn piece gives 0.08 and the candidate 0.05, the
// attribute already has a line with a down arrow in the candidate's column; if the candidate gives
// nothing, it has no line there and would go unnoticed without this section.
std::string LostAttributes(const AttributeTotals& candidate, const AttributeTotals& worn) {
    std::string lines;
    for (const auto& [attribute, total] : worn)
        if (total > Negligible && TotalOf(candidate, attribute) <= Negligible)
            lines += fmt::format("<color=#888888>{}: {}</color>{}\n", AttrName(attribute),
                                 FormatCompareLossTotal(attribute, total), DownArrow);
    return lines.empty() ? "" : Heading("更换后将失去") + lines;
}

std::string GemSocketsReadOnly(const EquipmentInstance& piece) {
    std::string text = Heading("宝石孔");
    for (int socket = 0; socket < EquipmentInstance::SocketCount; ++socket)
        text += SocketLine(piece, socket, "空") + '\n';
    return text;
}

} // namespace

std::string_view AttrName(AttributeType attribute) {
    return AttributeText::Label(attribute, OwnWords);
}

std::string_view GetSlotName(EquipmentSlot slot) {
    return IndexOf(slot) < SlotNames.size() ? SlotNames[IndexOf(slot)] : NameOf(slot);
}

std::string_view GetAffixDisplayLabel(const AffixData& affix) {
    // The value beside the label already carries the percent sign, so a name with this ending
    // gives way to the plain attribute name. Otherwise the result may view the affix's own name
    // and should not be kept longer than the affix data.
    if (affix.Type == ModifierType::Percent && affix.AffixName.ends_with(PercentAffixMark))
        return AttrName(affix.Attribute);
    return affix.AffixName;
}

bool AffixValueShowsAsPercent(const AffixData& affix) {
    // Broader than the test for the label: the mark counts anywhere in the name, and also on a
    // flat modifier.
    return IsInPercentRange(affix.Attribute) || affix.Type == ModifierType::Percent ||
           Contains(affix.AffixName, PercentAffixMark);
}

std::string AffixValue(const AffixInstance& affix) {
    // An affix without data has nothing to mark it as a percentage, so it prints as a flat number.
    return Bonus(affix.FinalValue, affix.Data && AffixValueShowsAsPercent(*affix.Data));
}

std::string GemValue(const GemData& gem) {
    return Bonus(gem.Value, IsInPercentRange(gem.Attribute));
}

std::string Title(const EquipmentInstance& piece) {
    const std::string& name = piece.Data.EquipmentName;
    return piece.EnhanceLevel > 0 ? fmt::format("{} +{}", name, piece.EnhanceLevel) : name;
}

std::string Subtitle(const EquipmentInstance& piece) {
    return fmt::format("[{}] {}", ItemData::GetQualityName(piece.Data.Quality), GetSlotName(piece.Data.Slot));
}

std::string RequiredRealm(const EquipmentInstance& piece) {
    return RealmManager::Get().GetEquipmentRequirementLabel(piece.Data.RequiredRealmIndex);
}

// Sockets count from 0 in code and from 1 on screen, so index 0 reads "孔1". An id that the
// database does not know is shown as it is, without a value.
std::string SocketLine(const EquipmentInstance& piece, int socketIndex, std::string_view whenEmpty) {
    const std::string& id = piece.GemSockets.at(socketIndex);
    if (id.empty())
        return fmt::format("  孔{}: {}", socketIndex + 1, whenEmpty);
    const GemData* const gem = GemDatabase::FindById(id);
    return fmt::format("  孔{}: {} {}", socketIndex + 1, gem ? gem->GemName : id, gem ? GemValue(*gem) : "");
}

std::string ComposeBodyRichText(const EquipmentInstance& piece) {
    const auto noArrow = [](AttributeType) { return ""; };
    // Only a heading for the sockets, since the tooltip draws them as buttons of their own.
    return Body(piece, noArrow, Heading("宝石孔 (点击下方镶嵌)"));
}

// A main attribute of 70 and an affix of 5 on the same attribute make one total of 75. Both lines
// therefore get the same arrow in a comparison, as the arrow judges the total and not the single
// line.
AttributeTotals GetAttributeTotals(const EquipmentInstance& piece) {
    AttributeTotals totals;
    for (const EquipmentBaseAttribute& main : piece.Data.BaseAttributes)
        totals[main.Attribute] += piece.GetFinalValue(main);
    for (const AffixInstance& affix : piece.Affixes)
        if (affix.Data)
            totals[affix.Data->Attribute] += affix.FinalValue;
    return totals;
}

std::string FormatSideHeader(const EquipmentInstance& piece, std::string_view role) {
    return fmt::format("{}\n{}\n{}", role, Title(piece), Subtitle(piece));
}

std::string BuildEquipmentCompareColumn(const EquipmentInstance& piece, const EquipmentInstance* other,
                                        bool isCandidateColumn) {
    const AttributeTotals own = GetAttributeTotals(piece);
    // Without another piece, the piece is measured against itself: the differences are 0, so no
    // arrow appears and no loss is listed.
    const AttributeTotals others = other ? GetAttributeTotals(*other) : own;
    const auto arrow = [&](AttributeType attribute) { return CompareArrowSuffix(own, others, attribute); };
    return Body(piece, arrow, (isCandidateColumn ? LostAttributes(own, others) : "") + GemSocketsReadOnly(piece));
}

} // namespace Qavo::EquipmentText

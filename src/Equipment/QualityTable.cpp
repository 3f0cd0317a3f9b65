/*
 * Holds one constant row of traits per equipment quality and hands out references to it. A row is
 * found by the numeric value of the quality, so the rows must stand in the order of the enum. The
 * roll bounds rise from row to row: a draw of 0.75 passes 0.4 and 0.7 and stops at the third row,
 * 0.88.
 */
#include "Equipment/QualityTable.h"

namespace Qavo::QualityTable {
namespace {

// clang-format off
constexpr std::array<QualityTraits, EnumCount<EquipmentQuality>> Rows{{
    {.ShortName = "凡", .Name = "凡品", .RollBound = 0.4f,  .Multiplier = 1,    .MinAffixCount = 2,
     .Tint = {0.7f, 0.7f, 0.7f}},
    {.ShortName = "灵", .Name = "灵品", .RollBound = 0.7f,  .Multiplier = 1.2f, .MinAffixCount = 2,
     .Tint = {0.3f, 0.8f, 0.3f}},
    {.ShortName = "宝", .Name = "宝品", .RollBound = 0.88f, .Multiplier = 1.4f, .MinAffixCount = 3,
     .Tint = {0.3f, 0.5f, 0.9f}},
    {.ShortName = "仙", .Name = "仙品", .RollBound = 0.96f, .Multiplier = 1.6f, .MinAffixCount = 3,
     .Tint = {0.7f, 0.3f, 0.9f}},
    {.ShortName = "神", .Name = "神品", .RollBound = 0.99f, .Multiplier = 1.9f, .MinAffixCount = 4,
     .Tint = {0.9f, 0.75f, 0.2f}},
    {.ShortName = "传说", .Name = "传说", .RollBound = 1,   .Multiplier = 2.2f, .MinAffixCount = 5,
     .Tint = {0.9f, 0.2f, 0.2f}},
}};
// clang-format on

constexpr QualityTraits Unknown;

} // namespace

const QualityTraits& Of(EquipmentQuality quality) {
    return IndexOf(quality) < Rows.size() ? Rows[IndexOf(quality)] : Unknown;
}

} // namespace Qavo::QualityTable

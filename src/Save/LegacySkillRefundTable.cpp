/*
 * Finds what an old skill id refunds, through a map that the first lookup builds from a table with
 * one row for each price.
 */
#include "Save/LegacySkillRefundTable.h"

#include "Engine/Strings.h"

#include <map>

namespace Qavo::LegacySkillRefundTable {
namespace {

struct Row {
    int LingBi = 0;
    // Parted by single spaces. The map's keys are views, so the text must outlive the map, as a
    // literal does.
    std::string_view SkillIds;
};

constexpr Row Rows[] = {
    {100, "p01 p02 p03 p04 p05"},
    {200, "a01 a02 a10"},
    {300, "p06 p07 p08 p09 p12 p13"},
    {600, "a03 a04 a05 a11 a13 a15 a32 a35 a39 a41 a47 a51 a54"},
    {800, "p10 p11 p14 p15 p16 p17 p21 p22 p27 p28"},
    {1600, "a06 a08 a12 a24 a25 a29 a31 a34 a37 a46 a49 a50 a52 a55 a56 a59"},
    {2000, "p18 p19 p20 p23 p24 p25 p30"},
    {4000, "a07 a09 a14 a16 a22 a26 a27 a36 a38 a40 a42 a44 a53 a57 a58 a60 a61 a66 a67 a69 a73 a74 a86 a87"},
    {7000, "p26 p29 p31 p32 p35"},
    {14000, "a18 a23 a28 a30 a33 a43 a62 a63 a68 a70 a71 a88 a97 a98"},
    {24500, "p33 p34 p36 p37"},
    {49000, "a17 a19 a20 a45 a48 a64 a65 a72 a75 a77 a83 a84 a92 a95 a96"},
    {171500, "a76 a80 a81 a89 a90 a91 a99"},
    {600250, "a21 a78 a82 a85 a93 a94"},
    {2100880, "a100"},
    {7353060, "a79"},
};

std::map<std::string_view, int> BuildMap() {
    std::map<std::string_view, int> refunds;
    // An id listed twice would keep the price of its first row, since emplace never replaces an
    // entry.
    for (const Row& row : Rows)
        for (const std::string_view id : Split(row.SkillIds, ' '))
            refunds.emplace(id, row.LingBi);
    return refunds;
}

} // namespace

std::optional<int> TryGetRefundLingBi(std::string_view skillId) {
    static const std::map<std::string_view, int> refunds = BuildMap();
    const auto refund = refunds.find(skillId);
    return refund == refunds.end() ? std::nullopt : std::optional(refund->second);
}

// No row is worth 0, so 0 means that the id is not in the table; "a100" gives 2100880.
int GetRefundLingBiOrZero(std::string_view skillId) {
    return TryGetRefundLingBi(skillId).value_or(0);
}

} // namespace Qavo::LegacySkillRefundTable

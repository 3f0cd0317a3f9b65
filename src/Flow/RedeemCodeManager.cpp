/*
 * Checks a typed gift code against a table built into the game, hands out its gift and remembers
 * the code as used. TryRedeem runs all its checks before it changes anything; the code is then
 * recorded, the gift granted and the game saved, in that order. The list of used codes is copied
 * into the save by GameInitializer and comes back through RestoreFromSave.
 */
#include "Flow/RedeemCodeManager.h"

#include "Core/BuildSettings.h"
#include "Core/EconomyManager.h"
#include "Engine/Format.h"
#include "Engine/Strings.h"
#include "Equipment/EquipmentDatabase.h"
#include "Inventory/InventoryManager.h"
#include "Realm/RealmManager.h"
#include "Save/SaveBridge.h"
#include "Save/SaveManager.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace Qavo {
namespace {

constexpr std::int64_t TenThousand = 10'000;

struct Gift {
    std::string Code;
    RedeemCodeManager::RedeemReward Reward;
    /// The name that the character must have; empty for any.
    std::string OnlyFor;
};

// Throws on malformed XML. An attribute that is left out reads as 0 or as empty text, so a row
// needs to name only the rewards it gives.
std::vector<Gift> ReadGifts(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        throw std::runtime_error("The table of gift codes is not well-formed XML");
    std::vector<Gift> gifts;
    for (const pugi::xml_node row : document.document_element().children("Gift"))
        gifts.push_back({.Code = row.attribute("code").value(),
                         .Reward = {.LingBi = row.attribute("lingBi").as_llong(),
                                    .XianYuan = row.attribute("xianYuan").as_llong(),
                                    .XiuWei = row.attribute("xiuWei").as_float(),
                                    .EquipRealmIndex = row.attribute("equipRealm").as_int(),
                                    .EquipCount = row.attribute("equipCount").as_int()},
                         .OnlyFor = row.attribute("onlyFor").value()});
    return gifts;
}

const Gift* FindGift(std::string_view code) {
    // Read on the first lookup and kept unchanged from then on, which keeps the returned pointers
    // valid. If reading throws, the next lookup tries again.
    static const std::vector<Gift> gifts = ReadGifts(BuildSettings::RedeemTable);
    // The match is exact, including case, and the first row wins if a code appears twice.
    const auto found = std::ranges::find(gifts, code, &Gift::Code);
    return found != gifts.end() ? &*found : nullptr;
}

/// Answers how many of the pieces found room.
int GrantEquipment(int realmIndex, int count) {
    int placed = 0;
    // At most one piece for each equipment slot: a count of 3 gives pieces for slots 0, 1 and 2,
    // and a count above the number of slots is cut to it.
    for (int slot = 0; slot < std::min<int>(count, EquipmentDatabase::Slots.size()); ++slot)
        if (const std::optional<EquipmentData> piece = EquipmentDatabase::CreateEquipment(realmIndex, slot))
            placed += InventoryManager::Get().AddEquipmentItem(*piece);
    return placed;
}

} // namespace

RedeemCodeManager::Redemption RedeemCodeManager::TryRedeem(std::string_view typedCode) {
    if (typedCode.empty())
        return {Outcome::Refusal("请输入兑换码")};
    // Trimmed once here, so the lookup, the restriction check and the record all use the same
    // text.
    const std::string code = Trim(typedCode);
    if (IsRedeemed(code))
        return {Outcome::Refusal("该兑换码已使用过")};
    const std::optional<RedeemReward> reward = GetCodeRewards(code);
    if (!reward)
        return {Outcome::Refusal("兑换码无效")};
    if (Outcome allowed = TryVerifyCodeRestrictions(code); !allowed)
        return {std::move(allowed)};

    // Recorded before the gift is granted, so that any save made while granting already holds the
    // code as used.
    _redeemed.push_back(code);
    std::vector<std::string> lines = GrantRewards(*reward);
    // Written at once instead of waiting for the periodic save. Outside a session nothing is
    // written.
    if (SaveBridge::Get().IsGameSessionActive)
        SaveManager::Get().Save();
    return {Outcome::Success(), std::move(lines)};
}

void RedeemCodeManager::RestoreFromSave(const std::vector<std::string>& codes) {
    // A code that is repeated in the save is kept once.
    _redeemed = WithoutRepeats(codes);
}

std::optional<RedeemCodeManager::RedeemReward> RedeemCodeManager::GetCodeRewards(std::string_view code) {
    const Gift* const gift = FindGift(code);
    return gift ? std::optional(gift->Reward) : std::nullopt;
}

// An unknown code passes here, because TryRedeem has refused it already through GetCodeRewards.
// The character's name is trimmed before the comparison, the name in the table isn't.
Outcome RedeemCodeManager::TryVerifyCodeRestrictions(std::string_view code) {
    const Gift* const gift = FindGift(code);
    if (gift && !gift->OnlyFor.empty() && Trim(SaveManager::Get().PlayerName()) != gift->OnlyFor)
        return Outcome::Refusal(fmt::format("该兑换码仅限角色名为「{}」的玩家使用", gift->OnlyFor));
    return Outcome::Success();
}

std::vector<std::string> RedeemCodeManager::GrantRewards(const RedeemReward& reward) {
    std::vector<std::string> lines;
    if (reward.LingBi > 0) {
        EconomyManager::Get().AddLingBi(reward.LingBi);
        // Shown in units of ten thousand: 250000 reads as 25. The division drops a remainder from
        // the text only; the full amount has been added.
        lines.push_back(fmt::format("灵币 +{}万", reward.LingBi / TenThousand));
    }
    if (reward.XianYuan > 0) {
        EconomyManager::Get().AddXianYuan(reward.XianYuan);
        lines.push_back(fmt::format("仙缘 +{}", reward.XianYuan));
    }
    if (reward.XiuWei > 0) {
        RealmManager::Get().AddCultivation(reward.XiuWei, false);
        lines.push_back("修为 +" + Shortest(reward.XiuWei));
    }
    // Counts the pieces that found room, so the line is left out when none did.
    if (const int placed = GrantEquipment(reward.EquipRealmIndex, reward.EquipCount); placed > 0)
        lines.push_back(fmt::format("炼气装备 ×{}（随机品质）", placed));
    return lines;
}

bool RedeemCodeManager::IsRedeemed(std::string_view code) const {
    return std::ranges::find(_redeemed, code) != _redeemed.end();
}

} // namespace Qavo

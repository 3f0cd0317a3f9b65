#pragma once

#include "Inventory/ItemData.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Qavo {

struct GemData;
struct SkillData;

enum class Currency { LingBi, XianYuan };

/// One offer. The shops keep no stock, so it never runs out.
struct Goods {
    ItemData Item;
    int Price = 0;
    Currency PaidIn = Currency::LingBi;
    /// What the item stands for, when it is a skill book or a gem.
    const SkillData* Skill = nullptr;
    const GemData* Gem = nullptr;

    [[nodiscard]] std::int64_t PriceOf(int count) const { return std::int64_t{Price} * count; }
};

struct [[nodiscard]] Purchase {
    bool WasAffordable = false;
    /// How many went into the storage ring. Only these were paid for.
    int Placed = 0;
    std::string Message;
};

/// What the spirit-coin market (坊市) and the immortal-fate mall (仙缘商城) sell, and the act of buying.
namespace Shop {

[[nodiscard]] std::vector<Goods> MarketItems();
[[nodiscard]] std::vector<Goods> MarketMaterials();
/// The lowest required realm first.
[[nodiscard]] std::vector<Goods> MarketSkillBooks(std::span<const SkillData> skills);
[[nodiscard]] std::vector<Goods> MarketGems();
[[nodiscard]] std::vector<Goods> MallGoods();
[[nodiscard]] int GetGemPrice(const GemData& gem);

[[nodiscard]] const char* CurrencyName(Currency currency);
[[nodiscard]] std::int64_t Balance(Currency currency);
[[nodiscard]] int MaxAffordable(const Goods& goods);

/// The balance must cover the whole count; the ring may then take only part of it.
Purchase Buy(const Goods& goods, int count);

} // namespace Shop
} // namespace Qavo

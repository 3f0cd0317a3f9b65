/*
 * Builds the offers of the market and the mall and carries out a purchase. Goods at fixed prices
 * come from the tables here, while skill books and gems are made from their data and keep a
 * pointer back to it. Buy goes from the balance check to placing the goods in the ring and then to
 * payment, so the charge can follow the number placed.
 */
#include "Economy/Shop.h"

#include "Core/EconomyManager.h"
#include "Engine/Numbers.h"
#include "Equipment/GemDatabase.h"
#include "Inventory/InventoryManager.h"
#include "Inventory/ItemDatabase.h"
#include "Skill/MarketSkillPricing.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo::Shop {
namespace {

using namespace ItemDatabase;

// Points at an item constant, which lets the tables be constant data; GoodsOf copies the item into
// the offer.
struct PriceRow {
    const ItemData* Item;
    int Price;
};

// clang-format off
constexpr PriceRow ItemPrices[]{
    {&KongMingShi,          1'000},
    {&DiGangShi,           50'000},
    {&TianXingShi,        300'000},
    {&XiuWeiDan,            1'000},
    {&LianQiDan,              500},
    {&ZhuJiDan,             2'000},
    {&JinDanDan,            8'000},
    {&YuanYingDan,         30'000},
    {&HuaShenDan,          60'000},
    {&LianXuDan,          100'000},
    {&HeTiDan,            180'000},
    {&DaChengDan,         300'000},
    {&DuJieDanItem,       500'000},
    {&RenXianDan,         800'000},
    {&ShangXianDan,     1'200'000},
    {&XuanXianDan,      1'800'000},
    {&YuXianDan,        2'500'000},
    {&JinXianDan,       3'500'000},
    {&TianXianDanItem,  5'000'000},
    {&ZhenXianDan,      7'000'000},
    {&XianWangDan,     10'000'000},
    {&XianDiDan,       15'000'000},
    {&XianZunDan,      20'000'000},
};

constexpr PriceRow MaterialPrices[]{
    {&CaveMatTier1, 180'000},
    {&CaveMatTier2, 420'000},
    {&CaveMatTier3, 950'000},
    {&CaveMatSecA,  120'000},
    {&CaveMatSecB,  135'000},
    {&CaveMatSecC,  150'000},
    {&ArrayMatA,        400},
    {&ArrayMatB,        470},
    {&ArrayMatC,        540},
};
// clang-format on

constexpr PriceRow MallPrices[]{{&ReforgeStone, 10}, {&RefineStone, 10}};

// Rows name no currency, so one table must hold prices of a single currency, chosen by the caller.
std::vector<Goods> GoodsOf(std::span<const PriceRow> rows, Currency currency) {
    std::vector<Goods> goods;
    for (const PriceRow& row : rows)
        goods.push_back({.Item = *row.Item, .Price = row.Price, .PaidIn = currency});
    return goods;
}

// Does not look at the balance itself; Buy has compared it with the price of the whole count
// before.
void Pay(Currency currency, std::int64_t amount) {
    if (currency == Currency::LingBi)
        EconomyManager::Get().AddLingBi(-amount);
    else
        EconomyManager::Get().AddXianYuan(-amount);
}

} // namespace

std::vector<Goods> MarketItems() {
    return GoodsOf(ItemPrices, Currency::LingBi);
}

std::vector<Goods> MarketMaterials() {
    return GoodsOf(MaterialPrices, Currency::LingBi);
}

// Each offer points into skills, so the storage behind the span must outlive the returned list.
std::vector<Goods> MarketSkillBooks(std::span<const SkillData> skills) {
    std::vector<Goods> books;
    for (const SkillData& skill : skills)
        books.push_back(
            {.Item = CreateSkillBook(skill), .Price = MarketSkillPricing::GetPurchasePrice(skill), .Skill = &skill});
    // Stable, so books that need the same realm keep the order of skills.
    std::ranges::stable_sort(books, {}, [](const Goods& book) { return book.Skill->RequiredRealmIndex; });
    return books;
}

std::vector<Goods> MarketGems() {
    std::vector<Goods> gems;
    for (const GemData& gem : GemDatabase::All())
        gems.push_back({.Item = CreateGemItem(gem), .Price = GetGemPrice(gem), .Gem = &gem});
    return gems;
}

std::vector<Goods> MallGoods() {
    return GoodsOf(MallPrices, Currency::XianYuan);
}

// Each level costs six times the one below: 5'000, 30'000, 180'000, 1'080'000. Any level other
// than 2, 3 or 4 gets the lowest price, so a new level needs its own case.
int GetGemPrice(const GemData& gem) {
    switch (gem.Level) {
    case 2: return 30'000;
    case 3: return 180'000;
    case 4: return 1'080'000;
    default: return 5'000;
    }
}

const char* CurrencyName(Currency currency) {
    return currency == Currency::LingBi ? "灵币" : "仙缘";
}

std::int64_t Balance(Currency currency) {
    const EconomyManager& economy = EconomyManager::Get();
    return currency == Currency::LingBi ? economy.LingBi() : economy.XianYuan();
}

int MaxAffordable(const Goods& goods) {
    // A price of zero or less gives 0 and avoids dividing by zero. A balance of 2'500 at a price
    // of 1'000 gives 2. The quotient has 64 bits and may not fit an int, hence the saturation.
    return goods.Price > 0 ? SaturateToInt(Balance(goods.PaidIn) / goods.Price) : 0;
}

Purchase Buy(const Goods& goods, int count) {
    if (Balance(goods.PaidIn) < goods.PriceOf(count))
        return {.Message = fmt::format("{}不足！", CurrencyName(goods.PaidIn))};
    const int placed = InventoryManager::Get().AddItem(goods.Item, count);
    // WasAffordable stays true here, which lets the caller tell a full ring from a lack of money.
    // Nothing has been paid yet.
    if (placed <= 0)
        return {.WasAffordable = true, .Message = "纳戒已满！"};
    // With 5 asked for at 1'000 each and 3 placed, 3'000 is paid, though the balance had to cover
    // 5'000.
    Pay(goods.PaidIn, goods.PriceOf(placed));
    return {.WasAffordable = true,
            .Placed = placed,
            .Message = goods.Skill ? fmt::format("获得了 {} 秘籍！", goods.Skill->Name)
                                   : fmt::format("购买了 {} x{}", goods.Item.Name, placed)};
}

} // namespace Qavo::Shop

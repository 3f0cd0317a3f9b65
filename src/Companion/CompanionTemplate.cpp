/*
 * Answers what a rarity means for a template: its name, colour, exchange price, duplicate refund
 * and attack multiplier. Each getter reads one field of the row that TraitsOf picks, so a change
 * to a row reaches them all.
 */
#include "Companion/CompanionTemplate.h"

#include "Companion/CompanionPool.h"

namespace Qavo {
namespace {

// One row for each rarity, in the order of CompanionRarity, because the enum value is the index.
// `Gold` is 2 and reads the third row: it costs 500 points and refunds 50, so ten duplicates pay
// for one exchange.
struct RarityTraits {
    const char* Name;
    Color Tint;
    int ExchangeCost;
    int DuplicatePoints;
    float AttackScaling;
};

// clang-format off
constexpr RarityTraits Rarities[] = {
    {.Name = "蓝", .Tint = {0.3f, 0.5f, 0.9f},  .ExchangeCost = 80,   .DuplicatePoints = 8,   .AttackScaling = 0.9f},
    {.Name = "紫", .Tint = {0.7f, 0.3f, 0.9f},  .ExchangeCost = 200,  .DuplicatePoints = 20,  .AttackScaling = 0.95f},
    {.Name = "金", .Tint = {0.9f, 0.75f, 0.2f}, .ExchangeCost = 500,  .DuplicatePoints = 50,  .AttackScaling = 1.05f},
    {.Name = "红", .Tint = {0.9f, 0.2f, 0.2f},  .ExchangeCost = 1500, .DuplicatePoints = 150, .AttackScaling = 1.1f},
    {.Name = "彩", .Tint = {1.0f, 0.4f, 0.7f},  .ExchangeCost = 4000, .DuplicatePoints = 600, .AttackScaling = 1.2f},
};
constexpr RarityTraits UnknownRarity
    {.Name = "?",  .Tint = White,               .ExchangeCost = 999,  .DuplicatePoints = 1,   .AttackScaling = 1};
// clang-format on

const RarityTraits& TraitsOf(CompanionRarity rarity) {
    // A negative value becomes a huge unsigned index, so one comparison catches both ends.
    const auto index = static_cast<std::size_t>(rarity);
    return index < std::size(Rarities) ? Rarities[index] : UnknownRarity;
}

} // namespace

std::string CompanionTemplate::GetRarityName() const {
    return TraitsOf(Rarity).Name;
}

Color CompanionTemplate::GetRarityColor() const {
    return TraitsOf(Rarity).Tint;
}

int CompanionTemplate::GetExchangeCost() const {
    return TraitsOf(Rarity).ExchangeCost;
}

int CompanionTemplate::GetDuplicatePoints() const {
    return TraitsOf(Rarity).DuplicatePoints;
}

float CompanionPool::GetAttackScalingMultiplier(CompanionRarity rarity) {
    return TraitsOf(rarity).AttackScaling;
}

} // namespace Qavo

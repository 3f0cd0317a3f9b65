/*
 * Sells draws for immortal fate and turns the drawn templates into owned companions or recruit
 * points. A draw pays first, then rolls a rarity, then picks evenly among the templates of that
 * rarity. Nothing is owned until ProcessDrawResult is called, and recruit points gained there are
 * what Exchange spends.
 */
#include "Companion/RecruitSystem.h"

#include "Companion/CompanionManager.h"
#include "Companion/CompanionPool.h"
#include "Core/EconomyManager.h"
#include "Engine/Numbers.h"
#include "Engine/Random.h"

#include <algorithm>

namespace Qavo {
namespace {

/// By rarity. What they leave of 1 goes to `Blue` as well.
constexpr std::array RarityWeights{0.504f, 0.30f, 0.12f, 0.025f, 0.001f};
constexpr std::size_t TenDrawCount = 10;

CompanionRarity RollRarity() {
    return RecruitSystem::RarityOfRoll(Random::Value());
}

const CompanionTemplate* RollOne() {
    return RecruitSystem::PickOfRarity(CompanionPool::All(), RollRarity());
}

// Copies the template's values into a new companion, and hands it to the manager. Callers check
// ownership first.
void Recruit(const CompanionTemplate& origin) {
    auto companion = std::make_shared<CompanionData>();
    companion->Name = origin.Name;
    companion->SetAptitude(origin.Aptitude);
    companion->InnateActiveSkillId = origin.DefaultActiveSkillId;
    companion->InnatePassiveSkillId = origin.DefaultPassiveSkillId;
    CompanionManager::Get().AddCompanion(std::move(companion));
}

} // namespace

const CompanionTemplate* RecruitSystem::Draw() {
    return EconomyManager::Get().SpendXianYuan(SingleDrawCost) ? RollOne() : nullptr;
}

// The ten rolls are independent and may repeat a template. Processed in turn, the first copy of an
// unowned companion joins and the second pays points.
std::vector<const CompanionTemplate*> RecruitSystem::DrawTen() {
    if (!EconomyManager::Get().SpendXianYuan(TenDrawCost))
        return {};
    std::vector<const CompanionTemplate*> drawn(TenDrawCount);
    std::ranges::generate(drawn, RollOne);
    return drawn;
}

DrawResult RecruitSystem::ProcessDrawResult(const CompanionTemplate& drawn) {
    if (!CompanionManager::Get().Owns(drawn.Name)) {
        Recruit(drawn);
        return {.IsNew = true, .Points = 0};
    }
    const int points = drawn.GetDuplicatePoints();
    _recruitPoints = SaturatingAdd(_recruitPoints, points);
    return {.IsNew = false, .Points = points};
}

bool RecruitSystem::Exchange(const CompanionTemplate& wanted) {
    const int cost = wanted.GetExchangeCost();
    // Both checks come before the payment, so a refusal costs nothing and the points cannot drop
    // below 0 here.
    if (CompanionManager::Get().Owns(wanted.Name) || _recruitPoints < cost)
        return false;
    _recruitPoints -= cost;
    Recruit(wanted);
    return true;
}

const CompanionTemplate* RecruitSystem::PickOfRarity(std::span<const CompanionTemplate> pool, CompanionRarity rarity) {
    // The two searches bracket the rarity's rows as a half-open range. The pool must hold at least
    // one template, as the fallback takes its front.
    const auto first = std::ranges::lower_bound(pool, rarity, {}, &CompanionTemplate::Rarity);
    const auto end = std::ranges::upper_bound(pool, rarity, {}, &CompanionTemplate::Rarity);
    if (first == end)
        return &pool.front();
    return &first[Random::Range(0, static_cast<int>(end - first))];
}

// Adds up the weights until they reach the roll. For 0.85 the sums are 0.504, 0.804 and 0.924,
// which gives `Gold`. The weights total 0.95, so a roll of 0.97 passes them all and falls to
// `Blue`.
CompanionRarity RecruitSystem::RarityOfRoll(float roll) {
    float sum = 0;
    for (std::size_t rarity = 0; rarity < RarityWeights.size(); ++rarity) {
        sum += RarityWeights[rarity];
        if (roll <= sum)
            return static_cast<CompanionRarity>(rarity);
    }
    return CompanionRarity::Blue;
}

} // namespace Qavo

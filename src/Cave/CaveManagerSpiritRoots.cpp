/*
 * Holds the tier of each spirit root, raises it for spirit energy and turns the tiers into a
 * cultivation speed factor. The tiers live in a list searched by element, where an absent element
 * counts as having the default tier. An upgrade makes its checks first, then takes the energy,
 * stores the next tier and announces the result. Loading rebuilds the list from the save, from
 * legacy ranks if need be, and fills in the default elements.
 */
#include "Cave/CaveManager.h"
#include "Core/EventCenter.h"
#include "Save/SaveData.h"
#include "SpiritRoot/SpiritRootSystem.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo {
namespace {

constexpr float CultivationSpeedPerStep = 0.002f;

} // namespace

bool CaveManager::Refuse(const std::string& tip) {
    EventCenter::Publish(Events::FloatTip, tip);
    return false;
}

SpiritRootTierSlot CaveManager::GetTierSlot(FiveElement element) const {
    const auto found = std::ranges::find(_spiritRootTier, element, &RootTier::Element);
    return found != _spiritRootTier.end() ? found->Tier : SpiritRootTierSlot{};
}

void CaveManager::SetTierSlot(FiveElement element, SpiritRootTierSlot tier) {
    // Replacing in place keeps the position of a known element, and so the order that is saved.
    if (const auto found = std::ranges::find(_spiritRootTier, element, &RootTier::Element);
        found != _spiritRootTier.end())
        found->Tier = tier;
    else
        _spiritRootTier.push_back({element, tier});
}

void CaveManager::InitSpiritRootTiersIfEmpty() {
    // Writing back what GetTierSlot finds leaves known elements as they are and adds absent ones
    // at the default tier.
    for (const FiveElement element : SpiritRootSystem::DefaultWasteSpiritRootsOrdered)
        SetTierSlot(element, GetTierSlot(element));
}

bool CaveManager::TryUpgradeSpiritRootRank(FiveElement element) {
    if (element == FiveElement::None)
        return false;
    if (!SpiritRootSystem::Get().HasElement(element))
        return Refuse("未拥有该系灵根，灵根升阶失败！");
    const SpiritRootTierSlot tier = GetTierSlot(element);
    if (SpiritRootTier::IsMaxTier(tier))
        return Refuse("该系灵根已达仙品十阶！");
    const std::optional<std::int64_t> cost = TryComputeSpiritRootUpgradeLingQiCost(element);
    if (!cost)
        return Refuse("该系灵根已满！");
    if (_currentLingQi < *cost)
        return Refuse("灵气不足，灵根升阶失败！");

    // Nothing is refused from here on: a cost exists only if there is a next tier, so value()
    // below finds one.
    _currentLingQi -= *cost;
    SetTierSlot(element, SpiritRootTier::TryGetNext(tier).value());
    EventCenter::Publish(Events::CaveSuccessTip, "灵根升阶成功！" + GetSpiritRootDisplayLine(element));
    EventCenter::Publish(Events::CaveStateChanged);
    return true;
}

std::optional<std::int64_t> CaveManager::TryComputeSpiritRootUpgradeLingQiCost(FiveElement element) const {
    const std::optional<SpiritRootTierSlot> next = SpiritRootTier::TryGetNext(GetTierSlot(element));
    if (!next)
        return std::nullopt;
    return SpiritRootTier::GetLingQiCostForTargetState(*next);
}

std::int64_t CaveManager::GetSpiritRootNextUpgradeLingQiCost(FiveElement element) const {
    return TryComputeSpiritRootUpgradeLingQiCost(element).value_or(0);
}

std::string CaveManager::GetSpiritRootDisplayLine(FiveElement element) const {
    return SpiritRootTier::GetDisplayLine(element, GetTierSlot(element));
}

std::string CaveManager::GetSpiritRootButtonNameLine(FiveElement element) const {
    return GetSpiritRootDisplayLine(element);
}

std::string CaveManager::GetSpiritRootButtonCostLine(FiveElement element) const {
    const std::optional<std::int64_t> cost = TryComputeSpiritRootUpgradeLingQiCost(element);
    return cost ? fmt::format("消耗 {} 灵气", *cost) : "已满";
}

float CaveManager::GetSpiritRootSmallRealmFlatBonus() const {
    float stepsAboveFirst = 0;
    // The first step of a root earns nothing. Roots at steps 5 and 3 add (4 + 2) × 0.002 = 0.012.
    for (const FiveElement element : SpiritRootSystem::Get().GetPlayerRoots())
        stepsAboveFirst += static_cast<float>(std::max(SpiritRootTier::GetLinearStep(GetTierSlot(element)) - 1, 0));
    return stepsAboveFirst * CultivationSpeedPerStep;
}

float CaveManager::GetPlayerCultivationSpeedMultiplier() const {
    return SpiritRootSystem::FiveElementRootsCultivationMultiplier + GetSpiritRootSmallRealmFlatBonus();
}

void CaveManager::RestoreSpiritRootTiers(const SaveData& data) {
    const auto restore = [this](const std::string& name, SpiritRootTierSlot tier) {
        // A name that does not parse becomes None and is skipped, so it cannot add an entry.
        if (const FiveElement element = ParseEnum<FiveElement>(name).value_or(FiveElement::None);
            element != FiveElement::None)
            SetTierSlot(element, tier);
    };

    _spiritRootTier.clear();
    for (const SaveSpiritRootTier& saved : data.SpiritRootTiers)
        restore(saved.Element, SpiritRootTier::NormalizeTier({saved.QualityIndex, saved.Grade}));
    // The legacy ranks count only if no tier entry could be restored, so they never overwrite
    // newer tiers.
    if (_spiritRootTier.empty())
        for (const SaveStringInt& rank : data.SpiritRootRanks)
            restore(rank.Key, SpiritRootTier::MigrateLegacyRank(rank.Value));
    InitSpiritRootTiersIfEmpty();
}

void CaveManager::CopySpiritRootTiers(SaveData& data) const {
    // Clearing first keeps entries already in the data from being doubled; the ranks stay empty
    // because the tiers carry the state.
    data.SpiritRootRanks.clear();
    data.SpiritRootTiers.clear();
    for (const auto& [element, tier] : _spiritRootTier)
        data.SpiritRootTiers.push_back({std::string(NameOf(element)), tier.QualityIndex, tier.Grade});
}

} // namespace Qavo

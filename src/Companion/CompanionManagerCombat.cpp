/*
 * Builds a companion's battle unit from two sources: its template gives the kind and multiplier of
 * the normal attack, its own data the stats. A name without a template still yields a unit, with
 * physical attacks and multiplier 1.
 */
#include "Combat/CombatStatSync.h"
#include "Combat/CombatUnit.h"
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPool.h"

#include <algorithm>

namespace Qavo {

std::shared_ptr<CombatUnit> CompanionManager::CreateCombatUnit(const CompanionData& companion) const {
    const CompanionTemplate* const origin = CompanionPool::TryGetTemplateByName(companion.Name);
    const bool isMagical = CompanionPool::GetOffenseFocus(origin) == CompanionOffenseFocus::Magical;
    auto unit = std::make_shared<CombatUnit>(CombatUnit{
        .Name = companion.Name,
        .IsPlayerSide = true,
        .NormalAttackMultiplier = origin ? CompanionPool::GetAttackScalingMultiplier(origin->Rarity) : 1,
        .NormalAttackDamageType = isMagical ? DamageType::Magical : DamageType::Physical,
    });
    // The clamp turns the -1 of a companion outside the formation into 0.
    CombatStatSync::ApplyStatsToCombatUnit(*unit,
                                           CompanionCombatStats(companion, std::max(GetCharIndex(companion), 0)));
    return unit;
}

} // namespace Qavo

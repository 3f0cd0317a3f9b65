/*
 * Builds an owned piece from its definition and works out its enhanced values.
 */
#include "Equipment/EquipmentInstance.h"

#include "Engine/Random.h"
#include "Equipment/AffixSystem.h"

namespace Qavo {
namespace {

constexpr float GainPerEnhanceLevel = 0.05f;

/// In groups of 8, 4, 4, 4 and 12 digits.
std::string NewUniqueId() {
    std::string id = Random::UniqueId();
    // Each position counts the dashes already put in: the second is 8 + 1 + 4 = 13.
    for (const std::size_t position : {8, 13, 18, 23})
        id.insert(position, 1, '-');
    return id;
}

} // namespace

// The affixes are rolled from Data, which is ready by then because it is declared before Affixes.
EquipmentInstance::EquipmentInstance(EquipmentData data)
    : UniqueId(NewUniqueId()), Data(std::move(data)),
      Affixes(
          AffixSystem::GenerateAffixes(AffixPool::GetPoolForSlot(Data.Slot), Data.Quality, Data.RequiredRealmIndex)) {}

float EquipmentInstance::GetFinalValue(const EquipmentBaseAttribute& attribute) const {
    // At level 3 a base of 100 becomes 1.15 * 100 = 115.
    return (static_cast<float>(EnhanceLevel) * GainPerEnhanceLevel + 1) * attribute.BaseValue;
}

} // namespace Qavo

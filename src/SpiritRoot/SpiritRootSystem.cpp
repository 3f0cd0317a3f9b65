/*
 * Tells whether the player has a root of an element and how an attack's element fares against a
 * defender's. The damage bonus depends on the stored roots, while the overcoming rules read no
 * state.
 */
#include "SpiritRoot/SpiritRootSystem.h"

#include <algorithm>

namespace Qavo {
namespace {

constexpr float OwnElementDamageBonus = 0.15f;
constexpr float OvercomingMultiplier = 1.3f;
constexpr float OvercomeMultiplier = 0.8f;

} // namespace

bool SpiritRootSystem::HasElement(FiveElement element) const {
    return std::ranges::find(_playerRoots, element) != _playerRoots.end();
}

float SpiritRootSystem::GetElementDamageBonus(FiveElement element) const {
    // The bonus is the same however often the element occurs among the roots.
    return HasElement(element) ? OwnElementDamageBonus : 0;
}

std::vector<FiveElement> SpiritRootSystem::GenerateSpiritRoots() {
    return {DefaultWasteSpiritRootsOrdered.begin(), DefaultWasteSpiritRootsOrdered.end()};
}

// The five cases form a cycle in which each element overcomes one other; None as the attack
// overcomes nothing.
bool SpiritRootSystem::IsOvercoming(FiveElement attack, FiveElement defense) {
    using enum FiveElement;
    // clang-format off
    switch (attack) {
    case Metal: return defense == Wood;
    case Wood:  return defense == Earth;
    case Earth: return defense == Water;
    case Water: return defense == Fire;
    case Fire:  return defense == Metal;
    default:    return false;
    }
    // clang-format on
}

// Metal against Wood gives 1.3, Wood against Metal 0.8, and Metal against Water 1. No pair
// overcomes both ways, so the order of the tests does not matter.
float SpiritRootSystem::CalculateElementMultiplier(FiveElement attack, FiveElement defense) {
    if (IsOvercoming(attack, defense))
        return OvercomingMultiplier;
    return IsOvercoming(defense, attack) ? OvercomeMultiplier : 1;
}

} // namespace Qavo

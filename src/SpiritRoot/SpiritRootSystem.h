/*
 * Keeps the player's spirit roots in one list and offers the element rules as static functions
 * beside it. The list starts empty, so until a setter runs no element counts as owned and the
 * damage bonus is 0. Both setters replace the whole list.
 */
#pragma once

#include "Core/Enums.h"
#include "Core/Singleton.h"

#include <array>
#include <vector>

namespace Qavo {

/// The elements in which the player has spirit roots (灵根), and how the elements overcome each other.
class SpiritRootSystem final : public Singleton<SpiritRootSystem> {
public:
    static constexpr std::array DefaultWasteSpiritRootsOrdered{
        FiveElement::Metal, FiveElement::Wood, FiveElement::Water, FiveElement::Fire, FiveElement::Earth};
    static constexpr float FiveElementRootsCultivationMultiplier = 0.75f;

    /// Repeats are kept.
    void SetPlayerRoots(std::vector<FiveElement> roots) { _playerRoots = std::move(roots); }
    void SetDefaultWasteSpiritRoots() { SetPlayerRoots(GenerateSpiritRoots()); }
    // Setting the roots replaces the vector's contents, so iterators taken from this reference
    // must not be kept across a setter.
    [[nodiscard]] const std::vector<FiveElement>& GetPlayerRoots() const { return _playerRoots; }
    [[nodiscard]] bool HasElement(FiveElement element) const;
    [[nodiscard]] float GetElementDamageBonus(FiveElement element) const;
    // Nothing is drawn at random: each call returns the five default roots in their listed order.
    [[nodiscard]] static std::vector<FiveElement> GenerateSpiritRoots();

    [[nodiscard]] static bool IsOvercoming(FiveElement attack, FiveElement defense);
    [[nodiscard]] static float CalculateElementMultiplier(FiveElement attack, FiveElement defense);

private:
    std::vector<FiveElement> _playerRoots;
};

} // namespace Qavo

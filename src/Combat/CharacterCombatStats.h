#pragma once

#include "Core/AttributeType.h"

namespace Qavo {

class AttributeSystem;
class CompanionData;

/// A character's attributes as it takes them into a fight, with the party's passives. Made for one use.
class ICharacterCombatStats {
public:
    virtual ~ICharacterCombatStats() = default;
    [[nodiscard]] virtual float GetValue(AttributeType type) const = 0;
};

class PlayerCombatStats final : public ICharacterCombatStats {
public:
    explicit PlayerCombatStats(AttributeSystem& sys) : _sys(sys) {}
    [[nodiscard]] float GetValue(AttributeType type) const override;

private:
    AttributeSystem& _sys;
};

class CompanionCombatStats final : public ICharacterCombatStats {
public:
    /// `charIndex` is 0 for a companion outside the formation, which gets no passives.
    CompanionCombatStats(const CompanionData& companion, int charIndex)
        : _companion(companion), _charIndex(charIndex) {}
    [[nodiscard]] float GetValue(AttributeType type) const override;

private:
    const CompanionData& _companion;
    int _charIndex;
};

} // namespace Qavo

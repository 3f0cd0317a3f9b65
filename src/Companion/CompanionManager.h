#pragma once

#include "Companion/CompanionData.h"
#include "Core/Singleton.h"

#include <string_view>

namespace Qavo {

struct CombatUnit;

using CompanionList = std::vector<std::shared_ptr<CompanionData>>;

/// The owned companions, and the formation of those who fight beside the player. A character index counts the party:
/// 0 is the player and k the k-th companion of the formation.
class CompanionManager final : public Singleton<CompanionManager> {
public:
    static constexpr int MaxFormationSize = 5;

    /// In the order in which they joined.
    [[nodiscard]] const CompanionList& AllCompanions() const { return _companions; }
    [[nodiscard]] const CompanionList& FormationCompanions() const { return _formationCache; }
    [[nodiscard]] bool Owns(std::string_view name) const;
    /// -1 outside the formation.
    [[nodiscard]] int GetCharIndex(const CompanionData& companion) const;
    /// Null for the player and for an empty place.
    [[nodiscard]] std::shared_ptr<CompanionData> GetByCharIndex(int charIndex) const;

    void AddCompanion(std::shared_ptr<CompanionData> companion);
    /// As many calls of AddCompanion, but the formation follows and the change is announced once.
    void AddCompanions(CompanionList companions);
    void ClearAllCompanions();

    /// Follows the companions' `IsInFormation`: members keep their order, and newcomers join at the end.
    void RefreshFormationCache();
    /// Refuses with a tip when the formation is full, or when the ring has no room for a leaver's pieces.
    [[nodiscard]] bool ToggleFormation(CompanionData& companion);
    /// The newcomer takes the leaver's place, realm, points and pieces, and the leaver starts afresh. Refuses unless
    /// the leaver is in the formation and the newcomer is owned and outside it.
    [[nodiscard]] bool ReplaceCompanion(CompanionData& leaver, CompanionData& newcomer);

    // Companions climb the player's ladder, with the player's cultivation, and never past the player.
    [[nodiscard]] float GetRequiredCultivation(const CompanionData& companion) const;
    [[nodiscard]] float GetSuccessRate(const CompanionData& companion) const;
    [[nodiscard]] float GetFailureLossRate(const CompanionData& companion) const;
    /// Announces the outcome itself; only short cultivation is refused silently.
    bool TryBreakthrough(CompanionData& companion);

    /// With its stats and its normal attack. The battle adds its skills.
    [[nodiscard]] std::shared_ptr<CombatUnit> CreateCombatUnit(const CompanionData& companion) const;

private:
    CompanionList _companions;
    CompanionList _formationCache;
};

} // namespace Qavo

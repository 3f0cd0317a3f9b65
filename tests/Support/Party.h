#pragma once

#include "Core/Enums.h"
#include "Realm/RealmPosition.h"

#include <optional>
#include <string>
#include <vector>

namespace Qavo {

struct PartyPlan {
    /// Of the player and every companion, with the bonuses and points of all the breakthroughs up to it. The points
    /// are spent evenly on attack, health, defence and speed.
    RealmPosition Realm;
    /// Template names, in formation order.
    std::vector<std::string> Companions;
    /// The ids of the player's active and passive skills, in slot order. The realm must allow them.
    std::vector<std::string> Skills;
    /// Everyone wears the realm's whole set in this quality, with rolled affixes.
    std::optional<EquipmentQuality> Gear;
};

/// Replaces the player's growth, skills and gear and the roster. Throws for a name or a skill that does not fit.
void BuildParty(const PartyPlan& plan);

/// Five companions of middle rarity, treasure gear, and the skills that the market offers in that realm.
[[nodiscard]] PartyPlan TypicalParty(RealmPosition realm);

} // namespace Qavo

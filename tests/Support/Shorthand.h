#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Short ways to what many tests read or arrange in the running game.

namespace Qavo {

class AssetOverlay;
class CombatManager;
struct SaveData;
struct SkillData;

using Texts = std::vector<std::string>;

[[nodiscard]] CombatManager& Combat();
[[nodiscard]] const SkillData& Skill(std::string_view id);
[[nodiscard]] std::int64_t Coins();
/// The physical one.
[[nodiscard]] float PlayerAttack();

/// Puts the player there without the bonuses of the breakthroughs on the way.
void ReachRealm(int major);
/// The fight notices after its next action.
void StrikeDownEnemies();
/// Leaves the game with no realms, for a test to write its own.
void DeleteRealmRecords(AssetOverlay& assets);

/// The text of a save that holds nothing but the name and needs no migration.
[[nodiscard]] std::string BareSave(std::string playerName);
/// Without the times, which move while the game runs.
[[nodiscard]] SaveData WithoutTimes(SaveData data);

} // namespace Qavo

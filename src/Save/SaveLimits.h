#pragma once

#include "Companion/CompanionManager.h"
#include "Equipment/AffixSystem.h"
#include "Inventory/InventoryManager.h"
#include "Realm/RealmManager.h"

#include <cstddef>

/// The most that a save or a transfer code holds, which is what the game itself can make. A reader leaves out the
/// entries past a bound, so that a forged record costs no more than a real one to load, restore and save again.
namespace Qavo::SaveLimits {

/// The save of the largest game that play can reach: 1,000 pieces of eight affixes in the ring, 64 companions with
/// the player's history of all 190 breakthroughs of the ladder, five of them and the player in full gear, and every
/// other field filled. The game that tests/Support/LateGame.cpp builds, saved as the game saves it, measured 2,031,381
/// bytes, and 2,127,138 with the eight longest affix names and the longest gem id on every piece of the ring; this
/// leaves room for the longest names, every gift code and the spelling of other rolls.
inline constexpr std::size_t LargestRealSaveBytes = 2'200'000;
/// A larger file is set aside unread.
inline constexpr std::size_t MaxSaveFileBytes = 16 * LargestRealSaveBytes;

/// The companion pool has 64 templates, and recruiting never gives one twice.
inline constexpr std::size_t MaxCompanions = 64;
inline constexpr std::size_t MaxRingSlots = InventoryManager::MaxSlots;
/// One breakthrough for each step of the ladder.
inline constexpr std::size_t MaxBreakthroughs = RealmManager::MaxMajorRealms * RealmManager::LevelsPerRealm;
/// The skill tables have 158 rows.
inline constexpr std::size_t MaxLearnedSkills = 512;
/// The gift table of a build has a handful of codes.
inline constexpr std::size_t MaxRedeemedCodes = 64;
inline constexpr std::size_t MaxWornPieces = EnumCount<EquipmentSlot>;
inline constexpr std::size_t MaxAffixes = AffixSystem::MaxAffixCount;
/// A piece has at most three.
inline constexpr std::size_t MaxMainAttributes = 8;
/// The player and each place of the formation.
inline constexpr std::size_t MaxSkillRecords = CompanionManager::MaxFormationSize + 1;
inline constexpr std::size_t MaxSkillsPerRecord = 4;
/// Room for every id of an item or a skill, gift code and element name that the game has. Names have their own bound
/// (MaxNameLength), and so have the ids of pieces (EquipmentDatabase::MaxIdBytes).
inline constexpr std::size_t MaxTextBytes = 24;
/// Every attribute, and every element, once.
inline constexpr std::size_t MaxPointEntries = EnumCount<AttributeType>;
inline constexpr std::size_t MaxElementEntries = EnumCount<FiveElement>;

} // namespace Qavo::SaveLimits

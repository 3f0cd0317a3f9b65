#pragma once

#include "Companion/CompanionManager.h"
#include "Equipment/AffixSystem.h"
#include "Inventory/InventoryManager.h"
#include "Realm/RealmManager.h"

#include <cstddef>

/// The most that a save or a transfer code holds, each bound above what a game can write, whether it began in this
/// version or in an older one whose save the migration reads. The reader takes a text whole or refuses it; the
/// migration sees every entry; then the rules that shrink a list (repeats, unknown names, a later entry for the same
/// place) run before the list's bound, so that a bound never takes what the rules would keep. A forged record thus
/// costs no more than a real one to restore and save again.
namespace Qavo::SaveLimits {

/// No rule bounds the roster: the restore keeps a companion whose name no template has, as older versions made them,
/// and recruiting asks only whether a name is owned, so such a companion and all 64 templates may stand side by side.
/// The bound rests on cost. Each companion with the whole history of the ladder adds some 8 kB and 600 values to the
/// save that the restored game writes, and there is room here for three more pools beside the templates.
inline constexpr std::size_t MaxCompanions = 256;

/// The save of the largest game that can be reached: 1,000 pieces of eight affixes in the ring, a full roster with
/// the player's history of all 190 breakthroughs of the ladder, five of them and the player in full gear, and every
/// other field filled. The game that BuildLargestGame of tests/Support/LateGame.cpp builds, saved as the game saves
/// it, measured 3,562,492 bytes and 359,318 values and keys of members (212,202 values, 147,116 keys), and the eight
/// longest affix names and the longest gem id on every piece of the ring add some 96,000 bytes. This leaves room for
/// the longest names and ids, every gift code and the spelling of other rolls: the largest game that a forged code can
/// give, with every text at its bound, saves at 3,705,509 bytes.
inline constexpr std::size_t LargestRealSaveBytes = 3'800'000;
inline constexpr std::size_t LargestRealSaveValues = 360'000;
/// The entries that the reader makes of that save measured 1,600,932 bytes. A list of empty records costs a few bytes
/// of text and one value for each entry, and the entry up to a hundred times that, so entries have a bound of their
/// own.
inline constexpr std::size_t LargestRealRecordBytes = 1'700'000;
/// A larger file is set aside unread, and so is a text of more values and keys, or of entries that would take more
/// memory. A key is held as a value is, and an open record holds its members twice until it closes, so the values and
/// keys have ten times the room of the largest game: sixteen would let a file of bare members take some 300 MB.
inline constexpr std::size_t MaxSaveFileBytes = 16 * LargestRealSaveBytes;
inline constexpr std::size_t MaxValues = 10 * LargestRealSaveValues;
inline constexpr std::size_t MaxRecordBytes = 16 * LargestRealRecordBytes;

/// The restore drops the saved slots past the ring's size, after the migration has paid for them.
inline constexpr std::size_t MaxRingSlots = InventoryManager::MaxSlots;
/// One breakthrough for each step of the ladder. The restore keeps the history as it comes.
inline constexpr std::size_t MaxBreakthroughs = RealmManager::MaxMajorRealms * RealmManager::LevelsPerRealm;
/// The restore keeps every used gift code, once, and a code that falls out of the list could be redeemed again. The
/// gift table of a build is a setting of its own and has a handful of codes; this is room for forty times as many
/// as this build's table has, and every one of them at its longest adds 64 kB to the largest save.
inline constexpr std::size_t MaxRedeemedCodes = 256;
inline constexpr std::size_t MaxAffixes = AffixSystem::MaxAffixCount;
/// The records of the player's skill slots that place a skill. A game writes one, beside one for each place of the
/// formation, which the restore does not read; it places the skills of every record of the player's in turn, so
/// several of them are folded into one before this bound.
inline constexpr std::size_t MaxSkillRecords = CompanionManager::MaxFormationSize + 1;
/// A new character has the five elements, and the restore keeps the elements of a save as they come, repeats and
/// all; no rule bounds the repeats of an older save. The bound counts the known elements, after the others are left
/// out, and each costs a few bytes.
inline constexpr std::size_t MaxSpiritRootElements = 64;

/// The companion templates have names of up to five characters, and a companion that an older version made keeps its
/// name; this is room for many times that.
inline constexpr std::size_t MaxCompanionNameLength = 32;
/// Room for every id of an item or a skill and element name that the game has. Names have their own bounds
/// (MaxNameLength, MaxCompanionNameLength), and so have the ids of pieces (EquipmentDatabase::MaxIdBytes).
inline constexpr std::size_t MaxTableIdBytes = 24;
/// The gift table is a setting of the build, and a used code is kept as it stands in the table. This one's codes are
/// short; the bound leaves room for a build's longer ones.
inline constexpr std::size_t MaxGiftCodeBytes = 256;
/// The id and the nickname of an account come from the login service, which bounds neither. Its ids and nicknames
/// have some tens of characters; this is many times that, and a few kilobytes are what a longer one costs.
inline constexpr std::size_t MaxAccountTextBytes = 4096;

} // namespace Qavo::SaveLimits

#pragma once

#include "Save/SaveData.h"

#include <cstddef>
#include <string_view>
#include <vector>

/// What the save reader and the transfer-code import do alike to a record that comes in, after the migration and
/// before anything restores it: it is brought into the range of what a game can make.
namespace Qavo::SaveIntake {

/// What the intake changed.
struct Report {
    /// The keys of the lists that still held more than a game makes once their rules had run, each once; the entries
    /// past the bound are left out.
    std::vector<std::string_view> CutLists;
    /// Texts longer than the game writes them there, cut to that length.
    std::size_t CutTexts = 0;
    /// Texts of a length that the game writes, which lost control characters or had stray bytes mended.
    std::size_t CleanedTexts = 0;
};

/// No negative balance, point or count and no enhance level past a piece's; then each list as the restore reads it
/// (each learned skill once, the items, elements, skills, attributes and affixes that the game knows, the last entry
/// for each place) and up to its bound; then every text that the game keeps no longer than it writes it, at a character
/// boundary, without the control characters that none of them has, and the id of a piece still naming that piece.
[[nodiscard]] Report TakeIn(SaveData& data);

} // namespace Qavo::SaveIntake

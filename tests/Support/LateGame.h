#pragma once

namespace Qavo {

/// Gives the running game the largest state that play can reach: a full ring of 1,000 pieces with eight affixes each,
/// all 64 companions with the player's whole history, a party in full gear, every core skill, and something in every
/// other saved field.
void BuildLateGame();
/// The late game, and as many companions besides as the roster may hold, each with the whole history: an older save
/// brings those whose names no template has.
void BuildLargestGame();

} // namespace Qavo

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Qavo {

/// Saves and transfer codes made by hand to cost the game as much as possible. Each either loads, bounded to what a
/// real game holds, or is refused with its message.
struct HostileInput {
    enum class Form { SaveFile, TransferCode };

    std::string_view Name;
    Form Kind;
    /// The bytes of the save file, or the code.
    std::string (*Make)();
    /// What the player is told: the line of the create-character panel for a save, the reason for a code. Empty for
    /// one that is taken.
    std::string_view Refusal;
    /// For a code that is taken, one of the lines about dropped entries. For a save that is taken, a part of the one
    /// warning that it gives; none when empty.
    std::string_view Dropped;
    /// For one that is taken: the companions that it holds, which stay through a save, a restart, an export and an
    /// import. None when the roster is not what the input is about.
    std::optional<std::size_t> Roster;
    /// For one that is taken: the spirit coins of the game that it starts, the migration's payment among them.
    std::optional<std::int64_t> LingBi;
    /// For one that is taken: the count in the ring's first slot, which stays through a save and a restart.
    std::optional<int> FirstStack;
};

[[nodiscard]] std::span<const HostileInput> HostileInputs();

} // namespace Qavo

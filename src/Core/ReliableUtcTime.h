#pragma once

#include <cstdint>
#include <future>
#include <optional>

/// A clock that the player cannot set. The game is played offline and has none, so there is never an answer.
namespace Qavo::ReliableUtcTime {

[[nodiscard]] std::optional<std::int64_t> TryGetUnixSeconds();
[[nodiscard]] std::future<std::optional<std::int64_t>> TryGetUnixSecondsAsync();

} // namespace Qavo::ReliableUtcTime

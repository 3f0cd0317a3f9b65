#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The run's one generator. Each call below is one draw, and the order of draws is part of the rules, so make one draw
/// per statement.
namespace Qavo::Random {

/// In [0, 1], both ends included.
[[nodiscard]] float Value();
/// In [min, max], both ends included.
[[nodiscard]] float Range(float min, float max);
/// In [min, maxExclusive); `min` when that is empty.
[[nodiscard]] int Range(int min, int maxExclusive);

using State = std::array<std::uint64_t, 2>;
void Seed(std::int64_t seed);
[[nodiscard]] State GetState();
void SetState(const State& state);

/// 32 lower-case hexadecimal digits. Takes no draw from the generator above.
[[nodiscard]] std::string UniqueId();
void SeedUniqueIds(std::uint64_t seed);

} // namespace Qavo::Random

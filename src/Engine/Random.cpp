/*
 * Two separate generators live for the run: one feeds the game's draws, the other the ids, so
 * making an id never shifts the sequence of draws. Value and both Range functions go through Draw,
 * and the state functions touch only the shared generator.
 */
#include "Engine/Random.h"

#include "Engine/RunLocal.h"

#include <fmt/core.h>
#include <pcg_random.hpp>

#include <algorithm>
#include <bit>

namespace Qavo::Random {
namespace {

struct Generators {
    pcg32 Shared;
    pcg64 Ids;
};

std::uint32_t Draw() {
    return RunLocal<Generators>().Shared();
}

} // namespace

float Value() {
    constexpr float Largest24Bit = 0xFFFFFF;
    // The top 24 bits fit a float exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(Draw() >> 8) / Largest24Bit;
}

float Range(float min, float max) {
    // Rounding could carry the sum just past an end, hence the clamp; its ordered bounds also
    // allow min above max.
    return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

int Range(int min, int maxExclusive) {
    // Widened first, because the distance between two ints may not fit an int. An empty range has
    // width 0 and still takes its draw.
    const std::uint64_t width = std::max<std::int64_t>(std::int64_t{maxExclusive} - min, 0);
    // Scales the draw instead of using a remainder: with width 10, a draw of 2^31 gives 5. The
    // product fits 64 bits, as both factors are below 2^32.
    return static_cast<int>(min + static_cast<std::int64_t>(Draw() * width >> 32));
}

void Seed(std::int64_t seed) {
    RunLocal<Generators>().Shared.seed(static_cast<std::uint64_t>(seed));
}

State GetState() {
    return std::bit_cast<State>(RunLocal<Generators>().Shared);
}

void SetState(const State& state) {
    RunLocal<Generators>().Shared = std::bit_cast<pcg32>(state);
}

std::string UniqueId() {
    pcg64& ids = RunLocal<Generators>().Ids;
    // Separate statements fix the order of the two draws; as function arguments their order would
    // be unspecified.
    const std::uint64_t high = ids();
    const std::uint64_t low = ids();
    return fmt::format("{:016x}{:016x}", high, low);
}

void SeedUniqueIds(std::uint64_t seed) {
    RunLocal<Generators>().Ids.seed(seed);
}

} // namespace Qavo::Random

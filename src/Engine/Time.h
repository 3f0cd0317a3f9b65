#pragma once

#include <cstdint>

/// The time of the current frame, in seconds since the application started. Game time follows the time scale and moves
/// at most MaxDelta in a frame; real time also counts the background and the device's sleep.
namespace Qavo::Time {

inline constexpr double MaxDelta = 1.0 / 3;

[[nodiscard]] double Now();
[[nodiscard]] float Delta();
[[nodiscard]] double RealNow();
[[nodiscard]] float RealDelta();
[[nodiscard]] std::uint64_t FrameCount();

[[nodiscard]] float Scale();
void SetScale(float scale);

/// Starts the next frame at the clock's present time. Only the application calls it.
void Advance();

} // namespace Qavo::Time

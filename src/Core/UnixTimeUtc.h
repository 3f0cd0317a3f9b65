#pragma once

#include <cstdint>

namespace Qavo::UnixTimeUtc {

/// The device's clock, by which offline gains and the cached sign-in are measured.
[[nodiscard]] std::int64_t NowSeconds();

} // namespace Qavo::UnixTimeUtc

#pragma once

#include <compare>

namespace Qavo {

/// A place on the ladder: the mortal realm (0, 0), then ten levels in each major realm up to (19, 9).
struct RealmPosition {
    int Major = 0;
    int Minor = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): it flags the compiler's own comparison with 0.
    auto operator<=>(const RealmPosition&) const = default;
};

} // namespace Qavo

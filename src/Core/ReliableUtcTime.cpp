/*
 * Reports no time in either form; the future is already fulfilled when returned, so waiting on it
 * never blocks.
 */
#include "Core/ReliableUtcTime.h"

namespace Qavo::ReliableUtcTime {

std::optional<std::int64_t> TryGetUnixSeconds() {
    return std::nullopt;
}

std::future<std::optional<std::int64_t>> TryGetUnixSecondsAsync() {
    std::promise<std::optional<std::int64_t>> answer;
    answer.set_value(TryGetUnixSeconds());
    return answer.get_future();
}

} // namespace Qavo::ReliableUtcTime

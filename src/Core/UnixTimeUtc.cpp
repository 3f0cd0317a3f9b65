/*
 * Cuts the Unix time the application supplies down to whole seconds.
 */
#include "Core/UnixTimeUtc.h"

#include "Engine/Application.h"
#include "Engine/Numbers.h"

namespace Qavo::UnixTimeUtc {

std::int64_t NowSeconds() {
    return TruncateToInt64(App().Outside().Time.UnixSeconds());
}

} // namespace Qavo::UnixTimeUtc

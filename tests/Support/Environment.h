#pragma once

#include "Engine/Strings.h"

#include <cstdlib>

namespace Qavo {

/// Lets whoever runs a test give it another seed or length. Throws when the variable holds no number.
inline int NumberFromEnvironment(const char* variable, int fallback) {
    const char* const text = std::getenv(variable);
    return text ? ParseInt(text).value() : fallback;
}

} // namespace Qavo

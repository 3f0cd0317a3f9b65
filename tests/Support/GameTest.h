#pragma once

#include "Support/GameDriver.h"
#include "Support/WorldTest.h"

namespace Qavo {

using GameTest = TestIn<GameDriver>;

} // namespace Qavo

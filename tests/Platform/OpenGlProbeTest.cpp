#include "Platform/OpenGlProbe.h"

#include "Engine/WorkerThread.h"

#include <gtest/gtest.h>

namespace Qavo {
namespace {

// A worker made before the window leaves the probe unstarted: the game's own context then tells the renderer.
TEST(OpenGlProbeTest, ForksOnlyWhileTheProcessHasOneThread) {
    {
        OpenGlProbe probe;
        probe.Start();
        EXPECT_TRUE(probe.IsStarted());
    }
    const WorkerThread worker;
    OpenGlProbe probe;
    probe.Start();
    EXPECT_FALSE(probe.IsStarted());
    EXPECT_EQ(probe.IsEmulated(), std::nullopt);
}

} // namespace
} // namespace Qavo

#include "Cave/CaveManager.h"
#include "Save/SaveBridge.h"
#include "SpiritRoot/SpiritRootSystem.h"
#include "Support/TestWorld.h"

#include <benchmark/benchmark.h>

namespace Qavo {
namespace {

/// A whole frame of a world in which only the cave is at work.
void IdleCaveFrame(benchmark::State& state) {
    TestWorld world;
    SpiritRootSystem::Get().SetDefaultWasteSpiritRoots();
    CaveManager::Get().ApplyNewGameDefaults();
    SaveBridge::Get().CurrentStageIndex = 9000;
    for ([[maybe_unused]] auto pass : state)
        world.RunFrame();
}
BENCHMARK(IdleCaveFrame);

} // namespace
} // namespace Qavo

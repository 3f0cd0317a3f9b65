/*
 * Measures saving and restoring a late game. Both benchmarks first build that game with
 * SaveTheLargestGame, then time only the frame that does the work, with the rest of each pass kept
 * out by PauseTiming.
 */
#include "Engine/Scene.h"
#include "Flow/GameInitializer.h"
#include "Save/SaveManager.h"
#include "Support/LateGame.h"
#include "Support/TestWorld.h"

#include <benchmark/benchmark.h>

namespace Qavo {
namespace {

GameInitializer& AddGameFlow() {
    return Scene::Current().CreateObject("GameInitializer").Add<GameInitializer>();
}

void SaveTheLargestGame(TestWorld& world) {
    GameInitializer& flow = AddGameFlow();
    world.RunFrame();
    flow.StartNewGame("太上");
    BuildLateGame();
    // RestoreLargestGame asks for no save of its own, so the file it reads has to be written by
    // the end of this wait.
    world.Wait(2);
}

/// The frame that collects, serialises and encrypts. The write itself is background work.
void SaveLargestGameOnMainThread(benchmark::State& state) {
    TestWorld world;
    SaveTheLargestGame(world);
    for ([[maybe_unused]] auto pass : state) {
        SaveManager::Get().SaveAsync();
        App().RunFrame();
        state.PauseTiming();
        // The background write is finished off the clock, so the next pass does not start while it
        // is still under way.
        world.Tasks.WaitUntilIdle();
        App().RunFrame();
        state.ResumeTiming();
    }
    state.counters["FileBytes"] = static_cast<double>(world.Files.Read("save.dat").size());
}
BENCHMARK(SaveLargestGameOnMainThread)->Unit(benchmark::kMillisecond);

/// The whole start-up frame: reading, decrypting, parsing and filling every manager.
void RestoreLargestGame(benchmark::State& state) {
    TestWorld world;
    SaveTheLargestGame(world);
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        world.Start();
        // The initializer is only added here; its work falls into the timed frame below.
        AddGameFlow();
        state.ResumeTiming();
        App().RunFrame();
    }
}
BENCHMARK(RestoreLargestGame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Qavo

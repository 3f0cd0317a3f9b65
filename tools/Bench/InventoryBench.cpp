#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Engine/Ui/DrawList.h"
#include "Inventory/InventoryManager.h"
#include "Save/SaveJson.h"
#include "Support/GameDriver.h"
#include "Support/LateGame.h"
#include "Support/Shorthand.h"
#include "UI/InventoryUI.h"

#include <benchmark/benchmark.h>

namespace Qavo {
namespace {

/// The late game with that many pieces in the ring and its panel open. Time is stopped, so that no fight is measured.
InventoryUI& OpenRing(GameDriver& game, std::int64_t pieces) {
    game.Files.Write("save.dat", BareSave("太上"));
    game.Launch();
    Time::SetScale(0);
    BuildLateGame();
    for (auto index = static_cast<int>(pieces); index < InventoryManager::MaxSlots; ++index)
        InventoryManager::Get().RemoveItem(index, 1);
    game.Tap("InventoryBtn");
    game.Wait(2);
    return *Scene::Current().FindComponent<InventoryUI>();
}

/// A frame in which the whole screen is drawn anew, up to the list of commands from which the graphics card works.
void RunAndPaintFrame(GameDriver& game) {
    game.RunFrame();
    DrawList list;
    benchmark::DoNotOptimize(list.Update(ReferenceSize));
}

void RingOpens(benchmark::State& state) {
    GameDriver game;
    InventoryUI& ring = OpenRing(game, state.range(0));
    for ([[maybe_unused]] auto pass : state) {
        ring.Hide();
        ring.Show();
        RunAndPaintFrame(game);
    }
}
BENCHMARK(RingOpens)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void RingCellTapped(benchmark::State& state) {
    GameDriver game;
    OpenRing(game, state.range(0));
    for ([[maybe_unused]] auto pass : state) {
        game.Tap("InventoryItemCell_5");
        RunAndPaintFrame(game);
    }
}
BENCHMARK(RingCellTapped)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void RingFrame(benchmark::State& state) {
    GameDriver game;
    OpenRing(game, state.range(0));
    for ([[maybe_unused]] auto pass : state)
        RunAndPaintFrame(game);
}
BENCHMARK(RingFrame)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Qavo

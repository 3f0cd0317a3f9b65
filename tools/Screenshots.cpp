// qavo-screenshots: draws the pictures of the README into a folder.

#include "Core/EconomyManager.h"
#include "Engine/Scene.h"
#include "Equipment/EquipmentDatabase.h"
#include "Flow/GameInitializer.h"
#include "Inventory/InventoryManager.h"
#include "Realm/RealmManager.h"
#include "Support/GameDriver.h"
#include "Support/Party.h"

#include <fmt/core.h>

namespace {

using namespace Qavo;

constexpr RealmPosition Realm{5, 6};
constexpr int StageIndex = 1'887;

void StartMidGame(GameDriver& game) {
    game.Launch();
    GameInitializer& flow = *Scene::Current().FindComponent<GameInitializer>();
    flow.StartNewGame("青云道人");
    BuildParty(TypicalParty(Realm));
    EconomyManager::Get().AddLingBi(3'652'000);
    EconomyManager::Get().AddXianYuan(1'180);
    RealmManager::Get().AddCultivation(RealmManager::Get().GetRequiredCultivation() * 0.7f, false);
    for (int i = 0; i < 30; ++i) {
        const EquipmentSlot slot = EnumValues<EquipmentSlot>[i % EnumCount<EquipmentSlot>];
        if (!GameInitializer::AddEquipmentToInventory(
                EquipmentDatabase::CreateRandomEquipment(Realm.Major, slot).value()))
            throw std::runtime_error("the ring is full");
    }
    flow.JumpToStageForDebug(StageIndex);
    game.Relaunch();
}

/// Later in a fight, labels and lunging cards hide much of the field.
void AwaitFirstBlow(GameDriver& game) {
    while (game.Shows("回合 "))
        game.RunFrame();
    while (!game.Shows("回合 1/"))
        game.RunFrame();
    game.Wait(0.22);
}

void TakeShots(const std::string& folder) {
    GameDriver game;
    StartMidGame(game);
    const std::pair<const char*, std::vector<const char*>> shots[] = {
        {"character", {}},
        {"ring", {"InventoryBtn", "InventoryItemCell_5"}},
        {"cave", {"CaveBtn"}},
    };
    for (const auto& [name, taps] : shots) {
        for (const char* const path : taps)
            game.Tap(path);
        AwaitFirstBlow(game);
        game.Shot(fmt::format("{}/{}.png", folder, name));
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 2)
            throw std::runtime_error("usage: qavo-screenshots FOLDER");
        TakeShots(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "qavo-screenshots: {}\n", error.what());
        return 1;
    }
}

// qavo-screenshots: draws the pictures of the README into a folder; given window sizes, the main screens at each.

#include "Core/EconomyManager.h"
#include "Engine/Numbers.h"
#include "Engine/Scene.h"
#include "Engine/Strings.h"
#include "Equipment/EquipmentDatabase.h"
#include "Flow/GameInitializer.h"
#include "Inventory/InventoryManager.h"
#include "Realm/RealmManager.h"
#include "Support/GameDriver.h"
#include "Support/Party.h"
#include "Support/Shorthand.h"

#include <fmt/core.h>

#include <span>

namespace {

using namespace Qavo;

// Plays a scripted game through GameDriver and saves PNG pictures of its screens. Both picture
// sets begin with StartMidGame, which builds the same advanced state, and then hand TakeShots a
// table of taps. The shots of one table share a running game, so each starts from the screen the
// one before it left. A failure anywhere surfaces as an exception that main turns into a message
// and exit code 1.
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
    // The remainder cycles through the slots, so the items are spread evenly over them instead of
    // filling one.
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
    // A round label may already be showing from a fight under way. Waiting for it to vanish first
    // makes the next loop catch the start of a new fight.
    while (game.Shows("回合 "))
        game.RunFrame();
    // The slash matters: without it, round 10 would match as well as round 1.
    while (!game.Shows("回合 1/"))
        game.RunFrame();
    game.Wait(0.22);
}

// Name becomes the end of the file name; Taps are pressed in order, and an empty list pictures the
// screen as it stands.
struct Shot {
    const char* Name;
    std::vector<const char*> Taps;
};

void TakeShots(GameDriver& game, const std::string& prefix, std::span<const Shot> shots) {
    for (const auto& [name, taps] : shots) {
        // Taps are not undone afterwards, so reordering a table changes what later shots show.
        for (const char* const path : taps)
            game.Tap(path);
        AwaitFirstBlow(game);
        game.Shot(fmt::format("{}{}.png", prefix, name));
    }
}

void TakeReadmeShots(const std::string& folder) {
    GameDriver game;
    StartMidGame(game);
    const Shot shots[] = {
        {"character", {}},
        {"ring", {"InventoryBtn", "InventoryItemCell_5"}},
        {"cave", {"CaveBtn"}},
    };
    TakeShots(game, folder + '/', shots);
}

/// The screens whose layout depends most on the window's shape.
void TakeShapeShots(const std::string& folder, std::string_view size) {
    const std::vector<std::string_view> sides = Split(size, 'x');
    // Anything but two parts gives 0, as does a part that fails to parse, so "720" and "720xabc"
    // both end in the error below.
    const std::int64_t width = sides.size() == 2 ? ParseInt64(sides[0]).value_or(0) : 0;
    const std::int64_t height = sides.size() == 2 ? ParseInt64(sides[1]).value_or(0) : 0;
    if (width < 1 || height < 1)
        throw std::runtime_error(fmt::format("\"{}\" is no size such as 720x1600", size));
    GameDriver game;
    game.SetWindowSize(SaturateToInt(width), SaturateToInt(height));
    StartMidGame(game);
    const Shot shots[] = {
        {"character", {}},
        {"ring", {"InventoryBtn", "InventoryItemCell_5"}},
        {"market", {"MarketBtn"}},
        {"cave", {"CaveBtn"}},
        {"settings", {"SettingsBtn"}},
    };
    const std::string prefix = fmt::format("{}/{}-", folder, size);
    TakeShots(game, prefix, shots);
    // Closes the panel left by the last shot in the table, settings.
    game.Tap("Panel/Close");
    game.Tap("ChallengeBtn");
    // Strikes again on every pass until the popup appears.
    while (!game.Find("VictoryPopup")) {
        StrikeDownEnemies();
        game.RunFrame(0.1);
    }
    game.Wait(0.5);
    game.Shot(prefix + "victory.png");
    // 5 * 3600 is 18,000, five hours in seconds.
    game.Relaunch(5 * 3600);
    game.Wait(1);
    game.Shot(prefix + "offline.png");
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 2)
            throw std::runtime_error("usage: qavo-screenshots FOLDER [WIDTHxHEIGHT...]");
        if (argc == 2)
            TakeReadmeShots(argv[1]);
        // Each size gets its own game; a malformed one ends the run, leaving earlier sizes'
        // pictures in place.
        for (int i = 2; i < argc; ++i)
            TakeShapeShots(argv[1], argv[i]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "qavo-screenshots: {}\n", error.what());
        return 1;
    }
}

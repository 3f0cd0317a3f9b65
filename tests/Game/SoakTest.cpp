#include "Combat/CombatManager.h"
#include "Engine/Scene.h"
#include "Flow/GameInitializer.h"
#include "Platform/OffscreenDisplay.h"
#include "Support/Environment.h"
#include "Support/GameTest.h"
#include "Support/Party.h"
#include "Support/RandomPlayer.h"
#include "Support/ScreenRoutes.h"

#include <iostream>
#include <malloc.h>

namespace Qavo {
namespace {

/// Room for what play adds for good: companions, items and the pictures of new glyphs.
constexpr std::size_t AllowedGrowth = 1 << 20;
constexpr int ActionsPerVisit = 150;
constexpr int SecondsBetweenVisits = 120;

struct Census {
    std::size_t Objects;
    std::size_t Routines;
    std::size_t Subscriptions;
    /// Nothing under AddressSanitizer, which has a heap of its own.
    std::size_t HeapBytes;

    friend std::ostream& operator<<(std::ostream& out, const Census& census) {
        return out << census.Objects << " objects, " << census.Routines << " routines, " << census.Subscriptions
                   << " subscriptions, " << census.HeapBytes << " bytes";
    }
};

/// One run, in which a player comes by every two minutes, taps about and leaves some screen open.
/// QAVO_SOAK_MINUTES=1440 makes it a whole day.
class SoakTest : public GameTest {
protected:
    void Play(RandomPlayer& player, int minutes) {
        for (int second = 0; second < minutes * 60; second += SecondsBetweenVisits) {
            for (int action = 0; action < ActionsPerVisit; ++action)
                player.Act();
            Display().Draw();
            Wait(SecondsBetweenVisits);
            std::ignore = Log.TakeWarnings();
        }
    }

    /// Always at the same kind of moment: on the main screen, with every tip gone, as the first stage begins.
    Census TakeCensus() {
        ReturnToMainScreen(*this);
        CombatManager::Get().SetAutoChallenge(false);
        auto& flow = *Scene::Current().FindComponent<GameInitializer>();
        flow.JumpToStageForDebug(0);
        CombatManager::Get().ForceStopCombatAndIntermission();
        Wait(10);
        const auto heap = mallinfo2();
        return {.Objects = Scene::Current().ObjectCount(),
                .Routines = Scene::Current().Routines().Count(),
                .Subscriptions = EventCenter::Get().SubscriptionCount(),
                .HeapBytes = heap.uordblks + heap.hblkhd};
    }
};

TEST_F(SoakTest, LongPlayLeavesNothingBehind) {
    SetWindowSize(135, 240);
    LaunchNewCharacter();
    // A full formation from the start, because every fighter has a card.
    BuildParty(TypicalParty({.Major = 3, .Minor = 1}));
    FurnishForRoutes();
    for (const ScreenRoute& route : ScreenRoutes()) {
        Follow(*this, route);
        ReturnToMainScreen(*this);
    }
    RandomPlayer player(*this, NumberFromEnvironment("QAVO_SEED", 1));
    // An import would end the run.
    player.Avoid("ConfirmBtn");

    const int minutes = NumberFromEnvironment("QAVO_SOAK_MINUTES", 6);
    const int firstMinutes = std::max(minutes / 24, 2);
    Play(player, firstMinutes);
    const Census early = TakeCensus();
    Play(player, minutes - firstMinutes);
    const Census late = TakeCensus();

    std::cout << "After " << firstMinutes << " minutes: " << early << "\nAfter " << minutes << ": " << late << '\n';
    EXPECT_EQ(late.Objects, early.Objects);
    EXPECT_EQ(late.Routines, early.Routines);
    EXPECT_EQ(late.Subscriptions, early.Subscriptions);
    EXPECT_LE(late.HeapBytes, early.HeapBytes + AllowedGrowth);
}

} // namespace
} // namespace Qavo

/*
 * Lets a seeded random player loose on the real screens and checks after each action that balances
 * are possible, nothing leaves the screen and no error was logged. Checks report by throwing, and
 * the loop turns the first exception into a failure that names the seed, the action's number and
 * the latest actions, so that the play can be repeated. Now and then the game restarts, sometimes
 * after time away, and its serialized progress must come back unchanged if no time has passed.
 */
#include "Attribute/AttributeSystem.h"
#include "Cave/CaveManager.h"
#include "Companion/CompanionManager.h"
#include "Companion/RecruitSystem.h"
#include "Core/EconomyManager.h"
#include "Engine/Scene.h"
#include "Flow/GameInitializer.h"
#include "Flow/MainScene.h"
#include "Inventory/InventoryManager.h"
#include "Platform/OffscreenDisplay.h"
#include "Realm/RealmManager.h"
#include "Save/SaveJson.h"
#include "Save/SaveManager.h"
#include "Support/Environment.h"
#include "Support/GameTest.h"
#include "Support/LateGame.h"
#include "Support/RandomPlayer.h"
#include "Support/ScreenFaults.h"
#include "Support/ScreenRoutes.h"
#include "Support/Shorthand.h"
#include "Support/TemplateWatch.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Qavo {
namespace {

constexpr std::size_t RememberedActions = 25;
// Three of the seven are 0, so the strict comparison in Restart comes up often. The negative one
// sets the clock back.
constexpr double SecondsAway[]{0, 0, 0, 45, 7200, 1'000'000, -5000};

void Require(bool holds, const char* what) {
    if (!holds)
        throw std::runtime_error(what);
}

void CheckBalances() {
    Require(EconomyManager::Get().LingBi() >= 0, "negative coins");
    Require(EconomyManager::Get().XianYuan() >= 0, "negative fate");
    const float cultivation = RealmManager::Get().CurrentCultivation();
    // NaN already fails the comparison with 0, and infinity is caught by isfinite.
    Require(cultivation >= 0 && std::isfinite(cultivation), "impossible cultivation");
    Require(CaveManager::Get().CurrentLingQi() >= 0, "negative spirit energy");
    Require(RecruitSystem::Get().RecruitPoints() >= 0, "negative recruit points");
    Require(AttributeSystem::Get().AvailablePoints() >= 0, "negative attribute points");
    for (const auto& companion : CompanionManager::Get().AllCompanions())
        Require(companion->AvailablePoints >= 0, "negative attribute points of a companion");
    for (const ItemSlot& slot : InventoryManager::Get().Slots())
        Require(slot.Count >= 0 && slot.Count <= ItemData::StackLimit, "an impossible stack");
}

/// The running game, without what changes merely because it is loaded later.
std::string Progress() {
    return SaveJson::Write(WithoutTimes(SaveManager::Get().BuildCurrentSaveData()));
}

/// The window of QAVO_SHAKE_SIZE, such as 600x1400, or a small one of the reference shape.
std::pair<int, int> WindowSizeFromEnvironment() {
    const char* const text = std::getenv("QAVO_SHAKE_SIZE");
    if (!text)
        return {135, 240};
    const std::vector<std::string_view> sides = Split(text, 'x');
    if (sides.size() != 2)
        throw std::invalid_argument("QAVO_SHAKE_SIZE is not WIDTHxHEIGHT");
    // A side that is not a number makes value() throw, so a mistyped size stops the test instead
    // of giving an odd window.
    return {ParseInt(sides[0]).value(), ParseInt(sides[1]).value()};
}

/// Random play through the real screens. QAVO_SEED, QAVO_SHAKE_ACTIONS and QAVO_SHAKE_SIZE give it another seed, length
/// and window; QAVO_SHAKE_RESIZES=1 turns the window as it plays in every case.
class ShakeTest : public GameTest {
protected:
    void SetUp() override {
        Seed = NumberFromEnvironment("QAVO_SEED", 1);
        // Created once and kept through restarts, so its random sequence runs on. It must exist
        // before AllowResizes, which reaches into the optional.
        _player.emplace(static_cast<GameDriver&>(*this), Seed);
        const auto [width, height] = WindowSizeFromEnvironment();
        SetWindowSize(width, height);
        if (NumberFromEnvironment("QAVO_SHAKE_RESIZES", 0) != 0)
            AllowResizes();
        Begin();
    }

    void Shake(int briefLength) {
        const int actions = NumberFromEnvironment("QAVO_SHAKE_ACTIONS", briefLength);
        std::deque<std::string> latest;
        for (int done = 0; done < actions; ++done) {
            try {
                // An action is remembered only once it returns. If it throws, the list ends with
                // the action before it; if a check fails, the last entry is the action that led
                // there.
                latest.push_back(Act());
                CheckBalances();
                CheckTheScreenHoldsEverything();
                for (const std::string& error : Log.TakeErrors())
                    throw std::runtime_error("logged " + error);
            } catch (const std::exception& fault) {
                FAIL() << "Seed " << Seed << ", action " << done << ": " << fault.what() << "\nafter\n"
                       << Join(std::vector(latest.begin(), latest.end()), "\n");
            }
            if (latest.size() > RememberedActions)
                latest.pop_front();
        }
        RecordProperty("TemplatesNeverShown", testing::PrintToString(_templates.NeverShown()));
        // Catches a play that was stuck on a few screens and passed because it met nothing to
        // check.
        EXPECT_GE(_templates.ShownCount(), 15u) << "The play did not get far";
        // The final state must survive a restart too. This is outside the try block, so a failure
        // here reaches GoogleTest without the list of actions.
        Restart(0);
    }

    /// The player also turns the window as it plays.
    void AllowResizes() { _player->AllowResizes(); }

    void Restart(double secondsAway) {
        // These three are read before Quit, while the old game still runs.
        const bool hasGame = GameInitializer::IsGameSessionActive();
        const bool isImporting = SaveManager::Get().WritesSuspended();
        const std::string before = Progress();
        Quit();
        Clock.UnixAtStart += secondsAway;
        Begin();
        Require(GameInitializer::IsGameSessionActive() == hasGame, "the save did not load");
        // Progress is compared only where it must be equal: a session was running, its writes were
        // not suspended and no time was spent away.
        if (const std::string after = Progress(); hasGame && !isImporting && secondsAway == 0 && after != before) {
            const auto same = std::ranges::mismatch(before, after).in1 - before.begin();
            // Starts up to 100 bytes before the first difference, so the message shows what leads
            // to it. A difference at 250 prints from 150, one at 40 from 0.
            const std::size_t from = std::max<std::ptrdiff_t>(same - 100, 0);
            throw std::runtime_error("a restart turned " + before.substr(from, 200) + " into " +
                                     after.substr(from, 200));
        }
    }

private:
    void Begin() {
        Start();
        // Set before the scene loads, so templates used to build it are counted. The frame of
        // length zero then runs without moving time on.
        _templates.WatchThisRun();
        LoadMainScene();
        RunFrame(0);
    }

    /// Also just after a resize, and while messages pile up. What lies under a popup is rightly out of reach, so only
    /// what leaves the screen counts here.
    void CheckTheScreenHoldsEverything() {
        std::vector<std::string> faults = FindScreenFaults(Scene::Current().Top());
        std::erase_if(faults, [](const std::string& fault) { return !Contains(fault, " leaves the screen"); });
        if (const Vec2 size = Scene::Current().ScreenSize(); !faults.empty())
            throw std::runtime_error(fmt::format("at {:.0f}x{:.0f}: {}", size.X, size.Y, Join(faults, "; ")));
    }

    std::string Act() {
        const std::size_t roll = _player->Below(1000);
        // Rolls 0 and 1 restart, 2 to 11 return to the main screen if a session is running, and
        // 999 draws the display before playing on. A quit requested by an earlier action leads to
        // a restart whatever the roll.
        if (roll < 2 || App().IsQuitRequested()) {
            const double seconds = _player->OneOf(SecondsAway);
            Restart(seconds);
            return "restart after " + std::to_string(seconds);
        }
        if (roll < 12 && GameInitializer::IsGameSessionActive()) {
            ReturnToMainScreen(*this);
            return "return to the main screen";
        }
        if (roll == 999)
            Display().Draw();
        return _player->Act();
    }

    TemplateWatch _templates;
    std::optional<RandomPlayer> _player;
};

TEST_F(ShakeTest, FromANewGame) {
    Shake(600);
}

TEST_F(ShakeTest, WhileTheWindowChangesShape) {
    AllowResizes();
    Shake(400);
}

TEST_F(ShakeTest, FromALateGameWithAFullRing) {
    Quit();
    Start();
    LaunchNewCharacter();
    BuildLateGame();
    // One second away is enough to skip the comparison of progress, but the late game must still
    // load from its save. Begin also puts its screens under the template watch.
    Restart(1);
    Shake(200);
}

} // namespace
} // namespace Qavo

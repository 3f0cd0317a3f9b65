/*
 * Runs a new game through simulated time, with an automatic player looking in every ten seconds,
 * until a realm is gained, the last boss falls or the time is up. The constructor starts the world
 * and the game; each PlayToNextRealm call then repeats WaitAndVisit on that same world, so clock,
 * visits and progress carry over from call to call.
 */
#include "Support/Playthrough.h"

#include "Enemy/StageCalculator.h"
#include "Engine/Scene.h"
#include "Flow/GameInitializer.h"
#include "Realm/RealmManager.h"
#include "Save/SaveBridge.h"

#include <stdexcept>

namespace Qavo {
namespace {

constexpr double SecondsPerHour = 3600;
constexpr double SecondsBetweenVisits = 10;
constexpr int VisitsPerRoundOfChores = 6;
/// As on a very slow disk. The game merges the saves asked for meanwhile, which would otherwise take most of the run.
constexpr int VisitsPerDiskWrite = 180;

} // namespace

Playthrough::Playthrough(std::int64_t seed) {
    _world.Seed = seed;
    _world.HoldsTasks = true;
    _world.Start();
    auto& flow = Scene::Current().CreateObject("GameInitializer").Add<GameInitializer>();
    _world.RunFrame();
    flow.StartNewGame("试炼者");
}

bool Playthrough::PlayToNextRealm(double hourLimit) {
    const RealmManager& hero = RealmManager::Get();
    for (const int major = hero.CurrentMajorIndex(); hero.CurrentMajorIndex() == major && !IsLastBossBeaten();) {
        // Hours() counts from the start of the game and not of this call, so the limit is a total.
        if (Hours() >= hourLimit)
            return false;
        WaitAndVisit();
    }
    return true;
}

void Playthrough::WaitAndVisit() {
    _world.Wait(SecondsBetweenVisits);
    // A breakthrough brings points, so it comes before spending them.
    AutoPlayer::BreakThrough();
    AutoPlayer::SpendPoints();
    _bossHunt.Review();
    // True on the very first visit, then once a minute: 6 visits of 10 seconds.
    if (_visits % VisitsPerRoundOfChores == 0) {
        AutoPlayer::Recruit();
        AutoPlayer::SortGear();
        AutoPlayer::LearnSkills();
        AutoPlayer::TendCave();
    }
    if (++_visits % VisitsPerDiskWrite == 0)
        _world.Tasks.WaitUntilIdle();
    if (const std::vector<std::string> errors = _world.Log.TakeErrors(); !errors.empty())
        throw std::runtime_error("The game logged an error: " + errors.front());
}

double Playthrough::Hours() const {
    return _world.Clock.Elapsed / SecondsPerHour;
}

int Playthrough::StagesCleared() {
    return SaveBridge::Get().CurrentStageIndex;
}

bool Playthrough::IsLastBossBeaten() {
    return StagesCleared() >= StageCalculator::TotalStages;
}

} // namespace Qavo

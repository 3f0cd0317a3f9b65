// qavo-playthrough: plays a new character to the last boss on the virtual clock; see docs/pacing.md.

#include "Support/Playthrough.h"

#include "Cave/CaveManager.h"
#include "Companion/CompanionManager.h"
#include "Engine/Strings.h"
#include "Realm/RealmManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

namespace {

using namespace Qavo;

// Compared with the game's own hours, not with the time the run takes.
constexpr double HourLimit = 3000;

// No arguments mean seed 1. Anything but "--seed" with a whole number throws the usage text.
std::int64_t ParseSeed(int argc, char** argv) {
    if (argc == 1)
        return 1;
    if (argc == 3 && std::string_view(argv[1]) == "--seed")
        if (const std::optional<std::int64_t> seed = ParseInt64(argv[2]))
            return *seed;
    throw std::runtime_error("usage: qavo-playthrough [--seed N]");
}

std::string LowestCompanionRealm() {
    const CompanionList& formation = CompanionManager::Get().FormationCompanions();
    // The empty formation is handled first because min needs at least one element. Companions are
    // compared by realm, and only the name of the lowest is returned.
    return formation.empty() ? "-" : std::ranges::min(formation, {}, &CompanionData::GetCurrentRealm)->GetRealmName();
}

void PrintRow(double hours, double hoursBefore) {
    const CaveManager& cave = CaveManager::Get();
    fmt::print("{:<10}{:>9.3f}{:>9.3f}{:>8}{:>6}{:>7}  {}\n", RealmManager::Get().GetCurrentRealmName(), hours,
               hours - hoursBefore, Playthrough::StagesCleared(), cave.CaveLevel(), cave.SpiritGatheringArrayLevel(),
               LowestCompanionRealm());
    // Flushed row by row, so that progress shows during a long run even through a pipe.
    std::fflush(stdout);
}

bool Play(std::int64_t seed) {
    Playthrough game(seed);
    fmt::print("realm         hours     took  stages  cave  array  companions\n");
    // Stops at the victory or when the time is up. The stretch cut short by the limit still gets
    // its row.
    for (bool isInTime = true; isInTime && !Playthrough::IsLastBossBeaten();) {
        const double hoursBefore = game.Hours();
        isInTime = game.PlayToNextRealm(HourLimit);
        PrintRow(game.Hours(), hoursBefore);
    }
    // The loop can end either way, so the outcome is asked for once more.
    const bool isBeaten = Playthrough::IsLastBossBeaten();
    fmt::print("The last boss {} after {:.1f} hours.\n", isBeaten ? "fell" : "still stands", game.Hours());
    return isBeaten;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // The exit code is 0 for a victory, 1 if the last boss still stands and 2 for an error, so
        // a script can tell them apart.
        return Play(ParseSeed(argc, argv)) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}

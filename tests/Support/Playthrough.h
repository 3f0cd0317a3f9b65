#pragma once

#include "Support/AutoPlayer.h"
#include "Support/TestWorld.h"

namespace Qavo {

/// A new character in the real game flow, without screens, played by the AutoPlayer.
/// The frames are those of the real game, so fights take as long as they do there.
class Playthrough {
public:
    explicit Playthrough(std::int64_t seed);

    /// Plays until the hero enters the next major realm or the last boss falls. False when the game has lasted
    /// `hourLimit` before either. Throws when the game logs an error.
    [[nodiscard]] bool PlayToNextRealm(double hourLimit);

    [[nodiscard]] double Hours() const;
    [[nodiscard]] static int StagesCleared();
    [[nodiscard]] static bool IsLastBossBeaten();

private:
    void WaitAndVisit();

    TestWorld _world;
    AutoPlayer::BossHunt _bossHunt;
    int _visits = 0;
};

} // namespace Qavo

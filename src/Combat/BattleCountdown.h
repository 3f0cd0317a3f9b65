#pragma once

#include <string_view>

namespace Qavo {

/// What the combat manager asks of the battle view between two fights. It looks for a component that implements this
/// in the scene, and does without when there is none.
class BattleCountdown {
public:
    virtual void ShowCountdown(float seconds, std::string_view stageName, std::string_view waitingLabel) = 0;
    virtual void ShowBossChallengeCountdown(float seconds) = 0;

    virtual ~BattleCountdown() = default;
};

} // namespace Qavo

#pragma once

#include <span>
#include <string_view>

namespace Qavo {

/// A value that grows evenly from a row's first stage to its last.
struct StageRamp {
    float Start = 0;
    float End = 0;

    [[nodiscard]] constexpr float At(float progress) const { return Start + (End - Start) * progress; }
};

/// A run of consecutive stages with the same enemies. The stats are those of one boss.
struct RealmCfg {
    std::string_view BossName;
    std::string_view NormalName;
    /// Also the number of enemies in a normal fight.
    int BossCount = 0;
    int StageCount = 0;
    int RealmIndex = 0;
    StageRamp Hp;
    StageRamp Atk;
    StageRamp Def;
    StageRamp MAtk;
    StageRamp MDef;
    StageRamp Spd;
    StageRamp Coin;
    StageRamp XiuWei;
    std::span<const std::string_view> Skills;

    /// From 0 at the row's first stage to 1 at its last.
    [[nodiscard]] float Progress(int position) const;
};

namespace StageCalculator {

/// In stage order. The last row reaches past the last stage, so its end values never appear.
[[nodiscard]] std::span<const RealmCfg> Configs();

} // namespace StageCalculator
} // namespace Qavo

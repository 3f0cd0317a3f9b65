#pragma once

#include "Core/Enums.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Qavo {

/// Stands for a character that has no name.
inline constexpr auto NamelessPlayer = "无名修士";
/// The longest name that a character may be given, in UTF-16 units.
inline constexpr std::size_t MaxNameLength = 8;

struct ResourceChangedArgs {
    ResourceType Type{};
    std::int64_t OldValue = 0;
    std::int64_t NewValue = 0;
};

struct StageInfoArgs {
    int StageNumber = 0;
    int CurrentWave = 0;
    int TotalWaves = 0;
};

/// What one slot of the battle view shows.
struct UnitDisplayData {
    std::string Name;
    std::string RealmName;
    float CurrentHP = 0;
    float MaxHP = 0;
    float CurrentMP = 0;
    float MaxMP = 0;
    float ShieldAmount = 0;
    bool IsAlive = false;
};

} // namespace Qavo

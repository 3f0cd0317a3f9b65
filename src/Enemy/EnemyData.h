#pragma once

#include "Core/Enums.h"

#include <string>
#include <vector>

namespace Qavo {

struct SpellData;

struct EnemyBaseStats {
    float MaxHP = 0;
    float PhysicalAttack = 0;
    float MagicalAttack = 0;
    float PhysicalDefense = 0;
    float MagicalDefense = 0;
    float Speed = 0;
    float CritRate = 0;
    float CritDamage = 0;
    float DodgeRate = 0;
    float Accuracy = 0;
    float Block = 0;
    float ArmorBreak = 0;
    float Ignore = 0;

    bool operator==(const EnemyBaseStats&) const = default;
};

/// One kind of enemy. Generated enemies have only a name, an element, a type and stats.
struct EnemyData {
    std::string EnemyName;
    /// A sprite's path.
    std::string Icon;
    std::string Description;
    FiveElement Element = FiveElement::None;
    EnemyType Type = EnemyType::Normal;
    int RealmIndex = 0;
    int SubLevel = 0;
    EnemyBaseStats BaseStats;
    std::vector<const SpellData*> Spells;
    float CultivationReward = 0;
};

} // namespace Qavo

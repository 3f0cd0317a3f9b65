/*
 * Describes boss skills as shared data and counts down the cooldown for each holder. An instance
 * starts at the full cooldown, TickCooldown lowers it and Use refills it. Use does not ask
 * IsReady, so the caller must.
 */
#pragma once

#include "Core/Enums.h"

#include <span>
#include <string>
#include <string_view>

namespace Qavo {

struct BossSkillData {
    static constexpr int EveryTarget = -1;

    std::string Id;
    std::string Name;
    std::string Description;
    // A number of units, or EveryTarget, which is negative and must be tested for before counting
    // up to it.
    int TargetCount = 0;
    float DamageMultiplier = 0;
    // The member shares its type's name, so the type has to be written with Qavo::.
    Qavo::DamageType DamageType = Qavo::DamageType::Physical;
    /// In actions of the holder.
    int Cooldown = 0;
};

/// One boss skill held by one unit. It starts on full cooldown.
struct BossSkillInstance {
    explicit BossSkillInstance(const BossSkillData& data) : Data(&data), CurrentCooldown(data.Cooldown) {}

    [[nodiscard]] bool IsReady() const { return CurrentCooldown <= 0; }
    void Use() { CurrentCooldown = Data->Cooldown; }
    // Stops at 0. A cooldown of 3 is ready after three ticks.
    void TickCooldown() {
        if (CurrentCooldown > 0)
            --CurrentCooldown;
    }

    // Not owned: the data must outlive the instance, as the entries of the pool do.
    const BossSkillData* Data;
    int CurrentCooldown;
};

namespace BossSkillPool {

[[nodiscard]] std::span<const BossSkillData> All();
[[nodiscard]] const BossSkillData* FindById(std::string_view id);

[[nodiscard]] const BossSkillData& HeavyStrike();
[[nodiscard]] const BossSkillData& DemonSlash();
[[nodiscard]] const BossSkillData& DreamBreak();
[[nodiscard]] const BossSkillData& Remnant();

} // namespace BossSkillPool
} // namespace Qavo

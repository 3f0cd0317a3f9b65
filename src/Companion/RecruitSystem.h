#pragma once

#include "Companion/CompanionTemplate.h"
#include "Core/Singleton.h"

#include <span>
#include <vector>

namespace Qavo {

struct DrawResult {
    bool IsNew = false;
    /// The recruit points paid for a companion already owned.
    int Points = 0;

    bool operator==(const DrawResult&) const = default;
};

/// Turns immortal fate into companions. A draw only pays and rolls: hand each template to ProcessDrawResult.
class RecruitSystem final : public Singleton<RecruitSystem> {
public:
    static constexpr int SingleDrawCost = 20;
    static constexpr int TenDrawCost = 180;

    [[nodiscard]] int RecruitPoints() const { return _recruitPoints; }
    void SetRecruitPoints(int points) { _recruitPoints = points; }

    /// An amount of its own, which draws never use: they are paid from the EconomyManager.
    [[nodiscard]] float XianYuan() const { return _xianYuan; }
    void AddXianYuan(float amount) { _xianYuan += amount; }

    /// Null when the player cannot pay.
    [[nodiscard]] const CompanionTemplate* Draw();
    /// Empty when the player cannot pay.
    [[nodiscard]] std::vector<const CompanionTemplate*> DrawTen();
    DrawResult ProcessDrawResult(const CompanionTemplate& drawn);
    /// Buys a companion that is not owned yet with recruit points.
    [[nodiscard]] bool Exchange(const CompanionTemplate& wanted);

    /// The rarity that a roll in [0, 1] stands for.
    [[nodiscard]] static CompanionRarity RarityOfRoll(float roll);
    /// One template of the rarity, by one draw, from a pool sorted by rarity. A rarity that the pool lacks gives its
    /// first template without a draw.
    [[nodiscard]] static const CompanionTemplate* PickOfRarity(std::span<const CompanionTemplate> pool,
                                                               CompanionRarity rarity);

private:
    int _recruitPoints = 0;
    float _xianYuan = 0;
};

} // namespace Qavo

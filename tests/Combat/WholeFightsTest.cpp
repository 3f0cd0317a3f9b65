#include "Companion/CompanionPool.h"
#include "Enemy/StageCalculator.h"
#include "Engine/Random.h"
#include "Skill/SkillDatabase.h"
#include "Support/ArenaTest.h"

#include <cmath>
#include <set>

namespace Qavo {
namespace {

using WholeFightsTest = ArenaTest;

bool IsSound(const CombatUnit& unit) {
    const auto numbers = {unit.CurrentHP,      unit.MaxHP,         unit.CurrentMP,       unit.ShieldAmount,
                          unit.PhysicalAttack, unit.MagicalAttack, unit.PhysicalDefense, unit.MagicalDefense,
                          unit.Speed,          unit.Accuracy};
    return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number) && number >= 0; });
}

TEST_F(WholeFightsTest, TheSameSeedGivesTheSameFightAtAnyFrameRate) {
    const auto record = [this](int seed, double frameSeconds) {
        Random::Seed(seed);
        BuildParty(TypicalParty({6, 5}));
        BeginFight(StageCalculator::GetStage(950), FightKind::Boss);
        while (Combat().CurrentState() == BattleState::InProgress)
            RunFrame(frameSeconds);
        std::vector<std::pair<std::string, float>> shown;
        for (const DamageDisplayArgs& display : std::exchange(Displays.Payloads, {}))
            shown.emplace_back(display.Target->Name + display.SkillName, display.Result.FinalDamage);
        return shown;
    };
    const auto fight = record(7, 1.0 / 60);
    EXPECT_EQ(record(7, 0.3), fight);
    EXPECT_NE(record(8, 0.3), fight);
}

/// Parties that between them hold every companion and every skill of the market.
std::vector<PartyPlan> EveryoneAndEverything(RealmPosition realm) {
    const auto companions = CompanionPool::All();
    const auto actives = SkillDatabase::CoreActives();
    const auto passives = SkillDatabase::CorePassives();
    std::vector<PartyPlan> plans(actives.size(), {.Realm = realm, .Gear = EquipmentQuality::Legendary});
    for (std::size_t i = 0; i < companions.size(); ++i)
        plans[i % plans.size()].Companions.push_back(companions[i].Name);
    for (std::size_t i = 0; i < plans.size(); ++i)
        plans[i].Skills = {actives[i].Id, actives[(i + 6) % actives.size()].Id, passives[i % passives.size()].Id};
    return plans;
}

TEST_F(WholeFightsTest, EveryCompanionAndSkillFightsToAnEndInFiniteNumbers) {
    std::set<std::string> labels;
    const Object listener;
    EventCenter::Subscribe(Events::CombatDamageDisplay, listener, [&](const DamageDisplayArgs& display) {
        labels.insert(display.SkillName);
        ASSERT_TRUE(std::isfinite(display.Result.FinalDamage) && IsSound(*display.Target)) << display.SkillName;
    });

    // The first realm in which every skill can be equipped, a middle one and the last.
    const std::pair<RealmPosition, std::array<int, 2>> eras[] = {
        {{6, 0}, {50, 600}}, {{15, 9}, {6000, 10000}}, {{19, 9}, {14000, 19999}}};
    for (const auto& [realm, stageIndices] : eras) {
        for (const PartyPlan& plan : EveryoneAndEverything(realm)) {
            BuildParty(plan);
            for (const int index : stageIndices)
                RunFight(*this, StageCalculator::GetStage(index), FightKind::Boss);
        }
    }

    for (const SkillData* skill : SkillDatabase::AllActive()) {
        // A revival shows nothing unless somebody happens to have fallen.
        if (skill->Mechanic == SkillMechanic::Revive)
            continue;
        EXPECT_TRUE(labels.contains(skill->Mechanic == SkillMechanic::Taunt ? "嘲讽" : skill->Name)) << skill->Id;
    }
}

} // namespace
} // namespace Qavo

/*
 * Runs complete fights with real parties and stages to show that they repeat exactly, come to an
 * end and keep their numbers finite. One test records the displays of a fight and compares them
 * across seeds and frame lengths. The other takes every companion and market skill through three
 * stages of growth, checks each display as it arrives and collects its label. Only after the last
 * fight are the labels compared with the list of active skills.
 */
#include "Companion/CompanionPool.h"
#include "Enemy/StageCalculator.h"
#include "Engine/Random.h"
#include "Skill/SkillDatabase.h"
#include "Skill/SkillManager.h"
#include "Support/ArenaTest.h"

#include <cmath>
#include <set>

namespace Qavo {
namespace {

using WholeFightsTest = ArenaTest;

// Infinity would pass the comparison with zero, so finiteness is tested separately.
bool IsSound(const CombatUnit& unit) {
    const auto numbers = {unit.CurrentHP,      unit.MaxHP,         unit.CurrentMP,       unit.ShieldAmount,
                          unit.PhysicalAttack, unit.MagicalAttack, unit.PhysicalDefense, unit.MagicalDefense,
                          unit.Speed,          unit.Accuracy};
    return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number) && number >= 0; });
}

TEST_F(WholeFightsTest, TheSameSeedGivesTheSameFightAtAnyFrameRate) {
    const auto record = [this](int seed, double frameSeconds) {
        // Seeding comes before the party is built, so that anything drawn while building it
        // repeats as well.
        Random::Seed(seed);
        BuildParty(TypicalParty({6, 5}));
        BeginFight(StageCalculator::GetStage(950), FightKind::Boss);
        while (Combat().CurrentState() == BattleState::InProgress)
            RunFrame(frameSeconds);
        std::vector<std::pair<std::string, float>> shown;
        // Takes the displays out and leaves the list empty, so that the next recording does not
        // begin with this fight.
        for (const DamageDisplayArgs& display : std::exchange(Displays.Payloads, {}))
            shown.emplace_back(display.Target->Name + display.SkillName, display.Result.FinalDamage);
        return shown;
    };
    const auto fight = record(7, 1.0 / 60);
    EXPECT_EQ(record(7, 0.3), fight);
    // Another seed must give another fight. This also rules out that the recordings agree merely
    // because they are empty.
    EXPECT_NE(record(8, 0.3), fight);
}

/// Parties that between them hold every companion and every skill of the market.
std::vector<PartyPlan> EveryoneAndEverything(RealmPosition realm) {
    const auto companions = CompanionPool::All();
    const auto actives = SkillDatabase::CoreActives();
    const auto passives = SkillDatabase::CorePassives();
    // There is one plan for each active skill. The passives are all covered only as long as they
    // do not outnumber the actives.
    std::vector<PartyPlan> plans(actives.size(), {.Realm = realm, .Gear = EquipmentQuality::Legendary});
    // Companions are dealt out in turn, the first to plan 0, the next to plan 1 and so on,
    // starting again at plan 0 after the last.
    for (std::size_t i = 0; i < companions.size(); ++i)
        plans[i % plans.size()].Companions.push_back(companions[i].Name);
    for (std::size_t i = 0; i < plans.size(); ++i)
        plans[i].Skills = {actives[i].Id, actives[(i + 6) % actives.size()].Id, passives[i % passives.size()].Id};
    return plans;
}

struct Era {
    const char* Name;
    RealmPosition Realm;
    std::array<int, 3> StageIndices;
};

// The early party is of the first realm in which every skill can be equipped.
constexpr Era Eras[] = {
    {"Early", {6, 0}, {0, 300, 900}},
    {"Middle", {15, 9}, {6000, 8000, 10000}},
    {"Last", {19, 9}, {14000, 17000, 19999}},
};

class EveryEraTest : public ArenaTest, public testing::WithParamInterface<Era> {
protected:
    /// Neither side wins before everyone has acted, and a revival has somebody to raise.
    void FightAtLength(int stageIndex) {
        BeginFight(StageCalculator::GetStage(stageIndex), FightKind::Boss);
        // The lists are copies, but they point to the units of the running fight, so the immunity
        // takes effect there. It lasts for as many turns as a unit has active skill slots.
        for (const UnitList& side : {Combat().GetPlayerUnits(), Combat().GetEnemyUnits()})
            for (const auto& unit : side)
                unit->DeathImmuneTurns = SkillManager::ActiveSlotCount;
        UnitList party = Combat().GetPlayerUnits();
        // This extra ally has no current health and counts as fallen from the start. He can be
        // added only now, because BeginFight sets up the units.
        party.push_back(std::make_shared<CombatUnit>(CombatUnit{.IsPlayerSide = true, .MaxHP = 1}));
        Combat().SetPlayerUnits(std::move(party));
        FinishFight(*this);
    }
};

TEST_P(EveryEraTest, EveryCompanionAndSkillFightsToAnEndInFiniteNumbers) {
    std::set<std::string> labels;
    const Object listener;
    EventCenter::Subscribe(Events::CombatDamageDisplay, listener, [&](const DamageDisplayArgs& display) {
        labels.insert(display.SkillName);
        // ASSERT_TRUE leaves only this callback; the fight goes on and the test is marked as
        // failed.
        ASSERT_TRUE(std::isfinite(display.Result.FinalDamage) && IsSound(*display.Target)) << display.SkillName;
    });

    const Era& era = GetParam();
    for (const PartyPlan& plan : EveryoneAndEverything(era.Realm)) {
        BuildParty(plan);
        // Each plan fights six ordinary fights, three stages of two kinds, and a prolonged one at
        // the era's last stage.
        for (const int index : era.StageIndices)
            for (const FightKind kind : {FightKind::Normal, FightKind::Boss})
                RunFight(*this, StageCalculator::GetStage(index), kind);
        FightAtLength(era.StageIndices.back());
    }

    // Taunts are displayed under one common label instead of the skill's name, so that label
    // stands for each of them.
    for (const SkillData* skill : SkillDatabase::AllActive())
        EXPECT_TRUE(labels.contains(skill->Mechanic == SkillMechanic::Taunt ? "嘲讽" : skill->Name)) << skill->Id;
}

// GoogleTest builds the test names from these strings, so an era's name must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(WholeFights, EveryEraTest, testing::ValuesIn(Eras),
                         [](const auto& instance) { return instance.param.Name; });

} // namespace
} // namespace Qavo

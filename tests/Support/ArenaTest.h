/*
 * Sets up a fight whose outcome can be worked out by hand, and records what it shows. Enter builds
 * the party, begins the fight and then overwrites the allies' attributes, so Ally, Enemy and Cast
 * are of use only after it. A case then either casts a skill out of turn or lets frames run with
 * PlayUntilShown. Both ways end in the spy Displays, which Enter empties after the setup and
 * TakeLabels drains.
 */
#pragma once

#include "Combat/CombatManager.h"
#include "Combat/DamageDisplayArgs.h"
#include "Support/Fights.h"
#include "Support/Party.h"
#include "Support/Shorthand.h"
#include "Support/WorldTest.h"

#include <gmock/gmock.h>

namespace Qavo {

/// A real fight, stopped before its first turn, between units of round numbers and no luck.
class ArenaTest : public WorldTest {
protected:
    // Access is checked, so a wrong index throws instead of reading past the units.
    static CombatUnit& Ally(int charIndex) { return *Combat().GetPlayerUnits().at(charIndex); }
    static CombatUnit& Enemy(int index) { return *Combat().GetEnemyUnits().at(index); }

    static std::shared_ptr<StageData> MakeStage(int enemyCount) {
        const auto enemy = std::make_shared<EnemyData>(
            EnemyData{.EnemyName = "木人", .BaseStats = {.MaxHP = 1000, .PhysicalAttack = 100, .Accuracy = 100}});
        // Boss and normal fights meet the same enemies, so a difference between the two comes from
        // the kind of fight.
        const std::vector<EnemySpawnEntry> spawns{{.Enemy = enemy, .Count = enemyCount}};
        return std::make_shared<StageData>(StageData{.StageName = "演武场",
                                                     .BossSpawns = spawns,
                                                     .NormalSpawns = spawns,
                                                     .BossReward = {.LingShi = 200, .XiuWei = 400, .XianYuan = 10},
                                                     .NormalRewardRatio = 0.05f});
    }

    /// The companions keep their passive mechanics, but neither their auras nor their active skills.
    void Enter(std::vector<std::string> companions, std::shared_ptr<const StageData> stage,
               FightKind kind = FightKind::Normal) {
        // The party has to stand before the fight begins, and the units are changed after that,
        // because they belong to the fight.
        BuildParty({.Companions = std::move(companions)});
        BeginFight(std::move(stage), kind);
        for (const auto& ally : Combat().GetPlayerUnits()) {
            // The new maxima are set before Restore, so that it works from 1000 and 500 and not
            // from the companion's own figures.
            ally->MaxHP = 1000;
            ally->MaxMP = 500;
            ally->Restore();
            ally->PhysicalAttack = 100;
            ally->MagicalAttack = 200;
            ally->PhysicalDefense = ally->MagicalDefense = ally->CritRate = ally->HealSkillIncrease = 0;
            ally->Speed = 10;
            ally->DamageModifiers = {};
            ally->ActiveSkillSlots.clear();
        }
        // Whatever was shown during the setup must not count for the case.
        Displays.Payloads.clear();
    }

    void Enter(std::vector<std::string> companions, int enemyCount, FightKind kind = FightKind::Normal) {
        Enter(std::move(companions), MakeStage(enemyCount), kind);
    }

    // The slot is made for this one cast, so the skill need not be learned or equipped, and no
    // cooldown carries over to the next cast.
    static void Cast(CombatUnit& actor, const SkillData& skill) {
        Combat().ExecutePlayerSkill(actor, SkillSlotInstance(skill), Combat().GetEnemyUnits(),
                                    Combat().GetPlayerUnits());
    }

    /// Runs until the fight has shown that many more numbers or labels, or is over.
    void PlayUntilShown(std::size_t count) {
        // Turns the number wanted into a total: with 2 on record and 3 asked for, the loop runs
        // until there are 5. One frame may show several, so the record can end up longer.
        count += Displays.Payloads.size();
        while (Combat().CurrentState() == BattleState::InProgress && Displays.Payloads.size() < count)
            RunFrame(0.25);
    }

    /// The labels shown since the last call.
    std::vector<std::string> TakeLabels() {
        std::vector<std::string> labels;
        // The exchange leaves an empty record behind, and the old one lives on until the loop is
        // done.
        for (const DamageDisplayArgs& display : std::exchange(Displays.Payloads, {}))
            labels.push_back(display.SkillName);
        return labels;
    }

    EventSpy<DamageDisplayArgs> Displays{Events::CombatDamageDisplay};
};

} // namespace Qavo

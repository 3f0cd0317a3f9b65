/*
 * Fights out the balance of the realm table: the last boss of each realm against a party at the
 * top of the same realm, and against one two realms lower. Results are random, so wins are counted
 * over several tries and held against wide bounds.
 */
#include "Enemy/RealmCfg.h"
#include "Enemy/StageCalculator.h"
#include "Realm/RealmManager.h"
#include "Support/Fights.h"
#include "Support/Party.h"
#include "Support/WorldTest.h"

namespace Qavo {
namespace {

constexpr int Tries = 20;
// Gear is rolled anew for every fourth fight, so 20 tries cover five parties.
constexpr int TriesPerSetOfGear = 4;

// Adds up the stages of all realms up to this one; the last index is one less than that sum.
int LastStageOf(int realm) {
    int stages = 0;
    for (const RealmCfg& row : StageCalculator::Configs())
        stages += row.RealmIndex <= realm ? row.StageCount : 0;
    return std::min(stages, StageCalculator::TotalStages) - 1;
}

/// In the first two realms a player has only a companion or two, and common ones.
PartyPlan PartyAtTopOf(int realm) {
    PartyPlan plan = TypicalParty({realm, RealmManager::LevelsPerRealm - 1});
    if (realm == 1)
        plan.Companions = {"流浪剑客"};
    if (realm == 2)
        plan.Companions = {"流浪剑客", "青云剑仙"};
    return plan;
}

class RealmTableTest : public WorldTest {
protected:
    int WinsAgainstLastBoss(int bossRealm, int partyRealm) {
        const auto stage = StageCalculator::GetStage(LastStageOf(bossRealm));
        int wins = 0;
        for (int tries = 0; tries < Tries; ++tries) {
            if (tries % TriesPerSetOfGear == 0)
                BuildParty(PartyAtTopOf(partyRealm));
            wins += RunFight(*this, stage, FightKind::Boss).IsWon ? 1 : 0;
        }
        return wins;
    }
};

TEST_F(RealmTableTest, ARealmsLastBossFallsToAPartyOfThatRealmButNotToOneTwoRealmsLower) {
    for (int realm = 1; realm < RealmManager::MaxMajorRealms; ++realm) {
        SCOPED_TRACE(realm);
        EXPECT_GE(WinsAgainstLastBoss(realm, realm), Tries / 2);
        // Realm 3 is the first with a party realm two below it. Fewer than 20 / 10 allows one
        // lucky win.
        if (realm >= 3) {
            EXPECT_LT(WinsAgainstLastBoss(realm, realm - 2), Tries / 10);
        }
    }
}

} // namespace
} // namespace Qavo

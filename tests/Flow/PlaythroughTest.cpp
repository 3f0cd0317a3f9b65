/*
 * Plays a simulated game from its beginning and checks that each milestone realm is reached within
 * its span of minutes, with further stages cleared on the way.
 */
#include "Support/Playthrough.h"

#include "Realm/RealmManager.h"

#include <gtest/gtest.h>

namespace Qavo {
namespace {

TEST(PlaythroughTest, ANewPlayerReachesTheFirstThreeRealmsOnTime) {
    struct Arrival {
        const char* Realm;
        double EarliestMinute;
        double LatestMinute;
    };
    constexpr Arrival Arrivals[] = {{"炼气1层", 0, 1}, {"筑基1层", 10, 45}, {"金丹1层", 60, 240}};

    Playthrough game(1);
    for (const auto& [realm, earliestMinute, latestMinute] : Arrivals) {
        const int stagesBefore = Playthrough::StagesCleared();
        // The latest minute is enforced here as a limit in hours, 45 becoming 0.75. The earliest
        // is checked afterwards against the time played.
        ASSERT_TRUE(game.PlayToNextRealm(latestMinute / 60)) << realm;
        EXPECT_EQ(RealmManager::Get().GetCurrentRealmName(), realm);
        EXPECT_GE(game.Hours() * 60, earliestMinute) << realm;
        EXPECT_GT(Playthrough::StagesCleared(), stagesBefore) << realm;
    }
}

} // namespace
} // namespace Qavo

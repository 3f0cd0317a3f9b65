#include "UI/FighterEmblem.h"

#include "Companion/CompanionPool.h"
#include "Support/GameTest.h"
#include "UI/UiBuild.h"

namespace Qavo {
namespace {

using FighterEmblemTest = GameTest;

// The names are put together at run time, and a missing sprite would be drawn as a white square.
TEST_F(FighterEmblemTest, EveryFighterHasItsSprites) {
    std::vector emblems{PlayerEmblem(), CompanionEmblem("无名")};
    for (const CompanionTemplate& companion : CompanionPool::All())
        emblems.push_back(CompanionEmblem(companion.Name));
    using enum FiveElement;
    for (const FiveElement element : {None, Metal, Wood, Water, Fire, Earth})
        for (const bool isBoss : {false, true})
            emblems.push_back(EnemyEmblem(element, isBoss));

    for (const FighterEmblem& emblem : emblems) {
        EXPECT_TRUE(UiBuild::GuiSprite(emblem.Picture)) << emblem.Picture;
        EXPECT_TRUE(emblem.Badge.empty() || UiBuild::GuiSprite(emblem.Badge)) << emblem.Badge;
    }
}

} // namespace
} // namespace Qavo

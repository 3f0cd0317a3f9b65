/*
 * Drives the cave panel through the main screen as a player would, by taps and waiting, and
 * compares its labels with the cave's own state. Tips arrive through the event centre and appear
 * only while the panel is open. Template changes are made before launch, so the panel is built
 * from the changed text.
 */
#include "Cave/CaveManager.h"
#include "Engine/Format.h"
#include "Engine/Ui/Text.h"
#include "Support/FloatingText.h"
#include "Support/MainScreenTest.h"

namespace Qavo {
namespace {

using CaveUITest = MainScreenTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(CaveUITest, ASpiritRootIsRefusedUntilTheReserveHasFilled) {
    LaunchNewCharacter();
    Tap("CaveBtn");
    EXPECT_EQ(TextOf("CaveStats"), "1级洞府\n洞府加成 +0.0%");
    const std::string before = TextOf("BtnRoot_3/LineName");
    Tap("BtnRoot_3");
    EXPECT_THAT(TextsUnder("CaveFloatTip"), ElementsAre("灵气不足，灵根升阶失败！"));
    EXPECT_EQ(Find("CaveFloatTip/Text")->Get<Text>()->GetColor(), (Color{0.88f, 0.38f, 0.38f}));
    EXPECT_TRUE(IsBareTextOn(*Find("CavePanel"), "CaveFloatTip"));

    Wait(120, 0.25);
    const CaveManager& cave = CaveManager::Get();
    // The bar's right anchor is the filled fraction of 2,100, so 0.5 would mean 1,050. The
    // tolerance allows for about one unit of difference.
    EXPECT_NEAR(Find("LingQiBarBg/Fill")->Rect().AnchorMax.X * 2100, static_cast<float>(cave.CurrentLingQi()), 1.1f);
    Tap("BtnRoot_3");
    EXPECT_NE(TextOf("BtnRoot_3/LineName"), before);
    EXPECT_EQ(TextOf("BtnRoot_3/LineName"), cave.GetSpiritRootButtonNameLine(FiveElement::Fire));
    EXPECT_EQ(TextOf("LingQiNums"), Grouped(cave.CurrentLingQi()) + " / 2,100");
    EXPECT_EQ(Find("CaveFloatTip/Text")->Get<Text>()->GetColor(), (Color{0.37f, 0.82f, 0.62f}));

    Tap("CaveBtn");
    EventCenter::Publish(Events::FloatTip, "灵币不足");
    EXPECT_FALSE(Find("CaveFloatTip"));
}

TEST_F(CaveUITest, ATipRisesClearOfTheUpgradeButtons) {
    LaunchNewCharacter();
    Tap("CaveBtn");
    // Longer than any that the cave gives.
    EventCenter::Publish(Events::FloatTip, std::string("洞府辅材·地髓不足，升级聚灵阵失败！"));
    // This reference is used through the last sample at 1.25 seconds, so the tip has to live at
    // least that long.
    const Text& tip = *Find("CaveFloatTip/Text")->Get<Text>();
    for (int step = 0; step < 6; ++step, Wait(0.25)) {
        const Box place = tip.Owner().WorldPlacement().Bounds();
        const Vec2 half{tip.PreferredWidth() / 2, tip.PreferredHeight() / 2};
        // Only the words matter, not the label's whole box, so the area is rebuilt from the
        // preferred size around the box's centre.
        const Box words{place.Center() - half, place.Center() + half};
        for (const char* const button : {"BtnUpgradeCave", "BtnUpgradeArray"})
            EXPECT_FALSE(words.Overlaps(Find(button)->WorldPlacement().Bounds())) << button << " at step " << step;
    }
}

TEST_F(CaveUITest, AnIncompleteTemplateIsReportedAndNotShown) {
    Assets.Write("UI/Prefabs/CavePanel.xml",
                 R"(<Node name="CavePanel"><Text name="CaveStats"/><Text name="ArrayStats"/></Node>)");
    LaunchNewCharacter();
    Tap("CaveBtn");
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("[CaveUI] UI/Prefabs/CavePanel")));
    EXPECT_FALSE(Find("CavePanel"));
    EXPECT_FALSE(Find("CaveBtn/Active"));
}

} // namespace
} // namespace Qavo

/*
 * Draws and buys companions in the recruit panel and compares what it shows with what the managers
 * hold. OpenWith sets the currency before the panel opens; points are set separately. The prices
 * follow from the balances: a single draw takes 20 and ten draws take 180.
 */
#include "Core/EconomyManager.h"
#include "Engine/Strings.h"
#include "Engine/Ui/Text.h"
#include "Support/CharacterPanelTest.h"
#include "Support/FloatingText.h"

#include <algorithm>

namespace Qavo {
namespace {

class RecruitUITest : public CharacterPanelTest {
protected:
    void OpenWith(std::int64_t xianYuan) {
        EconomyManager::Get().SetXianYuan(xianYuan);
        Tap("RecruitBtn");
    }

    // Needs an open recruit panel, since the result of Find is used unchecked.
    int ShownResults() const { return Find("Inner")->Find("ResultArea")->ChildCount(); }
};

TEST_F(RecruitUITest, AResultStaysForFourSecondsAfterTheLatestDraw) {
    // Enough for one draw: 39 - 20 = 19 is left, so the second is refused.
    OpenWith(39);
    for (const Reachable& control : Controls())
        EXPECT_FALSE(control.Path.starts_with("Canvas/FunctionBar/")) << "the panel covers " << control.Path;
    Tap("Draw1");
    EXPECT_TRUE(Shows("★ 新伙伴！"));
    const std::string line = "] " + CompanionManager::Get().AllCompanions().at(0)->Name;
    // Kept in a variable because the iterator found below points into it.
    const std::vector<Label> labels = Labels();
    const auto shown = std::ranges::find_if(labels, [&](const Label& label) { return Contains(label.Shown, line); });
    ASSERT_NE(shown, labels.end());
    EXPECT_EQ(shown->Source->FontSize(), 32);
    EXPECT_FALSE(shown->Source->IsBold());
    Wait(3);
    Tap("Draw1");
    // This is 6.5 seconds after the first draw but 3.5 after the second, so the message is still
    // there only if the second tap restarted the time.
    Wait(3.5);
    EXPECT_EQ(TextOf("ResultArea"), "仙缘不足！");
    EXPECT_EQ(TextOf("Inner/Info"), "仙缘: 19    积分: 0");
    Wait(1);
    EXPECT_EQ(ShownResults(), 0);

    Tap("Draw10");
    Tap("Inner/Close");
    // Outlasts the timer of the last message, which must not bring the closed panel back.
    Wait(5);
    EXPECT_FALSE(Find("RecruitPanel"));
}

TEST_F(RecruitUITest, TenDrawsGrantWhatTheyShow) {
    // Two rounds at 180 leave 3000000000, more than a signed 32-bit number can hold.
    OpenWith(3'000'000'360);
    int newOnes = 0;
    int points = 0;
    for (int draw = 0; draw < 2; ++draw) {
        Tap("Draw10");
        EXPECT_EQ(ShownResults(), 10);
        for (const Label& label : Labels()) {
            // Tested first, because std::stoi throws on text that is not a number.
            if (label.Shown == "★新")
                ++newOnes;
            else if (label.Path.ends_with("RecruitDrawResultCell/Sub"))
                points += std::stoi(label.Shown);
        }
    }
    EXPECT_GT(points, 0);
    EXPECT_EQ(std::ssize(CompanionManager::Get().AllCompanions()), newOnes);
    EXPECT_EQ(TextOf("Inner/Info"), "仙缘: 3000000000    积分: " + std::to_string(points));
}

TEST_F(RecruitUITest, PaidDrawsAreGrantedEvenWhenTheyCannotBeShown) {
    // Removes the template of a single result, so the panel opens and takes payment but cannot
    // draw the ten cells. They share one error.
    Assets.Delete("UI/Prefabs/RecruitDrawResultCell.xml");
    OpenWith(180);
    Tap("Draw10");
    EXPECT_EQ(Log.TakeErrors().size(), 1);
    EXPECT_FALSE(CompanionManager::Get().AllCompanions().empty());
}

TEST_F(RecruitUITest, PointsBuyTheLastCompanionOfTheList) {
    const CompanionTemplate& wanted = CompanionPool::All().back();
    // One point short at first, then exactly the price, which must leave 0.
    RecruitSystem::Get().SetRecruitPoints(wanted.GetExchangeCost() - 1);
    OpenWith(0);
    Drag({540, 1600}, {540, 100});
    Wait(2);
    // The number in the path is fixed, so it has to match the place of the pool's last companion.
    Tap("RecruitExchangeCell_63/Exchange");
    EXPECT_EQ(Tip(), "兑换失败，积分不足！");
    EXPECT_TRUE(IsBareTextOn(*Find("CompanionPanel"), "FloatTip")) << "over the recruit panel";

    RecruitSystem::Get().SetRecruitPoints(wanted.GetExchangeCost());
    Tap("RecruitExchangeCell_63/Exchange");
    EXPECT_TRUE(CompanionManager::Get().Owns(wanted.Name));
    EXPECT_EQ(TextOf("RecruitExchangeCell_63/Owned"), "已拥有");
    EXPECT_EQ(Find("RecruitExchangeCell_63/Owned")->Get<Text>()->FontSize(), 18);
    EXPECT_EQ(TextOf("Inner/Info"), "仙缘: 0    积分: 0");
}

} // namespace
} // namespace Qavo

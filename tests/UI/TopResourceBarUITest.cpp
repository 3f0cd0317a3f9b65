/*
 * Checks the two number formats directly, and the bar itself within a running main screen. In the
 * exchange, the button opens a popup, Minus, Max or typing sets the amount, and Ok trades each 仙缘
 * for 2000 灵币. Several tests change the balance through EconomyManager behind the bar's back, to
 * see when the screen and the popup take notice.
 */
#include "UI/TopResourceBarUI.h"

#include "Core/EconomyManager.h"
#include "Engine/Time.h"
#include "Support/MainScreenTest.h"

namespace Qavo {
namespace {

using TopResourceBarUITest = MainScreenTest;

TEST(ShortNumbers, ChangeTheirUnitAtTenThousandAndAHundredMillion) {
    // The unit is chosen before rounding: 99,999,999 is still below a hundred million, so it is
    // divided by 10,000 and 9999.9999 is shown as 10000.00万. Negative counts get no unit, however
    // large the debt in this table.
    const std::pair<std::int64_t, const char*> counts[]{{-20'000, "-20000"},     {9'999, "9999"},
                                                        {10'000, "1.00万"},      {99'999'999, "10000.00万"},
                                                        {123'456'789, "1.23亿"}, {INT64_MAX, "92233720368.55亿"}};
    for (const auto& [value, shown] : counts)
        EXPECT_EQ(TopResourceBarUI::FormatNumber(value), shown);
    for (const auto& [value, shown] : {std::pair{12.34f, "12.3"}, {123'456.7f, "12.35万"}, {1e8f, "1.00亿"}})
        EXPECT_EQ(TopResourceBarUI::FormatCultivation(value), shown);
}

TEST_F(TopResourceBarUITest, TheNameIsPlainTextHereAndOnTheCardAlsoAfterARestart) {
    LaunchNewCharacter("<b>甲</b>");
    // The first pass sees the name as entered, the second as it comes back after Relaunch.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(TextOf("PlayerNameText"), "<b>甲</b>");
        EXPECT_EQ(TextOf("PlayerSlot_0/Readings/NameText"), "<b>甲</b>");
        Relaunch();
        Wait(0.3);
    }
}

TEST_F(TopResourceBarUITest, TheNumbersFollowOnceARealSecondEvenAfterHoursAway) {
    LaunchNewCharacter();
    Background(7200);
    // Game time stands still, so only a refresh that runs on real time can pass.
    Time::SetScale(0);
    RunFrames(2);
    std::string shown = TextOf("XianYuanValue");
    int changes = 0;
    for (int frame = 0; frame < 180; ++frame) {
        EconomyManager::Get().AddXianYuan(1);
        RunFrame();
        // The balance grows in each frame, so the text differs exactly when the bar has refreshed.
        // Three changes in 180 frames make one refresh in 60.
        changes += std::exchange(shown, TextOf("XianYuanValue")) != TextOf("XianYuanValue");
    }
    EXPECT_EQ(changes, 3);
}

TEST_F(TopResourceBarUITest, TheExchangeKeepsTheAmountWithinTheBalanceAndSaves) {
    LaunchNewCharacter();
    EconomyManager::Get().SetXianYuan(5);
    Tap("LingBiExchangeBtn");
    // The amount starts at 1 and Minus cannot take it lower.
    Tap("Minus");
    EXPECT_EQ(TextOf("Summary"), "消耗 1 仙缘 → 获得 2000 灵币");
    Tap("InputBg");
    // More than the balance of 5 is cut to 5; two taps on Minus then leave 3, which costs 3 and
    // yields 6000.
    Type("9");
    EXPECT_EQ(TextOf("Summary"), "消耗 5 仙缘 → 获得 10000 灵币");
    Tap("Minus");
    Tap("Minus");

    EconomyManager::Get().SetLingBi(0);
    Tap("Ok");
    EXPECT_FALSE(Find("LingBiExchangePopup"));
    EXPECT_EQ(TextOf("ExchangeTip"), "消耗 3 仙缘，兑换 6000 灵币");
    // The test asks for no save, so the exchange itself must have made one.
    EXPECT_EQ(Saved().XianYuan, 2);
    EXPECT_NEAR(static_cast<double>(Saved().LingBi), 6000, 2);
}

TEST_F(TopResourceBarUITest, FateThatIsGoneCannotBeExchanged) {
    LaunchNewCharacter();
    Tap("LingBiExchangeBtn");
    Tap("Max");
    // The balance vanishes while the popup is open, so Ok has to check it again. That gives the
    // first tip; the second comes from the button, which refuses to open the popup at all.
    EconomyManager::Get().SetXianYuan(0);
    Tap("Ok");
    Tap("LingBiExchangeBtn");
    EXPECT_THAT(TextsUnder("ExchangeTip"), testing::ElementsAre("仙缘不足", "仙缘不足"));
    EXPECT_FALSE(Find("LingBiExchangePopup"));
    EXPECT_EQ(EconomyManager::Get().XianYuan(), 0);
}

TEST_F(TopResourceBarUITest, ABarWithoutButtonsMakesItsOwn) {
    Assets.Write("Scenes/Main.xml", R"(<Node name="Main"><Node name="Canvas" canvas="0">
        <Node name="Bar" component="TopResourceBarUI" top="0" height="140">
          <Text name="LingBiValue" anchors="0.4 0 0.6 1"/>
        </Node></Node></Node>)");
    Launch();
    // The scene puts the right anchor at 0.6; the bar pulls it in to 0.58 when it adds its own
    // button.
    EXPECT_FLOAT_EQ(Find("LingBiValue")->Rect().AnchorMax.X, 0.58f);
    EconomyManager::Get().SetXianYuan(1);
    Tap("LingBiExchangeBtn");
    ASSERT_TRUE(Find("LingBiExchangePopup"));
    TapAt({20, 1900});
    EXPECT_FALSE(Find("LingBiExchangePopup"));
    Tap("SettingsBtn");
    EXPECT_TRUE(Find("SettingsPanel"));
}

} // namespace
} // namespace Qavo

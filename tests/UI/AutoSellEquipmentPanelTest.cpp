/*
 * Checks that the qualities chosen in the auto-sell panel reach the save and show again when the
 * panel is next built. Both tests walk the same steps, with the template and without it, where the
 * toggles have other paths.
 */
#include "UI/AutoSellEquipmentPanel.h"

#include "Engine/Ui/Toggle.h"
#include "Inventory/AutoSellEquipmentSettings.h"
#include "Support/MainScreenTest.h"

namespace Qavo {
namespace {

class AutoSellEquipmentPanelTest : public MainScreenTest {
protected:
    void ExpectAChoiceToBeSavedAndShownAgain(std::string_view treasure, std::string_view divine) {
        LaunchNewCharacter();
        Tap("AutoSellPanelBtn");
        Tap(treasure);
        Tap(divine);
        // The second tap takes back the first, so only the treasure bit remains: 0b100.
        Tap(divine);
        EXPECT_EQ(Saved().AutoSellEquipmentQualityMask, 0b100);
        EXPECT_FALSE(AutoSellEquipmentSettings::Enabled());

        // Called while the panel is still open. One tap on BtnClose has to leave no panel behind.
        AutoSellEquipmentPanel::Show(Find("BattleArea"));
        EXPECT_TRUE(Find(treasure)->Get<Toggle>()->IsOn());
        EXPECT_FALSE(Find(divine)->Get<Toggle>()->IsOn());
        Tap("BtnClose");
        EXPECT_FALSE(Find("AutoSellEquipmentPanel"));
    }
};

TEST_F(AutoSellEquipmentPanelTest, EditsOneBitPerQuality) {
    ExpectAChoiceToBeSavedAndShownAgain("ToggleTreasure", "ToggleDivine");
}

TEST_F(AutoSellEquipmentPanelTest, WorksTheSameWithoutItsTemplate) {
    Assets.Delete("UI/Prefabs/AutoSellEquipmentPanel.xml");
    ExpectAChoiceToBeSavedAndShownAgain("Row_Treasure/Toggle", "Row_Divine/Toggle");
}

} // namespace
} // namespace Qavo

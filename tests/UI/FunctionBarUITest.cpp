/*
 * Taps the buttons of the function bar and checks which panel and which lit button result. The
 * first test walks through the regular scene, where a second tap on a button closes its panel; the
 * other starts from a scene that has no mall button.
 */
#include "Support/MainScreenTest.h"
#include "Support/Shorthand.h"

namespace Qavo {
namespace {

class FunctionBarUITest : public MainScreenTest {
protected:
    /// The open panels and the lit buttons.
    Texts OpenThings() const {
        // The result follows the order of this list, not of opening, so expected values must name
        // the panel before its button.
        Texts open;
        for (const char* name :
             {"CompanionPanel", "InventoryPanel", "MarketPanel", "CavePanel", "XianYuanMallPanel",
              "CompanionBtn/Active", "InventoryBtn/Active", "MarketBtn/Active", "CaveBtn/Active", "XianYuanBtn/Active"})
            if (Find(name))
                open.push_back(name);
        return open;
    }
};

TEST_F(FunctionBarUITest, EachButtonLeadsToItsOwnPanelAndFromThereToNone) {
    LaunchNewCharacter();
    EXPECT_EQ(OpenThings(), (Texts{"CompanionPanel", "CompanionBtn/Active"}));
    // Each step starts from what the one before left open. CaveBtn comes three times in a row to
    // open, close and reopen its panel.
    const std::pair<const char*, Texts> steps[]{
        {"InventoryBtn", {"InventoryPanel", "InventoryBtn/Active"}},
        {"MarketBtn", {"MarketPanel", "MarketBtn/Active"}},
        {"CaveBtn", {"CavePanel", "CaveBtn/Active"}},
        {"CaveBtn", {}},
        {"CaveBtn", {"CavePanel", "CaveBtn/Active"}},
        {"XianYuanBtn", {"XianYuanMallPanel", "XianYuanBtn/Active"}},
        {"CompanionBtn", {"CompanionPanel", "CompanionBtn/Active"}},
        {"CompanionBtn", {}},
    };
    for (const auto& [button, open] : steps) {
        Tap(button);
        EXPECT_EQ(OpenThings(), open) << button;
    }
}

TEST_F(FunctionBarUITest, AMissingMallButtonIsMadeFromTheCaveButton) {
    // The scene must be written before Launch reads it. Its buttons have no Active child, so only
    // the panel is expected at the end.
    Assets.Write("Scenes/Main.xml", R"(<Node name="Main"><Node name="Canvas" canvas="0">
        <Node name="Bar" component="FunctionBarUI" bottom="0" height="150">
          <Button name="CompanionBtn|InventoryBtn|MarketBtn|CaveBtn" repeat="4" text="洞府" left="30" width="90"/>
        </Node></Node></Node>)");
    Launch();
    EXPECT_EQ(TextOf("XianYuanBtn"), "仙缘商城");
    const Box mall = Find("XianYuanBtn")->WorldPlacement().Bounds();
    EXPECT_NEAR(mall.Min.X, 0.803f * 1080, 0.1f);
    EXPECT_NEAR(mall.Max.X, 0.985f * 1080, 0.1f);
    Tap("XianYuanBtn");
    EXPECT_EQ(OpenThings(), Texts{"XianYuanMallPanel"});
}

} // namespace
} // namespace Qavo

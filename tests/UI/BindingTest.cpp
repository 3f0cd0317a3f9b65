/*
 * Checks how structs of UI references are filled from element trees. The fixture writes a small
 * XML template, opens it and runs a completion function on it, and the tests read the resulting
 * fields. The last test leaves templates aside and applies a quality background straight to an
 * image.
 */
#include "Engine/Scene.h"
#include "Support/WorldTest.h"
#include "UI/Refs/InventoryRefs.h"
#include "UI/Refs/RefineRefs.h"
#include "UI/Refs/SettingsRefs.h"
#include "UI/UiQualitySlotBackground.h"
#include "UI/UiTemplate.h"

namespace Qavo {
namespace {

using namespace UiPrefabHierarchyBind;

class BindingTest : public WorldTest {
protected:
    template <class Refs>
    Opened<Refs> Open(const std::string& children, CompleteRefs<Refs> complete) {
        // The counter gives each template within a test its own path, Test1 and then Test2, so a
        // second Open does not overwrite the first.
        const std::string path = "Test" + std::to_string(++_opened);
        Assets.Write(path + ".xml", "<Node>" + children + "</Node>");
        return OpenTemplate(path, Scene::Current().Top(), complete);
    }

    int _opened = 0;
};

TEST_F(BindingTest, AMissingRequiredChildLeavesWhatIsBoundAfterItUnset) {
    const auto refs = Open(R"(<Button name="Dimmer"/><Button name="RedeemButton"/>)", TryCompleteSettingsPanelRefs);
    EXPECT_TRUE(refs->DimmerButton);
    EXPECT_FALSE(refs->RedeemButton);
}

TEST_F(BindingTest, OnlySearchedFieldsLookDeeperAndASetFieldIsKeptUntilItsElementGoes) {
    // The outer RedeemButton has no Button on it, so the search must pass it by for the one inside
    // Row. The input is found despite its unrelated name, while Close, equally deep, must stay
    // unbound.
    const auto refs = Open(R"(<Node name="Panel"><Node name="RedeemButton"/><Text name="Title"/><Text name="Title"/>
                                <Node name="Row"><Button name="RedeemButton"/><Button name="Close"/><Input name="Any"/></Node>
                              </Node><Button name="ExportSaveCodeButton"/>)",
                           TryCompleteSettingsPanelRefs);
    EXPECT_EQ(refs->RedeemButton->Owner().Parent()->Name(), "Row");
    EXPECT_TRUE(refs->RedeemCodeInput);
    EXPECT_TRUE(refs->ExportSaveCodeButton);
    EXPECT_FALSE(refs->CloseButton);

    // Children 0 and 1 are the bare RedeemButton and the first Title, so 2 is the second Title.
    Text* const second = refs.Root->Find("Panel")->Child(2).Get<Text>();
    refs->TitleText = second;
    TryCompleteSettingsPanelRefs(*refs.Root, *refs);
    EXPECT_EQ(refs->TitleText, second);
    second->Owner().Destroy();
    TryCompleteSettingsPanelRefs(*refs.Root, *refs);
    EXPECT_TRUE(refs->TitleText);
}

TEST_F(BindingTest, ArraysGetTheirFullLengthWhateverRowsThereAre) {
    // The repeat makes Tab_0 to Tab_2, which leaves entries 3 and 4 null.
    const auto ring = Open(R"(<Button name="Tab_{i}" repeat="3"/>)", TryCompleteInventoryPanelRefs);
    ASSERT_EQ(ring->TabButtons.size(), 5U);
    EXPECT_TRUE(ring->TabButtons[2] && !ring->TabButtons[3]);

    const auto refine =
        Open(R"(<Node name="AffixList"><Image name="AffixRow{i}" repeat="4"><Toggle name="Lock"/></Image></Node>)",
             TryCompleteEquipmentRefinePanelRefs);
    ASSERT_EQ(refine->AffixRows.size(), 8U);
    EXPECT_TRUE(refine->AffixRows[3]->LockToggle && !refine->AffixRows[4]);
}

TEST_F(BindingTest, AMissingFrameFallsBackToTheCommonOneAndTheTintIsAlwaysSet) {
    Assets.Delete("UI/Gui/神品.svg");
    Image& image = Scene::Current().CreateObject("Slot").Add<Image>();
    UiQualitySlotBackground::Apply(&image, EquipmentQuality::Divine, {1, 0, 0});
    EXPECT_EQ(Log.TakeWarnings(),
              std::vector<std::string>{"[UiQualitySlotBackground] 缺少 Resources图集: UI/Gui/神品"});
    EXPECT_EQ(image.GetSprite(), UiQualitySlotBackground::GetSprite(static_cast<EquipmentQuality>(9)).get());
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0}));
}

} // namespace
} // namespace Qavo

/*
 * Feeds hand-made values to the player's card through UpdateDisplay and reads the result back from
 * its parts. SetUp launches a game first, because the card is looked up in the main screen. Card
 * and Part search anew on each call, by node name.
 */
#include "UI/UnitSlotUI.h"

#include "Core/DataStructs.h"
#include "Support/MainScreenTest.h"

namespace Qavo {
namespace {

class UnitSlotUITest : public MainScreenTest {
protected:
    void SetUp() override { LaunchNewCharacter(); }
    UnitSlotUI& Card() { return *Find("PlayerSlot_0")->Get<UnitSlotUI>(); }
    template <class T>
    T& Part(std::string_view name) {
        return *Card().Owner().FindDescendant<T>(name);
    }
};

TEST_F(UnitSlotUITest, TheShieldFollowsTheHealthOrCoversTheEndOfAFullBar) {
    // The shield's width is its share of the maximum. At 500 of 1000, a shield of 200 runs from
    // 0.5 to 0.7, and one of 700 is cut at 1. On a full bar it covers the end instead: 300 runs
    // from 0.7 to 1. Health of 999.95 counts as full, a maximum of 0 gives an empty span, and the
    // last row exceeds 32 bits.
    const struct {
        float Health, Maximum, Shield;
        const char* Numbers;
        float ShieldFrom, ShieldTo;
    } cases[]{
        {1000, 1000, 300, "1000/1000", 0.7f, 1},
        {999.95f, 1000, 100, "1000/1000", 0.9f, 1},
        {1000, 1000, 5000, "1000/1000", 0, 1},
        {500, 1000, 200, "500/1000", 0.5f, 0.7f},
        {500, 1000, 700, "500/1000", 0.5f, 1},
        {10.5f, 0, 50, "10/0", 0, 0},
        {0x1p33f, 0x1p34f, 0, "8589934592/17179869184", 0.5f, 0.5f},
    };
    SceneObject& bar = *Part<Image>("HpFill").Owner().Parent();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Numbers);
        // A new last child in each round forces the update to move the shield to the end again.
        bar.CreateChild("Gloss");
        Card().UpdateDisplay({.CurrentHP = c.Health, .MaxHP = c.Maximum, .ShieldAmount = c.Shield, .IsAlive = true});
        const SceneObject& shield = Part<Image>("ShieldFill").Owner();
        EXPECT_EQ(Part<Text>("HpText").GetText(), c.Numbers);
        EXPECT_EQ(shield.IsActive(), c.ShieldTo > c.ShieldFrom);
        if (shield.IsActive()) {
            EXPECT_EQ(shield.SiblingIndex(), bar.ChildCount() - 1) << "a shield is drawn over whatever the bar holds";
        }
        EXPECT_FLOAT_EQ(shield.Rect().AnchorMin.X, c.ShieldFrom);
        EXPECT_FLOAT_EQ(shield.Rect().AnchorMax.X, c.ShieldTo);
    }
}

TEST_F(UnitSlotUITest, ARevivedFighterGetsItsColoursBack) {
    const Color bar = Part<Image>("HpFill").GetColor();
    const Color name = Part<Text>("NameText").GetColor();
    Card().SetDead();
    // No health is given here, so the texts change but the colours of the dead stay.
    Card().UpdateDisplay({.Name = "木人", .RealmName = "筑基", .MaxHP = 100});
    EXPECT_EQ(Part<Text>("RealmText").GetText(), "筑基");
    EXPECT_NE(Part<Image>("HpFill").GetColor(), bar);
    EXPECT_NE(Part<Text>("NameText").GetColor(), name);

    Card().UpdateDisplay({.CurrentHP = 25, .MaxHP = 100});
    EXPECT_EQ(Part<Image>("HpFill").GetColor(), bar);
    // 25 of 100 is 0.25, which a float holds exactly, so plain equality will do.
    EXPECT_EQ(Part<Image>("HpFill").FillAmount(), 0.25f);
    EXPECT_EQ(Part<Text>("NameText").GetColor(), name);
    EXPECT_FALSE(Find("DeadVeil"));
}

} // namespace
} // namespace Qavo

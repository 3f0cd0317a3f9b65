/*
 * Drives the character panel by taps and compares what the screen shows with what SkillManager
 * holds in its slots. Skills are taught with ForceLearnSkill, so the tests do not depend on how a
 * player earns them. A slot opens a dialog, and the tests close it before they go on to another
 * slot.
 */
#include "Engine/Ui/Text.h"
#include "Skill/SkillDatabase.h"
#include "Skill/SkillManager.h"
#include "Support/CharacterPanelTest.h"

#include <algorithm>

namespace Qavo {
namespace {

using SkillSlotUITest = CharacterPanelTest;

TEST_F(SkillSlotUITest, ThePlayerSlotsALearnedSkillOnceAndTakesItOut) {
    // Node names count from 0 but titles count from 1, so slot 3 is titled 4.
    Tap("PassiveSkillSlot_3");
    EXPECT_TRUE(Shows("被动技能槽 4") && Find("EmptyHint"));
    Tap("Panel/Close");

    UseParty({.Realm = {9, 0}});
    SkillManager::Get().ForceLearnSkill(*SkillDatabase::FindById("n01"));
    Tap("ActiveSkillSlot_1");
    TapText("火球术");
    EXPECT_EQ(TextOf("ActiveSkillLabel_1"), "火球术");

    // The skill already sits in slot 1, so a tap on the first cell of slot 0's picker must leave
    // slot 0 empty.
    Tap("ActiveSkillSlot_0");
    EXPECT_FALSE(Shows("已装配"));
    Tap("SkillPickerSkillCell_0");
    EXPECT_EQ(TextOf("ActiveSkillLabel_0"), "空");
    Tap("Panel/Close");

    Tap("ActiveSkillSlot_1");
    EXPECT_EQ(TextOf("CurrentRow"), "当前: 火球术");
    Tap("Unequip");
    EXPECT_EQ(TextOf("ActiveSkillLabel_1"), "空");
    // The label alone could be right while the data is not, so the manager is asked too.
    EXPECT_FALSE(SkillManager::Get().GetSlots(0).ActiveSkills[1]);
}

TEST_F(SkillSlotUITest, ASkillAboveThePlayersRealmIsListedButCannotBeChosen) {
    // Taking the core active with the highest required realm keeps the test independent of any one
    // skill's id.
    SkillManager::Get().ForceLearnSkill(
        *std::ranges::max_element(SkillDatabase::CoreActives(), {}, &SkillData::RequiredRealmIndex));
    Tap("ActiveSkillSlot_0");
    EXPECT_TRUE(Shows("（当前角色境界不足，无法装配）"));
    TapAt({540, 680});
    EXPECT_TRUE(Find("SkillPickerPanel"));
    EXPECT_FALSE(SkillManager::Get().GetSlots(0).ActiveSkills[0]);
}

TEST_F(SkillSlotUITest, EveryCompanionsSkillsAreDescribedInADialogThatFitsTheScreen) {
    Tap("CharSlot_1");
    EXPECT_FALSE(Find("ActiveSkillSlot_1") || Find("PassiveSkillLabel_1"));
    Tap("ActiveSkillSlot_0");
    EXPECT_TRUE(Shows("暂无装备技能"));
    Tap("Panel/Close");

    for (const CompanionTemplate& companion : CompanionPool::All()) {
        SCOPED_TRACE(companion.Name);
        // The party is built anew for each template, so CharSlot_1 is the companion under test.
        BuildParty({.Companions = {companion.Name}});
        Tap("CharSlot_1");
        for (const auto& [slot, id] : {std::pair{"ActiveSkillSlot_0", companion.DefaultActiveSkillId},
                                       std::pair{"PassiveSkillSlot_0", companion.DefaultPassiveSkillId}}) {
            Tap(slot);
            const SkillData& skill = *SkillDatabase::FindById(id);
            const Text& description = *Find("Panel/Description")->Get<Text>();
            EXPECT_TRUE(description.GetText().starts_with(skill.Description));
            EXPECT_TRUE(description.FitsItsRectangle());
            // Comparing the two truths checks both directions: active skills have a cost row and
            // passive ones have none.
            EXPECT_EQ(Find("RowCost") != nullptr, skill.Type == SkillType::Active);
            EXPECT_LT(Find("SkillDetailPanel/Panel")->Size().Y, ReferenceSize.Y);
            Tap("Panel/Close");
        }
    }
}

} // namespace
} // namespace Qavo

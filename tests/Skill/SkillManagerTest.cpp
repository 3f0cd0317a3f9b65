/*
 * Exercises learning, equipping, passive bonuses and formation auras through the shared skill
 * manager. The managers are process-wide, so a case first sets up its own realm, learned skills
 * and companions. Character 0 is the player, and companions take the indices from 1 on in the
 * order of the formation. A skill has to be learned before it can be equipped, which is why
 * Learned wraps the ids in the equip calls. Event spies tell a refused call from one that changed
 * something.
 */
#include "Skill/SkillManager.h"

#include "Attribute/AttributeFormula.h"
#include "Attribute/AttributeSystem.h"
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPool.h"
#include "Skill/CompanionSkillsDefinitions.h"
#include "Support/Shorthand.h"
#include "Support/WorldTest.h"

namespace Qavo {
namespace {

using enum AttributeType;

class SkillManagerTest : public WorldTest {
protected:
    // Learning is forced past the realm check, so that a case can meet the equip rules by
    // themselves: n09 gets in this way and is still refused a slot for its realm.
    const SkillData& Learned(std::string_view id) {
        Skills.ForceLearnSkill(Skill(id));
        return Skill(id);
    }

    // The formation flag is set on the data directly and not through ToggleFormation, hence the
    // explicit refresh of the cache. The returned reference is good only while the manager holds
    // the shared pointer.
    static CompanionData& Join(const std::string& name, const std::string& passiveId) {
        const auto companion = std::make_shared<CompanionData>();
        companion->Name = name;
        companion->InnatePassiveSkillId = passiveId;
        companion->IsInFormation = true;
        CompanionManager::Get().AddCompanion(companion);
        CompanionManager::Get().RefreshFormationCache();
        return *companion;
    }

    SkillManager& Skills = SkillManager::Get();
};

TEST_F(SkillManagerTest, ASkillIsLearnedOnceAndOnlyFromItsRealmOn) {
    const EventSpy learned(Events::SkillLearned);
    ReachRealm(2);

    const Outcome tooEarly = Skills.LearnSkill(Skill("n05"));
    EXPECT_FALSE(tooEarly);
    EXPECT_EQ(tooEarly.Message, "境界需要达到金丹才能学习！");
    // An index beyond the named realms is spelled out as its number, so 25 reads 境界25.
    EXPECT_EQ(Skills.LearnSkill({.Id = "far", .RequiredRealmIndex = 25}).Message, "境界需要达到境界25才能学习！");
    EXPECT_TRUE(Skills.LearnSkill(Skill("n03")));
    // Forcing skips the realm check that has just refused this same skill.
    EXPECT_TRUE(Skills.ForceLearnSkill(Skill("n05")));
    const Outcome again = Skills.LearnSkill(Skill("n05"));
    EXPECT_FALSE(again);
    // A repeat fails with an empty message, which sets it apart from a refusal that has something
    // to tell the player.
    EXPECT_EQ(again.Message, "");

    // Of the five attempts, the two refusals and the repeat leave no event behind.
    EXPECT_EQ(learned.Payloads, (std::vector<std::string>{"n03", "n05"}));
}

TEST_F(SkillManagerTest, ARefusedEquipChangesAndAnnouncesNothing) {
    ReachRealm(4);
    // This equip comes before the spy is made, so that the count below starts from zero.
    ASSERT_TRUE(Skills.EquipActiveSkill(0, 1, Learned("n01")));
    const EventSpy equipped(Events::SkillEquipped);

    EXPECT_FALSE(Skills.EquipActiveSkill(0, 0, Skill("n02"))) << "not learned";
    EXPECT_FALSE(Skills.EquipActiveSkill(1, 0, Learned("cb01_a"))) << "a companion";
    // Indices just outside the range are refused: -1 and 3 for actives, 4 for passives, whose slot
    // 3 is filled in the next case.
    EXPECT_FALSE(Skills.EquipActiveSkill(0, -1, Learned("n02")));
    EXPECT_FALSE(Skills.EquipActiveSkill(0, 3, Skill("n02")));
    EXPECT_FALSE(Skills.EquipPassiveSkill(0, 4, Learned("np01")));
    EXPECT_FALSE(Skills.EquipActiveSkill(0, 1, Skill("np01"))) << "a passive";
    EXPECT_FALSE(Skills.EquipActiveSkill(0, 1, Learned("n09"))) << "above the realm";
    EXPECT_FALSE(Skills.EquipActiveSkill(0, 0, Skill("n01"))) << "in another slot";
    // Emptying a slot that does not exist, or one of a character with nothing there, passes
    // silently.
    Skills.UnequipActiveSkill(0, 3);
    Skills.UnequipActiveSkill(1, 1);
    EXPECT_EQ(equipped.Count, 0);
    EXPECT_EQ(Skills.CountSkillEquipped("n01"), 1);

    // Putting a skill again into the slot that already holds it is accepted, while a second slot
    // for it was refused above. This equip and the unequip after it make the two events.
    EXPECT_TRUE(Skills.EquipActiveSkill(0, 1, Skill("n01")));
    Skills.UnequipActiveSkill(0, 1);
    EXPECT_EQ(Skills.CountSkillEquipped("n01"), 0);
    EXPECT_EQ(equipped.Count, 2);
}

TEST_F(SkillManagerTest, APassiveOfThePlayerCountsOnTheSheetOrInTheAuraButNeverInBoth) {
    ReachRealm(4);
    AttributeSystem& sheet = AttributeSystem::Get();
    sheet.AddModifier({.Attribute = PhysicalAttack, .Value = 1000});
    // Adds up both routes by which a passive can count: the value on the sheet, and the bonus that
    // the manager reports on top. A skill that took both would push the result above the expected
    // figure.
    const auto attack = [&] {
        return AttributeFormula::ApplyPassiveBonus(PhysicalAttack, sheet.GetValue(PhysicalAttack),
                                                   Skills.GetPassiveBonus(0, PhysicalAttack));
    };
    // Static because a slot points at the skill data instead of copying it, and the manager's
    // slots outlive this function.
    static const SkillData own{.Id = "own",
                               .Type = SkillType::Passive,
                               .BonusAttribute = PhysicalAttack,
                               .BonusModType = ModifierType::Percent,
                               .BonusValue = 0.5f};
    Skills.ForceLearnSkill(own);

    ASSERT_TRUE(Skills.EquipPassiveSkill(0, 2, own));
    // Equipping twice must not stack: 1000 plus 50 percent stays 1500 and does not become 2000.
    ASSERT_TRUE(Skills.EquipPassiveSkill(0, 2, own));
    EXPECT_FLOAT_EQ(attack(), 1500);
    ASSERT_TRUE(Skills.EquipPassiveSkill(0, 2, Learned("np04")));
    // The replaced 50 percent has to be gone before the new 5 percent counts: 1000 × 1.05 = 1050.
    EXPECT_FLOAT_EQ(attack(), 1050);
    ASSERT_TRUE(Skills.EquipPassiveSkill(0, 3, own));
    Skills.UnequipPassiveSkill(0, 3);
    EXPECT_FLOAT_EQ(attack(), 1050);

    ASSERT_TRUE(Skills.EquipPassiveSkill(0, 3, own));
    const CharacterSkillSlots& slots = Skills.GetSlots(0);
    // The player's slot 3 is filled at this point, so an index out of range that fell back to the
    // player would show up here.
    EXPECT_FALSE(Skills.GetSlots(-1).PassiveSkills[3]);
    EXPECT_FALSE(Skills.GetSlots(6).PassiveSkills[3]);
    // The reference taken above is read again afterwards, so the reset has to clear the slots in
    // place. It also takes the passive's bonus back but leaves the plain 1000 on the sheet.
    Skills.ResetForLoad();
    EXPECT_FALSE(slots.PassiveSkills[3]);
    EXPECT_FLOAT_EQ(attack(), 1000);
    EXPECT_FALSE(Skills.HasLearned("own"));
}

TEST_F(SkillManagerTest, AurasReachTheWholePartyAndAnOwnBonusOnlyItsOwner) {
    ReachRealm(4);
    ASSERT_TRUE(Skills.EquipPassiveSkill(0, 0, Learned("np07")));
    CompanionData& hunter = Join("甲", "cb04_p");
    Join("乙", "cp06_p");
    Join("丙", "cp08_p");
    Join("丁", "cb10_p");
    Join("戊", "cg14_p");

    // The player's aura gives 0.05 and the first companion's 0.02, which makes 0.07 for everybody.
    // The second companion adds 0.04 for itself alone and reaches 0.11.
    EXPECT_FLOAT_EQ(Skills.GetPassiveBonus(0, CritRate), 0.07f);
    EXPECT_FLOAT_EQ(Skills.GetPassiveBonus(1, CritRate), 0.07f);
    EXPECT_FLOAT_EQ(Skills.GetPassiveBonus(2, CritRate), 0.11f);
    EXPECT_FLOAT_EQ(Skills.GetPassiveBonus(3, MagicalDefense), 0.02f);
    EXPECT_FLOAT_EQ(Skills.GetFormationDotDamageTakenReduction(), 0.07f);
    EXPECT_FLOAT_EQ(Skills.GetFormationEnemyAccuracyPercentSum(), -0.02f);

    // Leaving takes the 0.02 aura away and moves the others up one index. The companion with the
    // 0.04 of its own is now at 1 with 0.09, and index 2 has the player's 0.05 alone.
    ASSERT_TRUE(CompanionManager::Get().ToggleFormation(hunter));
    EXPECT_FLOAT_EQ(Skills.GetPassiveBonus(1, CritRate), 0.09f);
    EXPECT_FLOAT_EQ(Skills.GetPassiveBonus(2, CritRate), 0.05f);
    // Four companions remain, so the fifth place must not keep the passive of the one who has
    // moved up.
    EXPECT_FALSE(Skills.GetSlots(5).PassiveSkills[0]);

    static const SkillData ward{
        .Type = SkillType::Passive, .PassiveAuraWholeParty = true, .PassivePartyDotIncomingPercentReduction = 1.2f};
    // This passive alone asks for a reduction of 1.2, and the sum stops at 0.95, so some damage
    // still gets through.
    Skills.AssignCompanionInnateSkills(1, nullptr, &ward);
    EXPECT_FLOAT_EQ(Skills.GetFormationDotDamageTakenReduction(), 0.95f);
}

TEST_F(SkillManagerTest, ACompanionWithoutSkillIdsTakesItsTemplatesAndAWrongIdLeavesTheSlotEmpty) {
    // The passive id names an active skill, which is the wrong kind for that slot. The active id
    // is cleared only after Join has returned, so the slots need the explicit sync below.
    Join(CompanionPool::All()[63].Name, "n01").InnateActiveSkillId.clear();
    Join("", "cb01_p");
    Skills.SyncCompanionInnateSkillsFromFormation();

    ASSERT_TRUE(Skills.GetSlots(1).ActiveSkills[0]);
    // Comparing addresses shows that the slot points into the table itself, and that template 63
    // goes with the active skill at the same index.
    EXPECT_EQ(Skills.GetSlots(1).ActiveSkills[0]->Data, &CompanionSkillsDefinitions::Actives()[63]);
    EXPECT_FALSE(Skills.GetSlots(1).PassiveSkills[0]);
    EXPECT_FALSE(Skills.GetSlots(2).PassiveSkills[0]);
}

} // namespace
} // namespace Qavo

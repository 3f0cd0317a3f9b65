/*
 * Checks how companions gain values, wear equipment, join and leave the formation and break
 * through to higher realms. The fixture replaces the realm records with small ones of its own, so
 * that costs, chances and bonuses are known numbers. Most tests hand companions to the
 * CompanionManager through Own and watch its events with spies; those about values use a
 * CompanionData alone. Breakthroughs also depend on the RealmManager, whose cultivation pays for
 * them and whose realm limits them, and leaving the formation depends on room in the
 * InventoryManager.
 */
#include "Companion/CompanionManager.h"
#include "Equipment/GemDatabase.h"
#include "Inventory/InventoryManager.h"
#include "Realm/RealmManager.h"
#include "Skill/SkillManager.h"
#include "Support/Shorthand.h"
#include "Support/WorldTest.h"

#include <limits>

namespace Qavo {
namespace {

using enum AttributeType;
using Tips = std::vector<std::string>;

CompanionData::Piece MakePiece(EquipmentSlot slot) {
    auto piece = std::make_shared<EquipmentInstance>();
    piece->Data.Id = "piece";
    piece->Data.Slot = slot;
    return piece;
}

class CompanionTest : public WorldTest {
protected:
    /// In the first realm the first level all but always fails, and the last always succeeds.
    CompanionTest() {
        DeleteRealmRecords(Assets);
        // The costly, nearly hopeless level is the first of realm 1. The loop adds the others,
        // which makes LevelsPerRealm in all.
        std::string levels = R"(<Level cultivation="4000" successRate="1e-9" failureLossRate="0.1"/>)";
        for (int level = 1; level < RealmManager::LevelsPerRealm; ++level)
            levels += R"(<Level cultivation="500" successRate="1"/>)";
        Assets.Write("Realms/0.xml", R"(<Realm name="凡人" major="FanRen"/>)");
        Assets.Write("Realms/1.xml", R"(<Realm name="炼气" major="LianQi" pointsPerLevel="3" pointsOnEntry="7">
            <Bonus attribute="MaxHP" value="10"/>)" +
                                         levels + "</Realm>");
        Assets.Write("Realms/2.xml", R"(<Realm name="筑基" major="ZhuJi" pointsPerLevel="20" pointsOnEntry="100">
            <Bonus attribute="MaxHP" type="Percent" value="0.5"/><Bonus attribute="CritRate" value="0.3"/>
            <Bonus attribute="Speed" value="4"/></Realm>)");
    }

    // Hands the companion over and returns a reference to it. The local pointer ends with this
    // call, so the reference is good only while the manager keeps the companion.
    static CompanionData& Own(const std::string& name, bool isInFormation = false) {
        const auto companion = std::make_shared<CompanionData>();
        companion->Name = name;
        companion->IsInFormation = isInFormation;
        companion->FillInnateSkillIdsFromTemplateIfEmpty();
        Companions().AddCompanion(companion);
        return *companion;
    }

    static CompanionData& OwnAt(int major, int minor) {
        CompanionData& companion = Own("a");
        companion.MajorIndex = major;
        companion.MinorLevel = minor;
        return companion;
    }

    static CompanionManager& Companions() { return CompanionManager::Get(); }

    // Joins the members' names in order of their places, so that one string comparison covers both
    // who is in and where.
    static std::string Formation() {
        std::string names;
        for (const auto& member : Companions().FormationCompanions())
            names += member->Name;
        return names;
    }
};

TEST_F(CompanionTest, ValuesComeFromAptitudeAndPoints) {
    CompanionData companion;
    companion.SetAptitude(1.2f);
    companion.AvailablePoints = 20;
    // Each attribute gets a different number of points, 20 in all, so that swapped attributes
    // would show in the values.
    for (const auto& [attribute, points] :
         {std::pair{Strength, 1}, {Spirit, 2}, {Constitution, 3}, {Root, 4}, {Agility, 10}})
        ASSERT_TRUE(companion.AllocatePoint(attribute, points));

    const std::pair<AttributeType, float> expected[] = {
        {MaxHP, 180},
        {MaxMP, 44},
        {PhysicalAttack, 17},
        {MagicalAttack, 17.2f},
        {PhysicalDefense, 18},
        {MagicalDefense, 15.6f},
        {Speed, 20},
        {DodgeRate, 0.01f},
        {CritRate, 0.01f},
        {CritDamage, 1.5f},
        {Block, 0},
    };
    for (const auto& [attribute, value] : expected)
        EXPECT_FLOAT_EQ(companion.GetAggregatedAttributeValue(attribute), value) << NameOf(attribute);
}

TEST_F(CompanionTest, PointsAreNeitherMadeNorLost) {
    CompanionData companion;
    companion.AvailablePoints = 5;
    // Refused in turn are two attributes that take no points, a count of zero, a negative count
    // and more points than are available.
    for (const auto& [attribute, points] : {std::pair{Wisdom, 1}, {MaxHP, 1}, {Root, 0}, {Root, -1}, {Root, 6}})
        EXPECT_FALSE(companion.AllocatePoint(attribute, points));
    ASSERT_TRUE(companion.AllocatePoint(Root, 3));
    EXPECT_EQ(companion.AvailablePoints, 2);
    companion.RefundAllAllocatedPoints();
    EXPECT_EQ(companion.AvailablePoints, 5);
    EXPECT_EQ(companion.GetTotalAllocatedPoints(), 0);

    // Adding these up would overflow an int. The refund has to stop at the largest value instead
    // of turning negative.
    companion.AllocatedPoints[Root] = companion.AllocatedPoints[Spirit] = std::numeric_limits<int>::max();
    companion.RefundAllAllocatedPoints();
    EXPECT_EQ(companion.AvailablePoints, std::numeric_limits<int>::max());
}

TEST_F(CompanionTest, WornPiecesAddTheirFlatValuesBeforeTheirPercentages) {
    const AffixData healthPercent{.AffixName = "", .Attribute = MaxHP, .Type = ModifierType::Percent};
    const GemData& gem = GemDatabase::All().front();
    const auto helmet = MakePiece(EquipmentSlot::Helmet);
    helmet->Data.BaseAttributes = {{MaxHP, ModifierType::Flat, 50}, {DodgeRate, ModifierType::Flat, 5}};
    helmet->Affixes = {{&healthPercent, 0.1f}};
    CompanionData companion;
    companion.SetAptitude(2);

    // Equip returns null both for a refused piece and for one put into an empty slot. Only the
    // unchanged health of 200 shows that a helmet was not accepted as boots.
    EXPECT_EQ(companion.Equip(helmet, EquipmentSlot::Boots), nullptr);
    EXPECT_EQ(companion.GetAggregatedAttributeValue(MaxHP), 200);
    EXPECT_EQ(companion.Equip(helmet, EquipmentSlot::Helmet), nullptr);
    // Flat first, then percent: (200 + 50) * 1.1 = 275. The other order would give 270.
    EXPECT_FLOAT_EQ(companion.GetAggregatedAttributeValue(MaxHP), 275);
    // The aggregated value is the raw sum; GetFinalValue is the one that keeps a rate within 1.
    EXPECT_EQ(companion.GetAggregatedAttributeValue(DodgeRate), 5);
    EXPECT_LE(companion.GetFinalValue(DodgeRate), 1);

    const auto jewelled = MakePiece(EquipmentSlot::Helmet);
    // A socket with an id that matches no gem adds nothing and does not disturb the valid one
    // beside it.
    jewelled->GemSockets = {"", "unknown", gem.Id};
    EXPECT_EQ(companion.Equip(jewelled, EquipmentSlot::Helmet), helmet);
    const ModifierSums sums = companion.AccumulateEquipmentAttributeModifiers(gem.Attribute);
    // The gem may be flat or percent. Adding both sums works for either and also shows that it was
    // counted once.
    EXPECT_EQ(sums.Flat + sums.Percent, gem.Value);
}

TEST_F(CompanionTest, RealmBonusesAreFlatAndScaleWithAptitude) {
    CompanionData companion;
    // Each entry is the position a breakthrough started from, and the bonus is that of the realm
    // it led to. The first two lead into realm 1 and give 10 each, {1, 9} leads into realm 2 and
    // gives 0.5, and the unknown position gives nothing.
    companion.BreakthroughHistory = {{0, 0}, {1, 0}, {1, 9}, {77, -3}};
    companion.SetAptitude(2);
    // The 0.5 is marked as a percentage in the record but is added like a plain number, then
    // scaled by the aptitude of 2.
    EXPECT_EQ(companion.GetAggregatedAttributeValue(MaxHP), 2 * (100 + 10 + 10 + 0.5f));
    EXPECT_EQ(companion.GetAggregatedAttributeValue(Speed), 8);
    // The record of realm 2 also names a critical rate of 0.3, which does not reach the companion.
    EXPECT_EQ(companion.GetAggregatedAttributeValue(CritRate), 0.01f);

    // An aptitude from a save is raised to at least 0.01, but the bonuses already worked out stay
    // as they are until they are recalculated.
    companion.SetAptitudeFromSave(-1);
    EXPECT_EQ(companion.Aptitude(), 0.01f);
    EXPECT_EQ(companion.BonusSpeed, 8);
}

TEST_F(CompanionTest, MembersKeepTheirPlacesAndASixthIsRefused) {
    CompanionData& e = Own("e");
    Own("a", true);
    CompanionData& b = Own("b", true);
    Own("c", true);
    CompanionData& d = Own("d");
    // The spies start after the first companions are in place, so only what follows is counted.
    const EventSpy tips(Events::FloatTip);
    const EventSpy changes(Events::CompanionFormationChanged);

    ASSERT_TRUE(Companions().ReplaceCompanion(b, d));
    ASSERT_TRUE(Companions().ToggleFormation(e));
    // Joins as the fifth member directly through AddCompanion, which raises no formation event;
    // the two changes counted below are the replacement and the toggle.
    Own("f", true);
    EXPECT_FALSE(Companions().ToggleFormation(b));

    // The newcomer d takes over the place of b, and e is appended although it was owned first:
    // places follow joining, not ownership.
    EXPECT_EQ(Formation(), "adcef");
    // Companions count from 1, and -1 means not in the formation.
    EXPECT_EQ(Companions().GetCharIndex(d), 2);
    EXPECT_EQ(Companions().GetByCharIndex(2).get(), &d);
    EXPECT_EQ(Companions().GetCharIndex(b), -1);
    EXPECT_EQ(tips.Payloads, Tips{"阵容已满（最多5个伙伴）"});
    EXPECT_EQ(changes.Count, 2);
    Companions().ClearAllCompanions();
    EXPECT_EQ(Formation(), "");
}

TEST_F(CompanionTest, ALeaverNeedsRoomInTheRingForEveryPiece) {
    InventoryManager& ring = InventoryManager::Get();
    // Leaves a single free slot, one too few for the two pieces worn below.
    while (ring.FreeSlots() > 1)
        ASSERT_EQ(ring.AddEquipmentWithInstance(MakePiece(EquipmentSlot::Chest)), 1);
    CompanionData& companion = Own("a", true);
    const auto helmet = MakePiece(EquipmentSlot::Helmet);
    const auto boots = MakePiece(EquipmentSlot::Boots);
    companion.Equip(helmet, EquipmentSlot::Helmet);
    companion.Equip(boots, EquipmentSlot::Boots);
    const EventSpy tips(Events::FloatTip);

    EXPECT_FALSE(Companions().ToggleFormation(companion));
    EXPECT_EQ(tips.Payloads, Tips{"纳戒空间不足，无法下阵，请清理！"});
    EXPECT_EQ(Formation(), "a");
    // The room is checked before anything is moved, so a refusal leaves the companion fully
    // dressed.
    EXPECT_EQ(companion.GetEquipment(EquipmentSlot::Helmet), helmet);

    // Frees the first slot. With the last one still empty there is now room for both pieces, and
    // they land in these two slots.
    ring.RemoveItem(0, 1);
    EXPECT_TRUE(Companions().ToggleFormation(companion));
    EXPECT_EQ(Formation(), "");
    EXPECT_EQ(companion.Equipment, WornEquipment{});
    EXPECT_EQ(ring.GetEquipmentInstance(0), helmet);
    EXPECT_EQ(ring.GetEquipmentInstance(ring.Capacity() - 1), boots);
}

TEST_F(CompanionTest, ANewcomerInheritsEverythingButAptitudeAndSkills) {
    CompanionData& leaver = Own("拾荒少年", true);
    CompanionData& newcomer = Own("真仙");
    const auto boots = MakePiece(EquipmentSlot::Boots);
    leaver.MajorIndex = 1;
    leaver.BreakthroughHistory = {{0, 0}};
    // Setting the history does not update the bonuses, so they are worked out here; the leaver
    // must have some to lose.
    leaver.RecalculateBreakthroughBonuses();
    leaver.AvailablePoints = 6;
    leaver.AllocatedPoints[Root] = 4;
    leaver.PendingElixirSuccessBonus = 7;
    leaver.Equip(boots, EquipmentSlot::Boots);
    newcomer.SetAptitude(3);

    ASSERT_TRUE(Companions().ReplaceCompanion(leaver, newcomer));

    EXPECT_EQ(newcomer.GetRealmName(), "炼气1层");
    // The history is inherited but the bonus is worked out anew with the newcomer's own aptitude:
    // 10 * 3 = 30.
    EXPECT_EQ(newcomer.BonusMaxHP, 30);
    EXPECT_EQ(newcomer.AvailablePoints, 6);
    EXPECT_EQ(newcomer.GetAllocatedPoints(Root), 4);
    // The inherited 7 is limited to 1, the most a success bonus can be.
    EXPECT_EQ(newcomer.PendingElixirSuccessBonus, 1);
    EXPECT_EQ(newcomer.GetEquipment(EquipmentSlot::Boots), boots);
    // Slot group 1 belongs to the first companion's place and must now hold the newcomer's innate
    // skill.
    EXPECT_EQ(SkillManager::Get().GetSlots(1).ActiveSkills[0].value().Data->Id, "cw04_a");
    // The leaver is left as a beginner, so progress is moved and not copied.
    EXPECT_EQ(leaver.GetRealmName(), "凡人");
    EXPECT_EQ(leaver.BonusMaxHP, 0);
    EXPECT_EQ(leaver.AvailablePoints + leaver.GetTotalAllocatedPoints(), 0);
    EXPECT_EQ(leaver.Equipment, WornEquipment{});
}

TEST_F(CompanionTest, AReplacementThatWouldWipeAMemberIsRefused) {
    CompanionData& a = Own("a", true);
    CompanionData& b = Own("b", true);
    CompanionData& c = Own("c");
    CompanionData& d = Own("d");
    CompanionData stranger;
    a.MajorIndex = 2;

    // A replacement empties the one who leaves, so replacing a member by himself would destroy his
    // progress. Also refused are a newcomer who is already a member, one who is not owned, and a
    // leaver who is not in the formation.
    EXPECT_FALSE(Companions().ReplaceCompanion(a, a));
    EXPECT_FALSE(Companions().ReplaceCompanion(b, a));
    EXPECT_FALSE(Companions().ReplaceCompanion(a, stranger));
    EXPECT_FALSE(Companions().ReplaceCompanion(c, d));

    EXPECT_EQ(Formation(), "ab");
    EXPECT_EQ(a.MajorIndex, 2);
}

TEST_F(CompanionTest, ABreakthroughIsPaidByThePlayerAndStopsAtThePlayersRealm) {
    // The player stands at the first level of realm 2, so the companion, two steps below, may take
    // exactly two.
    RealmManager::Get().RestoreState(2, 0, 100'000, {});
    CompanionData& companion = OwnAt(1, 8);
    const EventSpy tips(Events::FloatTip);
    const EventSpy successes(Events::CompanionBreakthroughSuccess);

    EXPECT_TRUE(Companions().TryBreakthrough(companion));
    EXPECT_TRUE(Companions().TryBreakthrough(companion));
    EXPECT_FALSE(Companions().TryBreakthrough(companion));

    EXPECT_EQ(companion.GetRealmName(), "筑基1层");
    EXPECT_EQ(companion.BreakthroughHistory, (std::vector<RealmPosition>{{1, 8}, {1, 9}}));
    // Reaching the last level of realm 1 gives 3 points. Entering realm 2 gives its 20 per level
    // and its 100 for entry.
    EXPECT_EQ(companion.AvailablePoints, 3 + 20 + 100);
    EXPECT_EQ(companion.BonusMaxHP, 10.5f);
    // Two steps at 500 each are taken from the player's cultivation; the refused third costs
    // nothing.
    EXPECT_EQ(RealmManager::Get().CurrentCultivation(), 99'000);
    EXPECT_EQ(successes.Count, 2);
    EXPECT_EQ(tips.Payloads, Tips{"伙伴境界不能超过主角！"});
}

TEST_F(CompanionTest, AFailureCostsAShareAndRaisesTheNextChance) {
    RealmManager& player = RealmManager::Get();
    // The amount is chosen so that the loss, a tenth of the cost of 4000, leaves 3999.
    player.RestoreState(2, 0, 4399, {});
    CompanionData& companion = OwnAt(1, 0);
    const EventSpy tips(Events::FloatTip);
    const EventSpy failures(Events::CompanionBreakthroughFailed);

    EXPECT_FALSE(Companions().TryBreakthrough(companion));
    EXPECT_EQ(player.CurrentCultivation(), 3999);

    // One short of the cost: refused without a word, and the pill is kept.
    companion.PendingElixirSuccessBonus = 1;
    EXPECT_FALSE(Companions().TryBreakthrough(companion));
    EXPECT_EQ(companion.PendingBreakthroughFailurePityBonus, 0.05f);
    EXPECT_EQ(tips.Payloads, Tips{"突破失败，成功率+5%（下次突破生效）"});
    EXPECT_EQ(failures.Count, 1);

    // The missing point makes the attempt affordable. The pill's bonus of 1 alone makes success
    // certain, and success uses up both bonuses.
    player.AddCultivation(1, false);
    EXPECT_TRUE(Companions().TryBreakthrough(companion));
    EXPECT_EQ(companion.PendingElixirSuccessBonus, 0);
    EXPECT_EQ(companion.PendingBreakthroughFailurePityBonus, 0);
}

} // namespace
} // namespace Qavo

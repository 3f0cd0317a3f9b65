/*
 * Launches the game from chosen save data and compares what then runs, or what it would save
 * again, with what a sound game may hold. Most tests go one way, from a SaveData through
 * LaunchFrom to Running(); others play first, save and launch again. Together they settle how the
 * restore treats values out of range, unknown ids, repeats and overlong lists, and that its
 * filters come before the bounds are counted. Some tests also compare the state of the random
 * generator, since a restored piece must draw exactly as a new one does.
 */
#include "Save/SaveRestore.h"

#include "Attribute/AttributeSystem.h"
#include "Cave/CaveManager.h"
#include "Companion/CompanionManager.h"
#include "Engine/Random.h"
#include "Equipment/EquipmentDatabase.h"
#include "Inventory/ItemDatabase.h"
#include "Realm/RealmManager.h"
#include "Save/SaveLimits.h"
#include "Save/SavedItems.h"
#include "Skill/SkillManager.h"
#include "Support/FlowTest.h"
#include "Support/LateGame.h"

#include <gmock/gmock.h>

namespace Qavo {
namespace {

using testing::_;
using testing::ElementsAre;

using SaveRestoreTest = FlowTest;

// A piece of the first realm for the weapon slot, which is s3 in the id as s2 is the chest and s4
// the boots. Quality 2 is EquipmentQuality::Treasure, which the tests pass when they look the same
// piece up.
const SaveEquipment Sword{.DataId = "equip_r1_s3_abcdef", .Quality = 2, .MainAttrBaseValues = {80, 35}};

/// What the party takes into a fight, which follows from the record but is not in it.
std::vector<float> PartyAttributes() {
    // The player's value of an attribute is followed by those of the formation in its order. Two
    // lists can be compared place by place only while the formation has the same members in the
    // same order.
    std::vector<float> values;
    for (const AttributeType attribute : EnumValues<AttributeType>) {
        values.push_back(AttributeSystem::Get().GetValue(attribute));
        for (const auto& companion : CompanionManager::Get().FormationCompanions())
            values.push_back(companion->GetAggregatedAttributeValue(attribute));
    }
    return values;
}

TEST_F(SaveRestoreTest, ASaveSealedByTheOpensslCommandComesBackWhole) {
    LaunchFromFile(ReadFixture("Saves/Level4.dat"));
    SaveData expected = SaveJson::Read(ReadFixture("Saves/Level4.json"));
    // The running game writes the empty slots of its ring as well, so the hand-written list is
    // filled up to the 120 slots.
    expected.InventorySlots.resize(120);
    EXPECT_EQ(SaveJson::Write(Running()), SaveJson::Write(expected));
}

TEST_F(SaveRestoreTest, TheLargestGameSurvivesARestart) {
    Launch().StartNewGame("太上");
    BuildLargestGame();
    SaveManager::Get().Save();
    EXPECT_LE(Files.Read("save.dat").size(), SaveLimits::LargestRealSaveBytes);
    const SaveData before = Running();
    const std::vector<float> attributesBefore = PartyAttributes();
    // Makes sure that the built game really is a full one, down to the last of its 1000 slots,
    // before the comparison below is given any weight.
    ASSERT_EQ(before.InventorySlots.at(999).EquipInstance.value().Affixes.size(), 8);

    Launch();
    EXPECT_TRUE(Running() == before);
    // Compared to within a few units in the last place, since sums of floats may be added up in
    // another order after a restart.
    EXPECT_THAT(PartyAttributes(), testing::Pointwise(testing::FloatEq(), attributesBefore));
}

TEST_F(SaveRestoreTest, TheFormationKeepsItsOrderAndSoDoesTheBench) {
    LaunchFrom({.Companions = {{.Name = "甲"}, {.Name = "乙"}, {.Name = "丙"}, {.Name = "丁"}, {.Name = "戊"}}});
    // They join as fifth, first and third, which differs from the order of the roster. A restore
    // that merely walked the roster would give 甲, 丙, 戊 instead.
    for (const int joiner : {4, 0, 2})
        ASSERT_TRUE(CompanionManager::Get().ToggleFormation(*CompanionManager::Get().AllCompanions().at(joiner)));

    Launch();
    const auto named = [](const char* name) { return testing::Pointee(testing::Field(&CompanionData::Name, name)); };
    EXPECT_THAT(CompanionManager::Get().FormationCompanions(), ElementsAre(named("戊"), named("甲"), named("丙")));
    // Only the places of the two on the bench are fixed here; the underscores accept any
    // companion.
    EXPECT_THAT(CompanionManager::Get().AllCompanions(), ElementsAre(_, named("乙"), _, named("丁"), _));
}

TEST_F(SaveRestoreTest, AnAbsenceIsPaidAtTheRatesOfTheRestoredGame) {
    Launch().StartNewGame("太上");
    BuildLateGame();
    // Taken while the game still runs, as the expected pay of one hour. If the absence were
    // settled before the restore had finished, it would be paid at other rates.
    const CaveManager::OfflineReward hour = CaveManager::Get().CalculateOfflineReward(3600);
    const float cultivation = RealmManager::GetIdleCultivationGrantedFromBase(hour.Cultivation);
    const std::int64_t lingBi = Running().LingBi;
    Quit();

    // The clock moves between Quit and Start, so that the hour passes while no game is running.
    Clock.Elapsed += 3600;
    Start();
    // The spy has to listen before the initializer runs, which is why this test takes the steps of
    // a launch one by one.
    const EventSpy settled(Events::CaveOfflineSettled);
    Scene::Current().CreateObject("GameInitializer").Add<GameInitializer>();
    // A frame of no length, so that the running game earns nothing on top of the settled hour.
    RunFrame(0);
    ASSERT_EQ(settled.Count, 1);
    EXPECT_FLOAT_EQ(settled.Payloads[0].Cultivation, cultivation);
    EXPECT_EQ(Running().LingBi, lingBi + hour.LingBi);
}

TEST_F(SaveRestoreTest, ThePlayersNumbersAreBroughtIntoRange) {
    // MajorIndex 99 comes down to 19 and MinorLevel -3 up to 0. Of the two entries for Root the
    // later one counts, so two points are allocated in all. A fourth active skill has no slot and
    // falls away, while n01 stays in the third, as the unknown id before it leaves its place
    // empty.
    LaunchFrom({.MajorIndex = 99,
                .MinorLevel = -3,
                .BreakthroughHistory = {{-1, 77}},
                .AllocatedPoints = {{"Root", 1}, {"MaxHP", 999}, {"Luck", 5}, {"Root", 2}},
                .CurrentStageIndex = 1'000'000,
                .LearnedSkillIds = {"gone", "n02", "n01"},
                .SkillSlots = {{0, {"gone", "", "n01", "n02"}, {"n02"}}, {1, {"n02"}}},
                .PlayerSpiritRootElements = {"None", "Wind"},
                .BgmVolume = 1.5f});
    const SaveData data = Running();
    EXPECT_EQ(std::pair(data.MajorIndex, data.MinorLevel), std::pair(19, 0));
    EXPECT_THAT(data.BreakthroughHistory, ElementsAre(SaveIntPair{0, 9}));
    EXPECT_EQ(AttributeSystem::Get().GetTotalAllocatedPoints(), 2);
    EXPECT_EQ(data.CurrentStageIndex, 20'000);
    EXPECT_THAT(data.LearnedSkillIds, ElementsAre("n01", "n02"));
    EXPECT_EQ(data.SkillSlots.at(0), (SaveSkillSlot{0, {"", "", "n01"}, {"", "", "", ""}}));
    EXPECT_EQ(data.PlayerSpiritRootElements.size(), 5);
    EXPECT_EQ(data.BgmVolume, 1);

    // The save names no realm here: the long history alone carries the player up to the last one.
    LaunchFrom({.BreakthroughHistory = std::vector<SaveIntPair>(500), .CurrentStageIndex = -5});
    EXPECT_EQ(Running().MajorIndex, 19);
    EXPECT_EQ(Running().CurrentStageIndex, 0);
}

TEST_F(SaveRestoreTest, NoBalancePointOrCountIsNegativeAndARestoredStackKeepsItsCount) {
    // Seventy unknown elements stand before the two good ones, so a list that was cut first would
    // lose both.
    std::vector<std::string> elements(70, "Gone");
    elements.insert(elements.end(), {"Fire", "Fire"});
    LaunchFrom({.LingBi = std::numeric_limits<std::int64_t>::min(),
                .XianYuan = -1,
                .Cultivation = -5,
                .AvailablePoints = -7,
                .AllocatedPoints = {{"Root", -2}},
                .InventorySlots = {{"con_005", std::numeric_limits<int>::max()}, {"equip_r1_s3", 5}, {"con_005", -4}},
                .Companions = {{.Name = "阿青", .AvailablePoints = -3, .AllocatedPoints = {{"Strength", -4}}}},
                .RecruitPoints = -1,
                .PlayerSpiritRootElements = std::move(elements),
                .CurrentLingQi = -9});
    const SaveData data = Running();
    EXPECT_EQ(std::tuple(data.LingBi, data.XianYuan, data.Cultivation, data.AvailablePoints, data.RecruitPoints),
              std::tuple(0, 0, 0.f, 0, 0));
    EXPECT_EQ(data.CurrentLingQi, 0);
    EXPECT_EQ(AttributeSystem::Get().GetTotalAllocatedPoints(), 0);
    // The full stack is kept at the largest int, the piece of equipment comes down to one, and the
    // stack with a negative count leaves its slot empty.
    EXPECT_THAT(std::span(data.InventorySlots).first(3),
                ElementsAre(testing::Field(&SaveItemSlot::Count, std::numeric_limits<int>::max()),
                            testing::Field(&SaveItemSlot::Count, 1), SaveItemSlot{}));
    EXPECT_EQ(data.Companions.at(0).AvailablePoints, 0);
    EXPECT_EQ(CompanionManager::Get().AllCompanions().at(0)->GetTotalAllocatedPoints(), 0);
    EXPECT_THAT(data.PlayerSpiritRootElements, ElementsAre("Fire", "Fire")) << "the unknown ones go before the cut";
}

TEST_F(SaveRestoreTest, AnOlderSavesRepeatedSkillsAndLongerNamesAreKept) {
    // Five thousand repeats of one skill come before the other, so that the second is kept only if
    // repeats are removed before the list is measured.
    std::vector<std::string> learned(5'000, "cg01_a");
    learned.emplace_back("cg02_a");
    // Thirteen characters, which the restore takes over whole, both in the running game and in
    // what that game saves again.
    const std::string elder = "上古遗留的一位无名散修前辈";
    LaunchFrom({.Companions = {{.Name = elder}}, .LearnedSkillIds = std::move(learned)});
    EXPECT_TRUE(SkillManager::Get().HasLearned("cg01_a"));
    EXPECT_TRUE(SkillManager::Get().HasLearned("cg02_a")) << "the repeats go before the bound is counted";
    EXPECT_EQ(CompanionManager::Get().AllCompanions().at(0)->Name, elder);
    EXPECT_EQ(Running().Companions.at(0).Name, elder);
}

TEST_F(SaveRestoreTest, TheRulesOfTheRestoreRunBeforeTheBoundsOfTheLists) {
    // What the restore drops, or replaces by a later entry, comes first and past every bound; what it keeps, last.
    std::vector<SaveStringInt> points(100, {"Luck", 5});
    points.push_back({"Strength", 3});
    std::vector<std::string> learned(600, "gone");
    learned.insert(learned.end(), {"n05", "n01"});
    // Records of the player's slots that place nothing, then one that does.
    std::vector<SaveSkillSlot> skills(SaveLimits::MaxSkillRecords, {0, {"gone", ""}, {""}});
    skills.push_back({0, {"", "n01"}});
    std::vector<std::string> codes(300, "FIRST");
    codes.emplace_back("SECOND");
    SaveEquipment sword = Sword;
    sword.EnhanceLevel = -1000;
    // Ten unknown affixes before a full set of good ones: the whole set must survive, which it
    // would not if the bound counted the unknown ones.
    sword.Affixes.assign(10, {"gone"});
    sword.Affixes.insert(sword.Affixes.end(), SaveLimits::MaxAffixes, {"暴击率", "CritRate", "Flat", 0.02f});
    // Unknown pieces for the slot come first, then the sword. An entry that is refused must
    // neither use up the bound nor clear what an earlier one put on.
    std::vector<SaveStringEquip> worn(20, {"Weapon", SaveEquipment{.DataId = "gone"}});
    worn.push_back({"Weapon", sword});
    // Boots in the weapon's slot are refused, so the sword stays.
    worn.push_back({"Weapon", SaveEquipment{.DataId = "equip_r1_s4_abcdef"}});
    SaveEquipment forged = Sword;
    // Far above what the piece allows, as -1000 on the worn one is far below; the two show both
    // ends of the range.
    forged.EnhanceLevel = 1000;
    // Ids that the restore reads as a weapon of the first realm, which cutting them to length or taking out a control
    // character would make no piece's, and an unknown id that taking out its control character would make known.
    const std::string zeros = "equip_r000000000001_s3";
    const std::string tab = "equip_r1_\t3";
    LaunchFrom({.MajorIndex = 1,
                .AllocatedPoints = std::move(points),
                .InventorySlots = {{Sword.DataId, 1, forged},
                                   {zeros, 1, SaveEquipment{.DataId = zeros, .Quality = 2}},
                                   {tab, 1, SaveEquipment{.DataId = tab, .Quality = 2}},
                                   {"mat_001\x01", 5}},
                .LearnedSkillIds = std::move(learned),
                .SkillSlots = std::move(skills),
                .PlayerEquipment = std::move(worn),
                .SpiritRootTiers = {{"Fire", 1, 1}, {"Water", 2, 1}, {"Fire", 3, 1}},
                .RedeemedCodes = std::move(codes)});

    const SaveData data = Running();
    EXPECT_THAT(data.AllocatedPoints, testing::Contains(SaveStringInt{"Strength", 3}));
    EXPECT_TRUE(SkillManager::Get().HasLearned("n05"));
    EXPECT_THAT(data.RedeemedCodes, ElementsAre("FIRST", "SECOND"));
    ASSERT_THAT(data.PlayerEquipment, testing::SizeIs(1));
    EXPECT_EQ(data.PlayerEquipment[0].Equip->DataId, Sword.DataId);
    EXPECT_EQ(data.PlayerEquipment[0].Equip->EnhanceLevel, 0) << "an enhance level is brought into its range";
    EXPECT_EQ(data.PlayerEquipment[0].Equip->Affixes.size(), SaveLimits::MaxAffixes);
    EXPECT_EQ(data.InventorySlots.at(0).EquipInstance->EnhanceLevel,
              EquipmentDatabase::FindById(Sword.DataId, EquipmentQuality::Treasure)->MaxEnhanceLevel);
    // Both spellings are read as realm 1 and slot 3, and the slot and its piece then carry the
    // plain id, so the odd spelling does not return to the file.
    for (const int slot : {1, 2}) {
        EXPECT_EQ(data.InventorySlots.at(slot).ItemId, "equip_r1_s3") << slot;
        EXPECT_THAT(data.InventorySlots.at(slot).EquipInstance,
                    testing::Optional(testing::Field(&SaveEquipment::DataId, "equip_r1_s3")));
    }
    // The control character makes this id unknown. It is not taken out to arrive at mat_001, so
    // the slot stays empty.
    EXPECT_EQ(data.InventorySlots.at(3), SaveItemSlot{});
    EXPECT_THAT(data.SkillSlots.at(0).ActiveIds, ElementsAre("", "n01", ""));
    EXPECT_THAT(std::span(data.SpiritRootTiers).first(2),
                ElementsAre(SaveSpiritRootTier{"Fire", 3, 1}, SaveSpiritRootTier{"Water", 2, 1}))
        << "each element where it first came, as the restore keeps them";
}

TEST_F(SaveRestoreTest, SeveralRecordsOfThePlayersSkillSlotsPlaceWhatTheyWouldInTurnHoweverManyThereAre) {
    // The player stands in realm 4: n09 needs 5. A slot refuses a skill that another slot of its kind holds.
    using Ids = std::vector<std::string>;
    // Seven records for one slot, more than the player has active slots. They replace one another
    // in turn, so n07 is left, and keeping only the first few records would give another skill.
    const std::vector<SaveSkillSlot> sevenForTheFirstSlot = [] {
        std::vector<SaveSkillSlot> records;
        for (const char* const id : {"n01", "n02", "n03", "n04", "n05", "n06", "n07"})
            records.push_back({0, {id}});
        return records;
    }();
    // The second case refuses n01 for the first slot because the second slot holds it. In the
    // third, n02 takes the place of n01 first, which frees n01 for the next slot within the same
    // record. In the fourth, n09 needs a higher realm, n08 is not among the learned skills, np02
    // and n02 are each of the other kind and "gone" is unknown; a refused skill leaves what its
    // slot already held.
    const struct {
        const char* Name;
        std::vector<SaveSkillSlot> Records;
        Ids Actives;
        Ids Passives;
    } cases[] = {
        {"the last of seven stands", sevenForTheFirstSlot, {"n07", "", ""}, {"", "", "", ""}},
        {"held in another slot", {{0, {"", "n01"}}, {0, {"n01"}}}, {"", "n01", ""}, {"", "", "", ""}},
        {"freed by the same record", {{0, {"n01"}}, {0, {"n02", "n01"}}}, {"n02", "n01", ""}, {"", "", "", ""}},
        {"refused: too high a realm, not learned, of the other kind, unknown",
         {{0, {"n01"}, {"np01"}}, {0, {"n09"}}, {0, {"n08"}}, {0, {"np02"}, {"n02"}}, {0, {"gone"}, {"gone"}}},
         {"n01", "", ""},
         {"np01", "", "", ""}},
        {"passives alike", {{0, {}, {"np01"}}, {0, {}, {"np02", "np01"}}}, {"", "", ""}, {"np02", "np01", "", ""}},
    };
    for (const auto& [name, records, actives, passives] : cases) {
        SCOPED_TRACE(name);
        LaunchFrom({.MajorIndex = 4,
                    .LearnedSkillIds = {"n01", "n02", "n03", "n04", "n05", "n06", "n07", "n09", "np01", "np02"},
                    .SkillSlots = records});
        const CharacterSkillSlots& slots = SkillManager::Get().GetSlots(0);
        // Writes an empty slot as an empty id, the form that the save uses too, so the same
        // expected list serves for the live slots and the saved ones.
        const auto idsOf = [](const auto& held) {
            Ids ids;
            for (const SkillSlot& slot : held)
                ids.push_back(slot ? slot->Data->Id : "");
            return ids;
        };
        EXPECT_EQ(idsOf(slots.ActiveSkills), actives);
        EXPECT_EQ(idsOf(slots.PassiveSkills), passives);
        EXPECT_THAT(Running().SkillSlots.at(0).ActiveIds, testing::ElementsAreArray(actives));
    }
}

TEST_F(SaveRestoreTest, TheRingsCapacityFollowsTheSaveWithinItsLimits) {
    // A ring holds from 100 to 1000 slots. A saved capacity of 0 grows to 150 to keep its 150
    // items, 5000 is cut to 1000 together with the items past it, and 40 and -1 are raised to 100.
    const std::tuple<int, int, int> cases[] = {{0, 150, 150}, {5000, 1200, 1000}, {40, 0, 100}, {-1, 0, 100}};
    for (const auto& [saved, slots, restored] : cases) {
        LaunchFrom({.InventoryCapacity = saved, .InventorySlots = std::vector(slots, SaveItemSlot{"con_005", 1})});
        EXPECT_EQ(Running().InventoryCapacity, restored);
    }
}

TEST_F(SaveRestoreTest, ItemsThatTheGameDoesNotKnowAreDropped) {
    SaveEquipment worn = Sword;
    worn.Quality = 9;
    worn.RefineCount = 50;
    // Only the last of these can be restored: its name is known once the percent sign is gone, and
    // its empty fields are filled in. The others are unknown or name an attribute that does not
    // fit.
    worn.Affixes = {{"冷却缩减"}, {"暴击率", "CultivationSpeed"}, {"gone"}, {"暴击率%", "", "", 0.02f}};
    LaunchFrom({.InventorySlots = {{"gone", 1},
                                   {"book_gone", 1},
                                   {"con_005", 0},
                                   {Sword.DataId, 1, SaveEquipment{.DataId = "gone"}},
                                   {Sword.DataId, 3, Sword},
                                   {Sword.DataId, 1, SaveEquipment{.Quality = 5}}},
                .PlayerEquipment = {{"Boots", Sword}, {"Ring", Sword}, {"Chest", SaveEquipment{}}, {"Weapon", worn}}});
    const SaveData data = Running();
    // The four slots fail for different reasons: an unknown item, a book of no known skill, a
    // count of zero, and a good item id whose piece has an unknown one.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(data.InventorySlots.at(slot), SaveItemSlot{}) << slot;
    EXPECT_EQ(data.InventorySlots.at(4), (SaveItemSlot{Sword.DataId, 1, Sword}));
    EXPECT_EQ(data.InventorySlots.at(5).EquipInstance.value().Quality, 0) << "no piece was saved, so one is rolled";

    // What the worn sword must have become: quality 9 falls back to 0, 50 refinements come down to
    // 5, and one affix is left in its full form. The sword saved as boots and as a ring and the
    // piece without an id are gone.
    worn.Quality = 0;
    worn.RefineCount = 5;
    worn.Affixes = {{"暴击率", "CritRate", "Flat", 0.02f}};
    EXPECT_THAT(data.PlayerEquipment, ElementsAre(SaveStringEquip{"Weapon", worn}));
}

TEST_F(SaveRestoreTest, ASavedSlotsItemHasTheTypeOfTheItemThatTheRestoreMakes) {
    // Covers the shapes an id can take: empty, unknown, a book with and without its skill, a gem,
    // pieces inside and outside the known realms, and overlong ids with and without the underscore
    // before the tail. The ids of the item table follow.
    std::vector<std::string> ids{"",
                                 "old",
                                 "book_n01",
                                 "book_gone",
                                 "gem_hp_1",
                                 "equip_r1_s3",
                                 "equip_r99_s0",
                                 "equip_r1_s3_" + std::string(1'000, 'a'),
                                 "equip_r1_s3" + std::string(1'000, 'a')};
    for (const ItemData* const item : ItemDatabase::All())
        ids.push_back(item->Id);
    for (const std::string& id : ids) {
        const SaveItemSlot slot{id, 1};
        const std::optional<ItemData> item = SavedItems::ItemOf(slot);
        // The two functions must agree on failure as well: where no item can be made, there is no
        // type either.
        EXPECT_EQ(SavedItems::ItemTypeOf(slot), item ? std::optional(item->Type) : std::nullopt) << id.substr(0, 20);
    }
}

TEST_F(SaveRestoreTest, ARestoredPieceDrawsAsANewOneAndKeepsOnlyTheSavedAffixes) {
    SaveEquipment saved = Sword;
    saved.Affixes = {{"暴击率", "CritRate", "Flat", 0.02f}};
    const Random::State start = Random::GetState();
    // A new piece is made only for its draws. Rewinding the generator afterwards lets the restore
    // start from the same state, so equal end states mean that it drew the same.
    std::ignore = EquipmentInstance(EquipmentDatabase::FindById(Sword.DataId, EquipmentQuality::Treasure).value());
    const Random::State afterANewPiece = Random::GetState();
    Random::SetState(start);

    const std::shared_ptr<EquipmentInstance> piece = SavedItems::RestoreEquip(saved);
    EXPECT_EQ(Random::GetState(), afterANewPiece);
    // The piece drew affixes of its own on the way, and none of them may remain beside the saved
    // one.
    EXPECT_EQ(SavedItems::SerializeEquip(*piece), saved);
    EXPECT_THAT(piece->UniqueId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST_F(SaveRestoreTest, ARestoreDrawsForTheRingThenTheCompanionsThenTheWornPiecesAndForNothingElse) {
    Launch().StartNewGame("太上");
    const SaveEquipment chest{.DataId = "equip_r3_s2_abcdef", .Quality = 3};
    const SaveEquipment boots{.DataId = "equip_r2_s4_abcdef", .Quality = 5};
    const SaveData data{.InventorySlots = {{chest.DataId, 1, chest}, {"equip_r4_s0_abcdef", 1}, {"con_005", 2}},
                        .Companions = {{.Name = "拾荒少年", .Equipment = {{"Boots", boots}}}},
                        .LearnedSkillIds = {"n01"},
                        .SkillSlots = {{0, {"n01"}}},
                        .PlayerEquipment = {{"Weapon", Sword}}};
    const Random::State start = Random::GetState();
    // The expected order of the draws: the ring's two pieces, the companion's boots, then the
    // player's sword. The second has no saved piece and is therefore rolled as Common, and the
    // stack of con_005 draws nothing.
    const std::pair<std::string, EquipmentQuality> pieces[] = {{chest.DataId, EquipmentQuality::Immortal},
                                                               {"equip_r4_s0_abcdef", EquipmentQuality::Common},
                                                               {boots.DataId, EquipmentQuality::Legendary},
                                                               {Sword.DataId, EquipmentQuality::Treasure}};
    for (const auto& [id, quality] : pieces)
        std::ignore = EquipmentInstance(EquipmentDatabase::FindById(id, quality).value());
    const Random::State afterTheNewPieces = Random::GetState();
    Random::SetState(start);

    // Both steps run after the rewind, so a stray draw in the preparation would show just as one
    // in the restore itself.
    SaveRestore::PrepareRuntimeForLoad();
    SaveRestore::Apply(data);
    EXPECT_EQ(Random::GetState(), afterTheNewPieces);
}

TEST_F(SaveRestoreTest, CompanionsAreMadeSound) {
    // All seven are marked as in the formation, but the first is replaced below by one that is
    // not. Six remain for five places, so the last of them has to step out.
    std::vector<SaveCompanion> saved(7, {.Name = "故人", .IsInFormation = true, .MinorLevel = 3});
    saved[0] = {.Name = "拾荒少年",
                .Aptitude = 9,
                .AvailablePoints = 1,
                .AllocatedPoints = {{"Wisdom", 7}, {"Speed", 50}, {"Root", 2}, {"Wisdom", 3}},
                .BreakthroughHistory = std::vector<SaveIntPair>(11),
                .BreakthroughPityBonus = 4};
    LaunchFrom({.Companions = saved});

    const CompanionList& roster = CompanionManager::Get().AllCompanions();
    const CompanionData& first = *roster.at(0);
    EXPECT_EQ(first.GetCurrentRealm(), (RealmPosition{2, 0}));
    // One saved point and the 7 and 3 of the two Wisdom entries make 11, as points on that
    // attribute are given back. The 50 on Speed simply vanish, and the 2 on Root stay allocated.
    EXPECT_EQ(first.AvailablePoints, 11);
    EXPECT_EQ(first.GetTotalAllocatedPoints(), 2);
    EXPECT_EQ(first.Aptitude(), 0.75f);
    EXPECT_EQ(first.PendingBreakthroughFailurePityBonus, 1);
    // The save gives no innate skill, so it must have been filled in by the restore.
    EXPECT_EQ(first.InnateActiveSkillId, "cb01_a");
    EXPECT_EQ(roster.at(1)->GetCurrentRealm(), (RealmPosition{0, 3}));
    // Five of the six are taken in the order of the roster, from the second companion to the last
    // but one.
    EXPECT_EQ(CompanionManager::Get().FormationCompanions(), CompanionList(roster.begin() + 1, roster.end() - 1));
    EXPECT_FALSE(roster.at(6)->IsInFormation);
}

} // namespace
} // namespace Qavo

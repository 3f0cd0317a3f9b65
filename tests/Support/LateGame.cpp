/*
 * Fills the game's singletons with a far advanced game, for tests that need a large state to work
 * on. The player is built first, because the companions take over the realm that RealmManager then
 * reports; the storage ring and the remaining managers follow. A larger variant starts from that
 * same state and tops the roster up to the save limit. Nothing is returned: the result lives in
 * the managers, and a checked step that is refused ends the build with an exception.
 */
#include "Support/LateGame.h"

#include "Attribute/AttributeSystem.h"
#include "Cave/CaveManager.h"
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPool.h"
#include "Companion/RecruitSystem.h"
#include "Core/EconomyManager.h"
#include "Core/UnixTimeUtc.h"
#include "Engine/Random.h"
#include "Equipment/AffixPool.h"
#include "Equipment/EquipmentDatabase.h"
#include "Equipment/EquipmentManager.h"
#include "Equipment/GemDatabase.h"
#include "Flow/GlobalBgmManager.h"
#include "Flow/RedeemCodeManager.h"
#include "Inventory/AutoSellEquipmentSettings.h"
#include "Inventory/InventoryManager.h"
#include "Realm/Breakthrough.h"
#include "Realm/RealmManager.h"
#include "Save/SaveBridge.h"
#include "Save/SaveData.h"
#include "Save/SaveLimits.h"
#include "Skill/SkillDatabase.h"
#include "Skill/SkillManager.h"
#include "SpiritRoot/SpiritRootSystem.h"

#include <stdexcept>

namespace Qavo {
namespace {

constexpr int AffixesPerPiece = 8;

// Throws instead of returning, so a refused step cannot leave a smaller game that a test would
// take for the full one.
void Require(bool succeeded) {
    if (!succeeded)
        throw std::logic_error("A step of building the late game was refused");
}

std::shared_ptr<EquipmentInstance> MakePiece(EquipmentSlot slot) {
    auto piece = std::make_shared<EquipmentInstance>(EquipmentDatabase::CreateRandomEquipment(19, slot).value());
    const AffixPool::Rows pool = AffixPool::GetPoolForSlot(slot);
    // Tops up whatever affixes the random piece came with. Rows are drawn with replacement, so one
    // affix can appear more than once on a piece. The index stays in range only as long as the
    // integer Range leaves out its upper bound.
    while (piece->Affixes.size() < AffixesPerPiece) {
        const AffixData* const affix = pool[Random::Range(0, static_cast<int>(pool.size()))];
        piece->Affixes.push_back({affix, Random::Range(affix->MinValue, affix->MaxValue)});
    }
    piece->EnhanceLevel = 7;
    piece->RefineCount = 3;
    piece->GemSockets = {GemDatabase::All().front().Id, "", GemDatabase::All().back().Id};
    return piece;
}

/// Every step of the ladder, from the mortal realm to its top.
std::vector<RealmPosition> FullHistory() {
    std::vector<RealmPosition> history;
    // Records the position that each step starts from, so the top itself is not in the list: a
    // ladder of A, B and top C gives A, B.
    for (RealmPosition from; !Breakthrough::IsAtTop(from); from = Breakthrough::NextPosition(from))
        history.push_back(from);
    return history;
}

void BuildPlayer() {
    // This is 2^53 + 1, the first whole number that a double cannot hold. An amount that passes
    // through a double comes back as 9,007,199,254,740,992.
    EconomyManager::Get().SetLingBi(9'007'199'254'740'993);
    EconomyManager::Get().SetXianYuan(54'321);
    RealmManager::Get().RestoreState(0, 0, 3.1415927e17f, FullHistory());
    RealmManager::Get().SetPendingElixirSuccessBonus(0.3f);
    RealmManager::Get().SetBreakthroughFailurePityBonus(0.15f);
    AttributeSystem::Get().RestorePoints(17, {{AttributeType::Strength, 900}, {AttributeType::Wisdom, 400}});
    SpiritRootSystem::Get().SetPlayerRoots({FiveElement::Fire, FiveElement::Metal});
    for (const EquipmentSlot slot : EnumValues<EquipmentSlot>)
        Require(EquipmentManager::Get().Equip(MakePiece(slot), slot));

    SkillManager& skills = SkillManager::Get();
    for (const auto table : {SkillDatabase::CoreActives(), SkillDatabase::CorePassives()})
        for (const SkillData& skill : table)
            skills.ForceLearnSkill(skill);
    // The skills are learned before they are equipped. Active places 0 and 2 are filled and 1 is
    // passed over, which leaves a gap between them.
    Require(skills.EquipActiveSkill(0, 0, SkillDatabase::CoreActives().front()));
    Require(skills.EquipActiveSkill(0, 2, SkillDatabase::CoreActives().back()));
    Require(skills.EquipPassiveSkill(0, 3, SkillDatabase::CorePassives().front()));
}

void BuildCompanions() {
    CompanionManager& roster = CompanionManager::Get();
    for (const CompanionTemplate& recruit : CompanionPool::All())
        RecruitSystem::Get().ProcessDrawResult(recruit);
    // Set after the draws, so the final number does not depend on what they do to the points.
    RecruitSystem::Get().SetRecruitPoints(2468);

    // Every companion may have followed the player up the ladder and left the formation again.
    const RealmPosition position = RealmManager::Get().GetCurrentRealm();
    for (const auto& companion : roster.AllCompanions()) {
        companion->MajorIndex = position.Major;
        companion->MinorLevel = position.Minor;
        companion->BreakthroughHistory = FullHistory();
        // Comes last, once the position and the history are both in place.
        companion->RecalculateBreakthroughBonuses();
    }
    for (int place = 0; place < CompanionManager::MaxFormationSize; ++place) {
        // Takes companions 0, 15, 30 and so on, so the roster must reach past the last of these or
        // at() throws. The indices differ, so no companion is toggled twice below.
        CompanionData& companion = *roster.AllCompanions().at(place * 15);
        companion.AvailablePoints = 500;
        companion.PendingElixirSuccessBonus = 0.2f;
        companion.PendingBreakthroughFailurePityBonus = 0.05f;
        // The 500 points must be granted first, since 321 are asked for here and a refusal throws.
        Require(companion.AllocatePoint(AttributeType::Agility, 321));
        for (const EquipmentSlot slot : EnumValues<EquipmentSlot>)
            companion.Equip(MakePiece(slot), slot);
        Require(roster.ToggleFormation(companion));
    }
}

void BuildStorageRing() {
    InventoryManager& ring = InventoryManager::Get();
    ring.ExpandCapacity(InventoryManager::MaxSlots);
    // The free slots are counted once, after the expansion, and one piece is added for each. The
    // remainder cycles through the equipment slots, so the ring holds a mix of them.
    for (int free = ring.FreeSlots(); free > 0; --free)
        Require(ring.AddEquipmentWithInstance(MakePiece(EnumValues<EquipmentSlot>[free % EnumCount<EquipmentSlot>])));
    // Switched on after the ring is filled, so these calls cannot affect the pieces going in.
    AutoSellEquipmentSettings::SetEnabled(true);
    AutoSellEquipmentSettings::SetQualityEnabled(EquipmentQuality::Spiritual, true);
}

/// A name of as many characters as a name may have, none of them a template's, made from its number.
std::string OldCompanionName(std::size_t number) {
    // Strings rather than chars, because each numeral takes several bytes in UTF-8.
    constexpr std::array<std::string_view, 10> Digits{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    std::string name = "旧日同门";
    // Writes four digits with leading zeros: 123 gives 0, 1, 2, 3, which makes eight characters
    // with the prefix. Names repeat from 10,000 on, as 10,123 ends in the same four digits.
    for (std::size_t place = 1000; place > 0; place /= 10)
        name += Digits[number / place % 10];
    return name;
}

} // namespace

void BuildLargestGame() {
    BuildLateGame();
    CompanionManager& roster = CompanionManager::Get();
    const std::span<const CompanionTemplate> pool = CompanionPool::All();
    CompanionList old;
    // Numbering goes on from the present roster size, so exactly the missing companions are made,
    // and none if the limit is already reached.
    for (std::size_t number = roster.AllCompanions().size(); number < SaveLimits::MaxCompanions; ++number) {
        auto companion = std::make_shared<CompanionData>();
        // Templates are reused in turn: with a pool of 60, numbers 60 and 120 both take the first
        // one.
        const CompanionTemplate& like = pool[number % pool.size()];
        companion->Name = OldCompanionName(number);
        companion->SetAptitude(like.Aptitude);
        companion->InnateActiveSkillId = like.DefaultActiveSkillId;
        companion->InnatePassiveSkillId = like.DefaultPassiveSkillId;
        const RealmPosition position = RealmManager::Get().GetCurrentRealm();
        companion->MajorIndex = position.Major;
        companion->MinorLevel = position.Minor;
        companion->BreakthroughHistory = FullHistory();
        companion->RecalculateBreakthroughBonuses();
        old.push_back(std::move(companion));
    }
    roster.AddCompanions(std::move(old));
}

void BuildLateGame() {
    BuildPlayer();
    BuildCompanions();
    BuildStorageRing();
    SaveBridge::Get().CurrentStageIndex = 18'765;
    // The checkpoint is the present moment, so next to no time has passed since it when the cave
    // is restored.
    CaveManager::Get().RestoreFromSave({.CaveLevel = 14,
                                        .SpiritGatheringArrayLevel = 480,
                                        .CurrentLingQi = 12'345,
                                        .LastCaveCheckpointUtcUnix = UnixTimeUtc::NowSeconds(),
                                        .SpiritRootTiers = {{"Fire", 9, 4}, {"Metal", 2, 10}}});
    RedeemCodeManager::Get().RestoreFromSave({"FIRST", "SECOND"});
    GlobalBgmManager::Get().SetVolumeLinear(0.35f);
    GlobalBgmManager::Get().SetMuted(true);
}

} // namespace Qavo

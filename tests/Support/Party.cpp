/*
 * Puts the player and a roster of companions at one chosen realm by writing their state straight
 * into the game's managers, without playing up to it. BuildParty empties the roster, rebuilds the
 * player, then builds and adds the companions one by one. Player and companions go through the
 * same helpers for history, points and gear, so one plan gives both the same growth. A failed
 * check throws through Require and leaves in the managers what was built before it.
 */
#include "Support/Party.h"

#include "Attribute/AttributeSystem.h"
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPool.h"
#include "Equipment/EquipmentDatabase.h"
#include "Equipment/EquipmentManager.h"
#include "Flow/GameInitializer.h"
#include "Realm/RealmManager.h"
#include "Skill/SkillDatabase.h"
#include "Skill/SkillManager.h"

#include <stdexcept>

namespace Qavo {
namespace {

void Require(bool condition, const std::string& what) {
    if (!condition)
        throw std::invalid_argument("The party cannot have " + what);
}

// Lists the realm that each breakthrough starts from, so the target itself is left out and the
// starting realm gives an empty list. The size of the list is the number of breakthroughs made so
// far, from which the next realm follows.
std::vector<RealmPosition> HistoryUpTo(RealmPosition realm) {
    Require(realm <= RealmPosition{RealmManager::MaxMajorRealms - 1, RealmManager::LevelsPerRealm - 1}, "that realm");
    std::vector<RealmPosition> history;
    for (RealmPosition at; at < realm;) {
        history.push_back(at);
        at = RealmManager::GetRealmAfterSuccessfulBreakthroughCount(static_cast<int>(history.size()));
    }
    return history;
}

AttributeSystem::PointMap SpentPoints(RealmPosition realm, AttributeType attack) {
    int points = 0;
    for (const RealmPosition before : HistoryUpTo(realm))
        points += RealmManager::Get().GetBreakthroughPoints(before.Major, before.Minor);
    using enum AttributeType;
    // The division rounds down and the attack attribute takes the rest, so no point is lost: 11
    // points give three shares of 2 and 5 for attack.
    const int share = points / 4;
    AttributeSystem::PointMap spent{{Strength, 0}, {Spirit, 0}, {Constitution, share}, {Root, share}, {Agility, share}};
    spent[attack] = points - 3 * share;
    return spent;
}

std::vector<std::shared_ptr<EquipmentInstance>> RollGear(const PartyPlan& plan) {
    std::vector<std::shared_ptr<EquipmentInstance>> pieces;
    // Without a quality the list stays empty and nothing is worn. Each call makes new instances,
    // so no two wearers share a piece.
    if (plan.Gear)
        for (const EquipmentData& data : EquipmentDatabase::GetRealmSet(plan.Realm.Major, *plan.Gear))
            pieces.push_back(std::make_shared<EquipmentInstance>(data));
    return pieces;
}

void EquipSkills(const std::vector<std::string>& ids) {
    SkillManager& skills = SkillManager::Get();
    int actives = 0;
    int passives = 0;
    for (const std::string& id : ids) {
        const SkillData* const skill = SkillDatabase::FindById(id);
        // A skill must be found before it is learned, and learned before it is equipped. Only the
        // branch taken advances its counter, so an active, a passive and another active go to
        // active slot 0, passive slot 0 and active slot 1.
        Require(skill && skills.ForceLearnSkill(*skill) &&
                    (skill->Type == SkillType::Active ? skills.EquipActiveSkill(0, actives++, *skill)
                                                      : skills.EquipPassiveSkill(0, passives++, *skill)),
                id);
    }
}

void BuildPlayer(const PartyPlan& plan) {
    RealmManager::Get().ResetRuntimeStateForLoad();
    EquipmentManager::Get().StripAllEquipmentForLoad();
    SkillManager::Get().ResetForLoad();

    GameInitializer::InitPlayerAttributes();
    RealmManager::Get().RestoreState(plan.Realm.Major, plan.Realm.Minor, 0, HistoryUpTo(plan.Realm));
    AttributeSystem::Get().RestorePoints(0, SpentPoints(plan.Realm, AttributeType::Strength));
    for (const auto& piece : RollGear(plan))
        Require(EquipmentManager::Get().Equip(piece, piece->Data.Slot), piece->Data.EquipmentName);
    EquipSkills(plan.Skills);
}

std::shared_ptr<CompanionData> BuildCompanion(const std::string& name, const PartyPlan& plan) {
    const CompanionTemplate* const origin = CompanionPool::TryGetTemplateByName(name);
    // `origin` is dereferenced below, so an unknown name has to throw here.
    Require(origin, name);
    const bool isMagical = CompanionPool::GetOffenseFocus(origin) == CompanionOffenseFocus::Magical;

    auto companion = std::make_shared<CompanionData>();
    companion->Name = name;
    companion->IsInFormation = true;
    companion->MajorIndex = plan.Realm.Major;
    companion->MinorLevel = plan.Realm.Minor;
    companion->BreakthroughHistory = HistoryUpTo(plan.Realm);
    companion->AllocatedPoints = SpentPoints(plan.Realm, isMagical ? AttributeType::Spirit : AttributeType::Strength);
    companion->SetAptitudeFromSave(origin->Aptitude);
    companion->RecalculateBreakthroughBonuses();
    companion->FillInnateSkillIdsFromTemplateIfEmpty();
    for (const auto& piece : RollGear(plan))
        companion->Equip(piece, piece->Data.Slot);
    return companion;
}

std::vector<std::string> TypicalSkills(int majorIndex) {
    // Tested from the highest realm down, so the first match wins: index 2 falls through to the
    // pair for 1 and up, and index 0 gets no skills.
    if (majorIndex >= 4)
        return {"n07", "n08", "n05", "np04", "np05", "np08", "np11"};
    if (majorIndex == 3)
        return {"n07", "n08", "n05"};
    if (majorIndex >= 1)
        return {"n02", "n01"};
    return {};
}

} // namespace

void BuildParty(const PartyPlan& plan) {
    CompanionManager::Get().ClearAllCompanions();
    BuildPlayer(plan);
    for (const std::string& name : plan.Companions)
        CompanionManager::Get().AddCompanion(BuildCompanion(name, plan));
}

PartyPlan TypicalParty(RealmPosition realm) {
    return {.Realm = realm,
            .Companions = {"九幽魔尊", "麒麟圣兽", "苍龙武神", "乾州太岁", "天璇剑圣"},
            .Skills = TypicalSkills(realm.Major),
            .Gear = EquipmentQuality::Treasure};
}

} // namespace Qavo

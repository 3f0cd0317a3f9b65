/*
 * Keeps the learned skills and the skill slots of the player, at index 0, and of the formation's
 * companions, from index 1. The player's changes go through CanEquip, and a passive skill also
 * adds a modifier to the attribute system, which must be removed whenever its slot changes.
 * Companions take no part in that: their slots are filled from innate skills and register no
 * modifier here. Equipping and unequipping publish the same event, while loading and companion
 * assignment publish none.
 */
#include "Skill/SkillManager.h"

#include "Attribute/AttributeSystem.h"
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPool.h"
#include "Core/EventCenter.h"
#include "Realm/RealmManager.h"
#include "Skill/SkillDatabase.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace Qavo {
namespace {

constexpr int PlayerIndex = 0;

bool IsCompanionIndex(int charIndex) {
    return charIndex > PlayerIndex && charIndex <= CompanionManager::MaxFormationSize;
}

bool IsPlayerSlot(int charIndex, int slotIndex, int slotCount) {
    return charIndex == PlayerIndex && slotIndex >= 0 && slotIndex < slotCount;
}

bool Holds(const SkillSlot& slot, std::string_view skillId) {
    return slot && slot->Data->Id == skillId;
}

bool AnyHolds(std::span<const SkillSlot> slots, std::string_view skillId) {
    return std::ranges::any_of(slots, [&](const SkillSlot& slot) { return Holds(slot, skillId); });
}

// The id depends on the character and slot, not on the skill: passive slot 2 of the player gives
// "Skill_0_P2". Removal therefore works without knowing which skill was there.
std::string PassiveModifierId(int charIndex, int slotIndex) {
    return fmt::format("Skill_{}_P{}", charIndex, slotIndex);
}

} // namespace

// skipCheck waives the realm requirement only; a skill already learned is still refused, so its
// event is not published again. The id is in the set before the event goes out.
Outcome SkillManager::LearnSkillInternal(const SkillData& skill, bool skipCheck) {
    if (HasLearned(skill.Id))
        return Outcome::Refusal("");
    if (!skipCheck && !CharacterMeetsSkillRealm(PlayerIndex, skill))
        return Outcome::Refusal(FormatLearnRealmRequiredMessage(skill));
    _learnedSkillIds.insert(skill.Id);
    EventCenter::Publish(Events::SkillLearned, skill.Id);
    return Outcome::Success();
}

std::string SkillManager::FormatLearnRealmRequiredMessage(const SkillData& skill) {
    if (CharacterMeetsSkillRealm(PlayerIndex, skill))
        return "";
    // A requirement of 0 or less has returned above, so the index is positive here. A realm past
    // the end of the name table is shown by its number.
    const int realm = skill.RequiredRealmIndex;
    const std::string name =
        realm < std::ssize(RealmNamesForTip) ? RealmNamesForTip[realm] : fmt::format("境界{}", realm);
    return "境界需要达到" + name + "才能学习！";
}

// An index with no companion counts as realm 0, which meets only skills without a requirement.
int SkillManager::GetMajorIndexForCharacter(int charIndex) {
    if (charIndex == PlayerIndex)
        return RealmManager::Get().CurrentMajorIndex();
    const auto companion = CompanionManager::Get().GetByCharIndex(charIndex);
    return companion ? companion->MajorIndex : 0;
}

bool SkillManager::CharacterMeetsSkillRealm(int charIndex, const SkillData& skill) {
    return skill.RequiredRealmIndex <= 0 || GetMajorIndexForCharacter(charIndex) >= skill.RequiredRealmIndex;
}

// An index outside the formation gets a shared empty set of slots, so callers can read the result
// without checking. The assertion keeps the array at one entry for the player plus one for each
// formation place.
const CharacterSkillSlots& SkillManager::GetSlots(int charIndex) const {
    static_assert(std::tuple_size_v<decltype(_charSlots)> == 1 + CompanionManager::MaxFormationSize);
    static const CharacterSkillSlots noSlots;
    return charIndex == PlayerIndex || IsCompanionIndex(charIndex) ? _charSlots[charIndex] : noSlots;
}

// Counts kinds of slot, not slots: the result is at most 2, one for the active side and one for
// the passive side.
int SkillManager::CountSkillEquipped(std::string_view skillId) const {
    const CharacterSkillSlots& slots = GetSlots(PlayerIndex);
    return (AnyHolds(slots.ActiveSkills, skillId) ? 1 : 0) + (AnyHolds(slots.PassiveSkills, skillId) ? 1 : 0);
}

bool SkillManager::CanEquip(int charIndex, int slotIndex, const SkillData& skill, SkillType slotType) const {
    const CharacterSkillSlots& player = GetSlots(PlayerIndex);
    using Slots = std::span<const SkillSlot>;
    const Slots slots = slotType == SkillType::Active ? Slots(player.ActiveSkills) : Slots(player.PassiveSkills);
    // The slot test comes first because the return below indexes slots with slotIndex. It also
    // turns away companions, whose skills are not equipped by hand.
    if (!IsPlayerSlot(charIndex, slotIndex, static_cast<int>(slots.size())) || skill.Type != slotType ||
        !HasLearned(skill.Id) || !CharacterMeetsSkillRealm(charIndex, skill))
        return false;
    // Putting a skill again into the slot that holds it is allowed whatever the count. Otherwise
    // no other slot of this kind may hold it, and its count must be below the limit.
    return Holds(slots[slotIndex], skill.Id) ||
           (!AnyHolds(slots, skill.Id) && CountSkillEquipped(skill.Id) < MaxEquipPerSkill);
}

bool SkillManager::EquipActiveSkill(int charIndex, int slotIndex, const SkillData& skill) {
    if (!CanEquip(charIndex, slotIndex, skill, SkillType::Active))
        return false;
    _charSlots[charIndex].ActiveSkills[slotIndex].emplace(skill);
    EventCenter::Publish(Events::SkillEquipped);
    return true;
}

bool SkillManager::EquipPassiveSkill(int charIndex, int slotIndex, const SkillData& skill) {
    if (!CanEquip(charIndex, slotIndex, skill, SkillType::Passive))
        return false;
    // The old bonus goes first. An aura registers nothing, so without this step the replaced
    // skill's bonus would stay on the sheet.
    UnregisterPassiveModifier(charIndex, slotIndex);
    _charSlots[charIndex].PassiveSkills[slotIndex].emplace(skill);
    RegisterPassiveModifier(charIndex, slotIndex, skill);
    EventCenter::Publish(Events::SkillEquipped);
    return true;
}

// A valid slot that is already empty still publishes the event.
void SkillManager::UnequipActiveSkill(int charIndex, int slotIndex) {
    if (!IsPlayerSlot(charIndex, slotIndex, ActiveSlotCount))
        return;
    _charSlots[charIndex].ActiveSkills[slotIndex].reset();
    EventCenter::Publish(Events::SkillEquipped);
}

void SkillManager::UnequipPassiveSkill(int charIndex, int slotIndex) {
    if (!IsPlayerSlot(charIndex, slotIndex, PassiveSlotCount))
        return;
    UnregisterPassiveModifier(charIndex, slotIndex);
    _charSlots[charIndex].PassiveSkills[slotIndex].reset();
    EventCenter::Publish(Events::SkillEquipped);
}

void SkillManager::RegisterPassiveModifier(int charIndex, int slotIndex, const SkillData& skill) {
    // An aura reaches the player through the aura sum; on the sheet as well it would count twice.
    if (charIndex != PlayerIndex || skill.PassiveAuraWholeParty)
        return;
    AttributeSystem::Get().AddModifier({.Attribute = skill.BonusAttribute,
                                        .Type = skill.BonusModType,
                                        .Source = ModifierSource::Spell,
                                        .Value = skill.BonusValue,
                                        .UniqueId = PassiveModifierId(charIndex, slotIndex)});
}

void SkillManager::UnregisterPassiveModifier(int charIndex, int slotIndex) {
    if (charIndex == PlayerIndex)
        AttributeSystem::Get().RemoveModifiersByUniqueId(PassiveModifierId(charIndex, slotIndex));
}

// The player's index is ignored, so this cannot wipe the player's slots.
void SkillManager::ClearCompanionSlots(int charIndex) {
    if (IsCompanionIndex(charIndex))
        _charSlots[charIndex] = {};
}

// Clears first, so a null skill or one of the wrong type leaves its slot empty instead of keeping
// the previous one. Innate skills take the first slot of each kind, with no realm check.
void SkillManager::AssignCompanionInnateSkills(int charIndex, const SkillData* active, const SkillData* passive) {
    if (!IsCompanionIndex(charIndex))
        return;
    ClearCompanionSlots(charIndex);
    if (active && active->Type == SkillType::Active)
        _charSlots[charIndex].ActiveSkills.front().emplace(*active);
    if (passive && passive->Type == SkillType::Passive)
        _charSlots[charIndex].PassiveSkills.front().emplace(*passive);
}

void SkillManager::SyncCompanionInnateSkillsFromFormation() {
    // All places are cleared, because a formation that has shrunk would otherwise leave skills
    // behind at the higher indices.
    for (int charIndex = 1; charIndex <= CompanionManager::MaxFormationSize; ++charIndex)
        ClearCompanionSlots(charIndex);

    int charIndex = PlayerIndex;
    for (const auto& companion : CompanionManager::Get().FormationCompanions()) {
        // Counted before the name check, so a nameless companion still uses up its place: if the
        // second has no name, index 2 stays empty and the third gets index 3.
        ++charIndex;
        if (companion->Name.empty())
            continue;
        std::string_view activeId = companion->InnateActiveSkillId;
        std::string_view passiveId = companion->InnatePassiveSkillId;
        // The companion's own ids take precedence; the template found by name fills in only those
        // that are empty. An id that finds no skill gives null, and the slot stays empty.
        if (const CompanionTemplate* origin = CompanionPool::TryGetTemplateByName(companion->Name)) {
            if (activeId.empty())
                activeId = origin->DefaultActiveSkillId;
            if (passiveId.empty())
                passiveId = origin->DefaultPassiveSkillId;
        }
        AssignCompanionInnateSkills(charIndex, SkillDatabase::FindById(activeId), SkillDatabase::FindById(passiveId));
    }
}

void SkillManager::ResetForLoad() {
    // The modifiers live in the attribute system, so clearing the slots alone would carry the old
    // bonuses into the loaded game. Only the player's need removing, as companions register none.
    for (int slotIndex = 0; slotIndex < PassiveSlotCount; ++slotIndex)
        UnregisterPassiveModifier(PlayerIndex, slotIndex);
    _learnedSkillIds.clear();
    _charSlots = {};
}

} // namespace Qavo

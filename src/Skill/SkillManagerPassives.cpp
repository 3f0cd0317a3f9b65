/*
 * Sums the passive bonuses in the party's skill slots afresh on each call, without caching.
 * AccumulatePassives walks one character's passive slots and picks either the auras or the bonuses
 * for the owner alone; the public getters choose the characters and chain the running sum through
 * them. The attribute aura sum starts at character 0, the player, while the enemy accuracy and
 * damage-over-time sums start at 1 and so leave the player out.
 */
#include "Companion/CompanionManager.h"
#include "Skill/SkillManager.h"

#include <algorithm>

namespace Qavo {
namespace {

constexpr float MaxDotDamageTakenReduction = 0.95f;

enum class Reach { Owner, WholeParty };

int FormationCount() {
    return static_cast<int>(CompanionManager::Get().FormationCompanions().size());
}

float AccumulatePassives(const CharacterSkillSlots& slots, AttributeType attribute, Reach reach, float sum) {
    // The two reaches are complementary: a percent bonus for the attribute matches exactly one of
    // them, so adding the aura sum and the self sum counts nothing twice.
    const auto counts = [&](AttributeType bonusAttribute, ModifierType type, bool isAura) {
        return bonusAttribute == attribute && type == ModifierType::Percent && isAura == (reach == Reach::WholeParty);
    };
    for (const SkillSlot& slot : slots.PassiveSkills) {
        if (!slot)
            continue;
        const SkillData& skill = *slot->Data;
        if (counts(skill.BonusAttribute, skill.BonusModType, skill.PassiveAuraWholeParty))
            sum += slot->GetBonusValue();
        // The second bonus is tested apart from the first, with its own attribute and aura flag,
        // so one skill can feed both sums.
        if (skill.HasSecondPassiveBonus &&
            counts(skill.SecondBonusAttribute, skill.SecondBonusModType, skill.SecondPassiveAuraWholeParty))
            sum += SkillManager::SecondPassiveValueScaled(*slot);
    }
    return sum;
}

} // namespace

float SkillManager::AccumulateWholePartyPassives(const CharacterSkillSlots& slots, AttributeType attribute, float sum) {
    return AccumulatePassives(slots, attribute, Reach::WholeParty, sum);
}

float SkillManager::SecondPassiveValueScaled(const SkillSlotInstance& slot) {
    // At level 3 the scale is 1 + 2 * 0.15 = 1.3, so a second bonus of 0.2 counts as 0.26.
    return slot.Data->SecondBonusValue * SkillSlotInstance::PassiveScaleAt(slot.Level);
}

float SkillManager::GetCompanionFormationAuraBonus(AttributeType attribute) const {
    float sum = 0;
    // The bound is inclusive because index 0 is the player: with two companions the loop reads 0,
    // 1 and 2.
    for (int charIndex = 0, last = FormationCount(); charIndex <= last; ++charIndex)
        sum = AccumulateWholePartyPassives(GetSlots(charIndex), attribute, sum);
    return sum;
}

float SkillManager::GetCompanionSelfPassiveBonus(int charIndex, AttributeType attribute) const {
    return charIndex > 0 ? AccumulatePassives(GetSlots(charIndex), attribute, Reach::Owner, 0) : 0;
}

float SkillManager::GetPassiveBonus(int charIndex, AttributeType attribute) const {
    return GetCompanionFormationAuraBonus(attribute) + GetCompanionSelfPassiveBonus(charIndex, attribute);
}

float SkillManager::GetFormationEnemyAccuracyPercentSum() const {
    float sum = 0;
    // Reads the first passive slot alone and takes the row's value unscaled, whatever the slot's
    // level or the skill's aura flag.
    for (int charIndex = 1, last = FormationCount(); charIndex <= last; ++charIndex)
        if (const SkillSlot& slot = GetSlots(charIndex).PassiveSkills.front())
            sum += slot->Data->PassiveEnemyAccuracyPercent;
    return sum;
}

float SkillManager::GetFormationDotDamageTakenReduction() const {
    float sum = 0;
    for (int charIndex = 1, last = FormationCount(); charIndex <= last; ++charIndex)
        for (const SkillSlot& slot : GetSlots(charIndex).PassiveSkills)
            if (slot && slot->Data->PassiveAuraWholeParty)
                sum += slot->Data->PassivePartyDotIncomingPercentReduction;
    // Reductions of 0.6 and 0.5 add up to 1.1 and come back as 0.95; a negative sum comes back as
    // 0.
    return std::clamp(sum, 0.0f, MaxDotDamageTakenReduction);
}

} // namespace Qavo

#pragma once

#include "Core/Outcome.h"
#include "Core/Singleton.h"
#include "Skill/SkillSlotInstance.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Qavo {

using SkillSlot = std::optional<SkillSlotInstance>;

/// A companion uses only the first slot of each kind.
struct CharacterSkillSlots {
    std::array<SkillSlot, 3> ActiveSkills;
    std::array<SkillSlot, 4> PassiveSkills;
};

/// The skills that the player has learned, the party's skill slots, and the sums of the passives in them.
/// Character 0 is the player, who alone equips; character k is the k-th companion of the formation, whose slots hold
/// its innate skills. A skill given to a slot must outlive it, as the rows of the tables do.
class SkillManager final : public Singleton<SkillManager> {
public:
    using SkillIds = std::set<std::string, std::less<>>;

    static constexpr int ActiveSlotCount = std::tuple_size_v<decltype(CharacterSkillSlots::ActiveSkills)>;
    static constexpr int PassiveSlotCount = std::tuple_size_v<decltype(CharacterSkillSlots::PassiveSkills)>;
    static constexpr int MaxEquipPerSkill = 3;
    // clang-format off
    static constexpr std::array RealmNamesForTip{
        "凡人", "炼气", "筑基", "金丹", "元婴", "化神", "炼虚", "合体", "大乘", "渡劫",
        "人仙", "上仙", "玄仙", "玉仙", "金仙", "天仙", "真仙", "仙王", "仙帝", "仙尊"};
    // clang-format on

    /// Only a refusal for too low a realm has a message.
    Outcome LearnSkill(const SkillData& skill) { return LearnSkillInternal(skill, false); }
    /// Skips the realm check, for restoring a save. False when the skill was known already.
    bool ForceLearnSkill(const SkillData& skill) { return LearnSkillInternal(skill, true).Succeeded; }
    /// Empty when the player's realm suffices.
    [[nodiscard]] static std::string FormatLearnRealmRequiredMessage(const SkillData& skill);
    [[nodiscard]] bool HasLearned(std::string_view skillId) const { return _learnedSkillIds.contains(skillId); }
    [[nodiscard]] SkillIds GetLearnedIds() const { return _learnedSkillIds; }

    /// 0 for a character who is not there.
    [[nodiscard]] static int GetMajorIndexForCharacter(int charIndex);
    [[nodiscard]] static bool CharacterMeetsSkillRealm(int charIndex, const SkillData& skill);

    /// Empty slots for a character who is not there. The reference stays good for the whole run.
    [[nodiscard]] const CharacterSkillSlots& GetSlots(int charIndex) const;
    /// One for the player's active slots and one for the passive ones, if they hold the skill.
    [[nodiscard]] int CountSkillEquipped(std::string_view skillId) const;
    [[nodiscard]] bool EquipActiveSkill(int charIndex, int slotIndex, const SkillData& skill);
    [[nodiscard]] bool EquipPassiveSkill(int charIndex, int slotIndex, const SkillData& skill);
    void UnequipActiveSkill(int charIndex, int slotIndex);
    void UnequipPassiveSkill(int charIndex, int slotIndex);

    // A passive counts in exactly one place: an aura in the aura sum, a companion's own bonus in its self sum, and the
    // player's own bonus on the attribute sheet. The sums take percent bonuses only.

    /// The auras of the player and the formation, which every member of the party enjoys.
    [[nodiscard]] float GetCompanionFormationAuraBonus(AttributeType attribute) const;
    /// 0 for the player.
    [[nodiscard]] float GetCompanionSelfPassiveBonus(int charIndex, AttributeType attribute) const;
    /// The aura sum plus the character's self sum.
    [[nodiscard]] float GetPassiveBonus(int charIndex, AttributeType attribute) const;
    [[nodiscard]] float GetFormationEnemyAccuracyPercentSum() const;
    /// From 0 to 0.95.
    [[nodiscard]] float GetFormationDotDamageTakenReduction() const;
    /// `sum` with the auras of one character's slots added.
    [[nodiscard]] static float AccumulateWholePartyPassives(const CharacterSkillSlots& slots, AttributeType attribute,
                                                            float sum);
    [[nodiscard]] static float SecondPassiveValueScaled(const SkillSlotInstance& slot);

    void ClearCompanionSlots(int charIndex);
    /// A skill that is null or of the wrong type leaves its slot empty.
    void AssignCompanionInnateSkills(int charIndex, const SkillData* active, const SkillData* passive);
    void SyncCompanionInnateSkillsFromFormation();

    void ResetForLoad();

private:
    Outcome LearnSkillInternal(const SkillData& skill, bool skipCheck);
    [[nodiscard]] bool CanEquip(int charIndex, int slotIndex, const SkillData& skill, SkillType slotType) const;
    static void RegisterPassiveModifier(int charIndex, int slotIndex, const SkillData& skill);
    static void UnregisterPassiveModifier(int charIndex, int slotIndex);

    SkillIds _learnedSkillIds;
    /// The player and a full formation.
    std::array<CharacterSkillSlots, 6> _charSlots;
};

} // namespace Qavo

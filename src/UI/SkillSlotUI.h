/*
 * Declares the component that shows a character's skill slots and owns the two popups they open. A
 * tap leads either through the picker to Equip or Unequip, or to the read-only detail text.
 */
#pragma once

#include "Skill/SkillManager.h"
#include "UI/Refs/SkillRefs.h"
#include "UI/UiTemplate.h"

namespace Qavo {

/// The skill slots of the character panel. The player's open a picker, a companion's the text of its innate skill.
class SkillSlotUI final : public Component {
public:
    // Call once the slot objects exist, as a slot that is not found gets no handler.
    void Setup(int charIndex);
    void SetCharIndex(int charIndex);
    void RefreshLabels();
    void CloseAllPopups();
    void ClosePopup() { CloseAllPopups(); }

private:
    [[nodiscard]] SceneObject* FindSlot(std::string_view name) const { return FindUnderOrBeside(Owner(), name); }
    [[nodiscard]] const SkillSlot& SlotAt(SkillType type, int slotIndex) const;
    [[nodiscard]] static Color ColorOf(SkillType type);
    void BindSlotButtons();
    void RefreshSkillPanelLayout();
    void OnSkillSlotClicked(SkillType type, int slotIndex);

    void ShowSkillPicker(SkillType type, int slotIndex);
    void ShowCandidates(SkillType type, int slotIndex);
    void FillSkillCell(SceneObject& cell, const SkillData& skill, int slotIndex);
    void Equip(const SkillData& skill, int slotIndex);
    void Unequip(SkillType type, int slotIndex);

    void ShowCompanionSkillDetail(SkillType type, int slotIndex);
    [[nodiscard]] std::string Describe(const SkillSlotInstance& slot) const;

    // 0 is the player, a positive index a companion.
    int _charIndex = 0;
    // Closed together with the detail popup by CloseAllPopups.
    Opened<SkillPickerPanelRefs> _popup;
    Opened<SkillDetailPanelRefs> _skillDetailPopup;
};

} // namespace Qavo

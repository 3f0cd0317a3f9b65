/*
 * Keeps the rows of active and passive skill slots in step with one character and sends a tap on a
 * slot to the right popup. The Rows table drives binding, layout and labels alike, so a slot is
 * described in one place. Setup binds the buttons once, and SetCharIndex then switches the
 * character without binding again, since the handlers read _charIndex when they run.
 */
#include "UI/SkillSlotUI.h"

#include "UI/Palette.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

// Builds the names of scene objects from a prefix: "ActiveSkill" gives ActiveSkillLabel for the
// heading, then ActiveSkillSlot_0 and ActiveSkillLabel_0 for the first slot.
struct SlotRow {
    SkillType Type{};
    const char* Prefix = "";
    int Count = 0;

    [[nodiscard]] std::string Heading() const { return fmt::format("{}Label", Prefix); }
    [[nodiscard]] std::string Slot(int index) const { return fmt::format("{}Slot_{}", Prefix, index); }
    [[nodiscard]] std::string Label(int index) const { return fmt::format("{}Label_{}", Prefix, index); }
};

constexpr std::array Rows{SlotRow{SkillType::Active, "ActiveSkill", SkillManager::ActiveSlotCount},
                          SlotRow{SkillType::Passive, "PassiveSkill", SkillManager::PassiveSlotCount}};

} // namespace

void SkillSlotUI::Setup(int charIndex) {
    BindSlotButtons();
    SetCharIndex(charIndex);
}

void SkillSlotUI::SetCharIndex(int charIndex) {
    _charIndex = charIndex;
    RefreshSkillPanelLayout();
    RefreshLabels();
}

void SkillSlotUI::RefreshLabels() {
    for (const SlotRow& row : Rows) {
        for (int index = 0; index < row.Count; ++index) {
            // Hidden slots are read as well, so each index in Rows must be valid for a companion
            // too.
            const SkillSlot& slot = SlotAt(row.Type, index);
            if (const SceneObject* const label = FindSlot(row.Label(index)))
                SetText(label->Get<Text>(), slot ? slot->Data->Name : "空", slot ? ColorOf(row.Type) : Palette::Vacant);
        }
    }
}

void SkillSlotUI::CloseAllPopups() {
    _popup.Close();
    _skillDetailPopup.Close();
}

const SkillSlot& SkillSlotUI::SlotAt(SkillType type, int slotIndex) const {
    const CharacterSkillSlots& slots = SkillManager::Get().GetSlots(_charIndex);
    // at() throws on an index outside the character's slots.
    return type == SkillType::Active ? slots.ActiveSkills.at(slotIndex) : slots.PassiveSkills.at(slotIndex);
}

Color SkillSlotUI::ColorOf(SkillType type) {
    return type == SkillType::Active ? Palette::ActiveSkill : Palette::PassiveSkill;
}

void SkillSlotUI::BindSlotButtons() {
    for (const SlotRow& row : Rows)
        for (int index = 0; index < row.Count; ++index)
            if (SceneObject* const slot = FindSlot(row.Slot(index)))
                SetOnClick(&slot->GetOrAdd<Button>(), *this,
                           [this, type = row.Type, index] { OnSkillSlotClicked(type, index); });
}

void SkillSlotUI::RefreshSkillPanelLayout() {
    SetShown(FindSlot("InnateSkillHint"), _charIndex > 0);
    for (const SlotRow& row : Rows) {
        SetShown(FindSlot(row.Heading()), true);
        for (int index = 0; index < row.Count; ++index) {
            // Character 0 shows every slot; a companion shows just the first of each row.
            const bool isUsed = index == 0 || _charIndex == 0;
            SetShown(FindSlot(row.Slot(index)), isUsed);
            SetShown(FindSlot(row.Label(index)), isUsed);
        }
    }
}

void SkillSlotUI::OnSkillSlotClicked(SkillType type, int slotIndex) {
    // Closing first keeps the picker and the detail popup from being open together.
    CloseAllPopups();
    if (_charIndex <= 0)
        ShowSkillPicker(type, slotIndex);
    else
        ShowCompanionSkillDetail(type, slotIndex);
}

} // namespace Qavo

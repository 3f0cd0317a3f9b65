/*
 * Lets the player choose a learned skill for one slot, or empty that slot. ShowSkillPicker opens
 * the panel and passes type and slot index on to ShowCandidates, which makes a cell for each
 * learned skill. A cell's button leads to Equip, the panel's own button to Unequip. Both change
 * the SkillManager first and then close the popup and redraw the labels, so the labels show the
 * new state.
 */
#include "Engine/Format.h"
#include "Skill/SkillDatabase.h"
#include "UI/FixedGrid.h"
#include "UI/Palette.h"
#include "UI/SkillSlotUI.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

constexpr Color UsedUpGround{0.15f, 0.1f, 0.1f, 0.9f};
constexpr Color RealmTooLowGround{0.12f, 0.1f, 0.12f, 0.85f};
constexpr FixedGrid::Defaults GridDefaults{.CellSize = {200, 90}, .UsableWidth = 784};

// Keeps the order of the database. The result holds pointers to its entries, not copies.
std::vector<const SkillData*> LearnedSkills(SkillType type) {
    std::vector<const SkillData*> learned;
    for (const SkillData* const skill :
         type == SkillType::Active ? SkillDatabase::AllActive() : SkillDatabase::AllPassive())
        if (SkillManager::Get().HasLearned(skill->Id))
            learned.push_back(skill);
    return learned;
}

} // namespace

void SkillSlotUI::ShowSkillPicker(SkillType type, int slotIndex) {
    _popup =
        OpenTemplate(UiPrefabPaths::SkillPickerPanel, Owner(), UiPrefabHierarchyBind::TryCompleteSkillPickerPanelRefs,
                     "[SkillSlotUI] 缺少 SkillPickerPanel。");
    if (!_popup)
        return;
    // These two are required: ShowCandidates dereferences ContentRoot, and CloseButton is the way
    // out without a choice. The other parts are not checked here.
    if (!_popup->ContentRoot || !_popup->CloseButton)
        return _popup.Reject("[SkillSlotUI] SkillPickerPanelRefs 不完整。");
    // Slots count from 0 in code and from 1 on screen, so active slot 0 reads "主动技能槽 1".
    SetText(_popup->TitleText, fmt::format("{}技能槽 {}", type == SkillType::Active ? "主动" : "被动", slotIndex + 1));
    const SkillSlot& current = SlotAt(type, slotIndex);
    SetShown(_popup->CurrentRow, current.has_value());
    if (current)
        SetText(_popup->CurrentEquippedText, "当前: " + current->Data->Name);
    SetOnClick(_popup->UnequipButton, *this, [this, type, slotIndex] { Unequip(type, slotIndex); });
    SetOnClick(_popup->CloseButton, *this, [this] { ClosePopup(); });
    ShowCandidates(type, slotIndex);
}

void SkillSlotUI::ShowCandidates(SkillType type, int slotIndex) {
    const std::vector<const SkillData*> candidates = LearnedSkills(type);
    // The hint and the list exclude each other; exactly one of them is asked to show.
    SetShown(_popup->EmptyHintText, candidates.empty());
    SetShown(_popup->ScrollRect, !candidates.empty());
    if (candidates.empty())
        return;
    const SceneObject* const cellTemplate =
        FindTemplate(UiPrefabPaths::SkillPickerSkillCell, "[SkillSlotUI] 缺少 SkillPickerSkillCell。");
    if (!cellTemplate)
        return;
    // The callback holds its own copy of the candidates, so it does not depend on the local
    // vector.
    ShowPickerCells(*_popup->ContentRoot, *cellTemplate, GridDefaults, static_cast<int>(candidates.size()),
                    [this, candidates, slotIndex](SceneObject& cell, int index) {
                        FillSkillCell(cell, *candidates[index], slotIndex);
                    });
}

void SkillSlotUI::FillSkillCell(SceneObject& cell, const SkillData& skill, int slotIndex) {
    const auto& refs = BindRefs(cell, UiPrefabHierarchyBind::TryCompleteSkillPickerSkillCellRefs);
    const bool meetsRealm = SkillManager::CharacterMeetsSkillRealm(_charIndex, skill);
    // Two conditions must hold: the character's realm is high enough, and the skill is equipped
    // fewer than MaxEquipPerSkill times. The count is asked for by skill id alone, without the
    // character.
    const bool isSelectable =
        meetsRealm && SkillManager::Get().CountSkillEquipped(skill.Id) < SkillManager::MaxEquipPerSkill;
    // A realm that is too low wins over a used-up skill: when both apply, the cell gets
    // RealmTooLowGround, and the description gains the line about the realm.
    SetTint(refs.Bg, isSelectable ? Palette::CandidateGround : meetsRealm ? UsedUpGround : RealmTooLowGround);
    SetText(refs.NameText, skill.Name, ColorOf(skill.Type));
    SetShown(refs.MpCdText, skill.Type == SkillType::Active);
    SetText(refs.MpCdText, fmt::format("MP:{} CD:{}", Fixed(skill.ManaCost, 0), skill.Cooldown));
    SetText(refs.DescText, skill.Description + (meetsRealm ? "" : "\n（当前角色境界不足，无法装配）"));
    SetShown(refs.EquipCountText, false);
    // The handler keeps a reference to the skill, not a copy, so the SkillData must outlive the
    // cell.
    SetOnClick(refs.CellButton, *this, [this, &skill, slotIndex] { Equip(skill, slotIndex); });
    SetInteractable(refs.CellButton, isSelectable);
}

void SkillSlotUI::Equip(const SkillData& skill, int slotIndex) {
    SkillManager& skills = SkillManager::Get();
    const bool isEquipped = skill.Type == SkillType::Active ? skills.EquipActiveSkill(_charIndex, slotIndex, skill)
                                                            : skills.EquipPassiveSkill(_charIndex, slotIndex, skill);
    // On a refusal the picker stays open and the labels stay as they are, so another skill can be
    // chosen.
    if (!isEquipped)
        return;
    // The tapped cell belongs to the popup that closes here, so nothing after this may use it.
    CloseAllPopups();
    RefreshLabels();
}

void SkillSlotUI::Unequip(SkillType type, int slotIndex) {
    if (type == SkillType::Active)
        SkillManager::Get().UnequipActiveSkill(_charIndex, slotIndex);
    else
        SkillManager::Get().UnequipPassiveSkill(_charIndex, slotIndex);
    // Closes without asking for a result, unlike Equip.
    CloseAllPopups();
    RefreshLabels();
}

} // namespace Qavo

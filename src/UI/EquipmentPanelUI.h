#pragma once

#include "Core/Enums.h"
#include "Engine/Signal.h"
#include "UI/Refs/EquipmentRefs.h"
#include "UI/UiTemplate.h"

namespace Qavo {

class CompanionData;
struct EquipmentInstance;

/// The five equipment slots of the character panel, and the picker that opens from each. The scene provides
/// "EquipSlot_0" to "EquipSlot_4" and "EquipSlotLabel_0" to "EquipSlotLabel_4", under this object or beside it.
class EquipmentPanelUI final : public Component {
public:
    /// 0 is the player and k the formation's k-th companion.
    [[nodiscard]] int SelectedCharIndex() const { return _selectedCharIndex; }
    /// Call RefreshLabels afterwards. A change closes the picker, which was made for the other character.
    void SetSelectedCharIndex(int index);

    /// Wires the slots and draws them.
    void Setup();
    void RefreshLabels();
    void ClosePopup();

private:
    using Piece = std::shared_ptr<EquipmentInstance>;

    /// A piece of the storage ring and the slot in which it was when the picker opened.
    struct Entry {
        int RingIndex;
        Piece Candidate;
    };

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] SceneObject* FindSlotPart(std::string_view prefix, EquipmentSlot slot) const;
    [[nodiscard]] bool IsCompanionSelected() const { return _selectedCharIndex > 0; }
    [[nodiscard]] bool IsEmptyPlaceSelected() const { return IsCompanionSelected() && !GetCompanion(); }
    /// Null for the player and for an empty place.
    [[nodiscard]] CompanionData* GetCompanion() const;
    [[nodiscard]] Piece GetEquipped(EquipmentSlot slot) const;

    void OnSlotClick(EquipmentSlot slot);
    void DoEquip(const Entry& entry);
    void UnequipSlot(EquipmentSlot slot);
    void AfterChange();

    void ShowEquipPopup(EquipmentSlot slot, std::vector<Entry> entries);
    void ShowCurrentRow(const Piece& worn);
    void PopulateEquipmentPickerCells(SceneObject& content, std::vector<Entry> entries);
    void FillCell(SceneObject& cell, const Entry& entry);
    void OnCellClick(const Entry& entry);

    int _selectedCharIndex = 0;
    Opened<EquipmentPickerPanelRefs> _popup;
    Subscription _equipmentChanged = Subscription::None;
};

} // namespace Qavo

/*
 * Draws the equipment slots of the selected character and carries out changes to them. A click on
 * a slot gathers the ring's pieces for it and opens the picker, whose choices come back through
 * DoEquip or UnequipSlot and end in AfterChange. The selected index decides whose equipment is
 * read and changed, and a place in the formation with no companion has to be ruled out before each
 * such step.
 */
#include "UI/EquipmentPanelUI.h"

#include "Companion/CompanionManager.h"
#include "Core/EventCenter.h"
#include "Equipment/EquipmentExchange.h"
#include "Inventory/InventoryManager.h"
#include "UI/EquipmentText.h"
#include "UI/EquipmentWidgets.h"
#include "UI/UiQualitySlotBackground.h"

#include <fmt/core.h>

namespace Qavo {
namespace {

constexpr Color EmptyLabelColor{0.45f, 0.55f, 0.65f};
constexpr Color EmptyFrameTint{0.52f, 0.54f, 0.58f, 0.82f};

} // namespace

// Setting the index it already has leaves an open picker alone.
void EquipmentPanelUI::SetSelectedCharIndex(int index) {
    if (std::exchange(_selectedCharIndex, index) != index)
        ClosePopup();
}

void EquipmentPanelUI::Setup() {
    for (const EquipmentSlot slot : EnumValues<EquipmentSlot>)
        if (SceneObject* const object = FindSlotPart("EquipSlot_", slot))
            SetOnClick(&object->GetOrAdd<Button>(), *this, [this, slot] { OnSlotClick(slot); });
    RefreshLabels();
}

// An empty slot shows the slot's name in place of a piece's. A slot without a label is passed over
// whole, its frame and icon included.
void EquipmentPanelUI::RefreshLabels() {
    for (const EquipmentSlot slot : EnumValues<EquipmentSlot>) {
        const SceneObject* const labelObject = FindSlotPart("EquipSlotLabel_", slot);
        Text* const label = labelObject ? labelObject->Get<Text>() : nullptr;
        if (!label)
            continue;
        const Piece worn = GetEquipped(slot);
        const Color color = worn ? worn->Data.GetQualityColor() : EmptyLabelColor;
        SetText(label, worn ? worn->Data.EquipmentName : EquipmentText::GetSlotName(slot), color);

        const SceneObject* const frame = FindSlotPart("EquipSlot_", slot);
        if (!frame)
            continue;
        UiQualitySlotBackground::Apply(frame->Get<Image>(), worn ? worn->Data.Quality : EquipmentQuality::Common,
                                       worn ? White : EmptyFrameTint);
        // Only the hue follows the piece; the icon keeps the alpha it had.
        if (Image* const icon = frame->Find<Image>("Icon"))
            icon->SetColor(color.WithAlpha(icon->GetColor().A));
    }
}

void EquipmentPanelUI::OnEnable() {
    _equipmentChanged = EventCenter::Subscribe(Events::EquipmentChanged, *this, [this] { RefreshLabels(); });
    // The storage ring may have dressed the player while this panel was hidden.
    RefreshLabels();
}

// Pairs with OnEnable: the handler captures this component and must not stay subscribed while it
// is disabled.
void EquipmentPanelUI::OnDisable() {
    EventCenter::Unsubscribe(Events::EquipmentChanged, _equipmentChanged);
}

// The prefix "EquipSlot_" and the slot with index 2 give "EquipSlot_2".
SceneObject* EquipmentPanelUI::FindSlotPart(std::string_view prefix, EquipmentSlot slot) const {
    return FindUnderOrBeside(Owner(), fmt::format("{}{}", prefix, IndexOf(slot)));
}

CompanionData* EquipmentPanelUI::GetCompanion() const {
    return CompanionManager::Get().GetByCharIndex(_selectedCharIndex).get();
}

// GetCompanion is null both for the player and for an empty place, and GetWorn is given null to
// mean the player. Without the test, an empty place would show the player's equipment.
EquipmentPanelUI::Piece EquipmentPanelUI::GetEquipped(EquipmentSlot slot) const {
    return IsEmptyPlaceSelected() ? nullptr : EquipmentExchange::GetWorn(GetCompanion(), slot);
}

// The picker opens even when nothing fits, since it also shows the worn piece and a hint.
void EquipmentPanelUI::OnSlotClick(EquipmentSlot slot) {
    if (IsEmptyPlaceSelected())
        return;
    std::vector<Entry> entries;
    for (const auto& [index, item] : InventoryManager::Get().GetItemsByType(ItemType::Equipment))
        if (item->Piece && item->Piece->Data.Slot == slot)
            entries.push_back({index, item->Piece});
    ShowEquipPopup(slot, std::move(entries));
}

void EquipmentPanelUI::DoEquip(const Entry& entry) {
    // Tested again because the companion may have left since the picker opened, and a null
    // companion would dress the player.
    if (!IsEmptyPlaceSelected() &&
        EquipmentWidgets::Announce(EquipmentExchange::WearFromRing(GetCompanion(), entry.RingIndex, entry.Candidate)))
        AfterChange();
}

void EquipmentPanelUI::UnequipSlot(EquipmentSlot slot) {
    if (!IsEmptyPlaceSelected())
        EquipmentWidgets::Announce(EquipmentExchange::TakeOffToRing(GetCompanion(), slot));
    AfterChange();
}

void EquipmentPanelUI::AfterChange() {
    RefreshLabels();
    EventCenter::Publish(Events::AttributeChanged);
}

} // namespace Qavo

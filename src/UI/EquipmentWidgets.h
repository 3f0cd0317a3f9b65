#pragma once

#include "Core/Outcome.h"
#include "Equipment/EquipmentInstance.h"
#include "UI/UiTemplate.h"

/// What the equipment screens have in common.
namespace Qavo::EquipmentWidgets {

/// Creates a template over the whole screen that `caller` is on. Null when FindTemplate finds none.
[[nodiscard]] SceneObject* OpenModal(std::string_view path, SceneObject& caller, int sortingOrder,
                                     std::string_view complaint = {});

/// The holder on the modal's child "Panel", added when it has none. Without that child, any holder in the modal.
template <class Refs>
[[nodiscard]] Refs* HolderOnPanel(SceneObject& modal) {
    SceneObject* const panel = modal.Find("Panel");
    return panel ? &panel->GetOrAdd<Refs>() : modal.GetInChildren<Refs>();
}

/// The direct child of that name, or a copy of it such as "Row (1)".
[[nodiscard]] SceneObject* FindChildTransform(const SceneObject& parent, const std::string& name);

/// Draws the piece's frame and its slot's sign in the child "Emblem", if there is one.
void ShowEmblem(const SceneObject& parent, const EquipmentInstance& piece);
void ShowHeading(Text* title, Text* subtitle, const EquipmentInstance& piece);

/// Publishes the outcome's words, if it has any, as a tip. Says whether it succeeded.
bool Announce(const Outcome& outcome);

} // namespace Qavo::EquipmentWidgets

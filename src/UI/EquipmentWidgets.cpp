/*
 * Gives the equipment screens their common steps, from opening a modal on the caller's screen to
 * filling in a piece's heading and announcing an operation's result.
 */
#include "UI/EquipmentWidgets.h"

#include "Core/EventCenter.h"
#include "UI/EquipmentText.h"
#include "UI/ItemIcon.h"
#include "UI/UiModalCanvas.h"
#include "UI/UiQualitySlotBackground.h"

namespace Qavo::EquipmentWidgets {

SceneObject* OpenModal(std::string_view path, SceneObject& caller, int sortingOrder, std::string_view complaint) {
    const SceneObject* const original = FindTemplate(path, complaint);
    if (!original)
        return nullptr;
    SceneObject& modal = GetCanvasOverlayMount(caller).Instantiate(*original);
    UiModalCanvas::ApplyModalSorting(modal, sortingOrder);
    return &modal;
}

SceneObject* FindChildTransform(const SceneObject& parent, const std::string& name) {
    if (SceneObject* const exact = parent.Find(name))
        return exact;
    // The space and bracket belong to the match: for "Row1", a child "Row1 (1)" is accepted and
    // "Row10" is not. An exact name wins, even if a copy comes earlier among the children.
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (parent.Child(i).Name().starts_with(name + " ("))
            return &parent.Child(i);
    return nullptr;
}

void ShowEmblem(const SceneObject& parent, const EquipmentInstance& piece) {
    UiQualitySlotBackground::Apply(parent.Find<Image>("Emblem"), piece.Data.Quality, White);
    ShowPieceIcon(parent.Find<Image>("Emblem/Icon"), piece);
}

void ShowHeading(Text* title, Text* subtitle, const EquipmentInstance& piece) {
    SetText(title, EquipmentText::Title(piece), piece.Data.GetQualityColor());
    SetText(subtitle, EquipmentText::Subtitle(piece));
}

// Returns the outcome's success unchanged, also when there is no message to publish, so a caller
// can announce and test in one expression.
bool Announce(const Outcome& outcome) {
    if (!outcome.Message.empty())
        EventCenter::Publish(Events::FloatTip, outcome.Message);
    return outcome.Succeeded;
}

} // namespace Qavo::EquipmentWidgets

#include "UI/EquipmentWidgets.h"

#include "Core/EventCenter.h"
#include "Engine/Log.h"
#include "UI/EquipmentText.h"
#include "UI/UiBuild.h"
#include "UI/UiModalCanvas.h"
#include "UI/UiQualitySlotBackground.h"

#include <fmt/core.h>

namespace Qavo::EquipmentWidgets {

SceneObject* OpenModal(std::string_view path, SceneObject& caller, int sortingOrder) {
    const SceneObject* const original = Resources::LoadTemplate(path);
    if (!original)
        return nullptr;
    SceneObject& modal = OverlayMount(caller).Instantiate(*original);
    UiModalCanvas::ApplyModalSorting(modal, sortingOrder);
    return &modal;
}

SceneObject* OpenRequiredModal(std::string_view screen, std::string_view path, SceneObject& caller, int sortingOrder) {
    SceneObject* const modal = OpenModal(path, caller, sortingOrder);
    if (!modal)
        Log::Error(fmt::format("[{}] 缺少 {} 预制体。{}", screen, path.substr(UiPrefabPaths::Root.size()),
                               MissingTemplateHint(path)));
    return modal;
}

SceneObject* FindChildOrCopy(const SceneObject& parent, const std::string& name) {
    if (SceneObject* const exact = parent.Find(name))
        return exact;
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (parent.Child(i).Name().starts_with(name + " ("))
            return &parent.Child(i);
    return nullptr;
}

LayoutRect FixedGrid::CellRect(int index) const {
    const int row = index / Columns;
    const Vec2 place{static_cast<float>(index % Columns), static_cast<float>(row)};
    const Vec2 inset = Vec2{Gap, Gap} + place * (CellSize + Vec2{Gap, Gap});
    return {.AnchorMin = {0, 1},
            .AnchorMax = {0, 1},
            .Pivot = {0, 1},
            .AnchoredPosition = {inset.X, -inset.Y},
            .SizeDelta = CellSize};
}

float FixedGrid::Height(int count) const {
    const int rows = (count + Columns - 1) / Columns;
    return static_cast<float>(rows) * (CellSize.Y + Gap) + Gap;
}

void ShowEmblem(const SceneObject& parent, const EquipmentInstance& piece) {
    UiQualitySlotBackground::Apply(parent.Find<Image>("Emblem"), piece.Data.Quality, White);
    if (Image* const icon = parent.Find<Image>("Emblem/Icon"))
        icon->SetSprite(UiBuild::GuiSprite(fmt::format("Slot{}", NameOf(piece.Data.Slot))))
            .SetColor(piece.Data.GetQualityColor());
}

void ShowHeading(Text* title, Text* subtitle, const EquipmentInstance& piece) {
    SetText(title, EquipmentText::Title(piece), piece.Data.GetQualityColor());
    SetText(subtitle, EquipmentText::Subtitle(piece));
}

bool Announce(const Outcome& outcome) {
    if (!outcome.Message.empty())
        EventCenter::Publish(Events::FloatTip, outcome.Message);
    return outcome.Succeeded;
}

} // namespace Qavo::EquipmentWidgets

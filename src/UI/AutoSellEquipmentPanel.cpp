/*
 * Opens and closes the popup that has a checkbox for each of six equipment qualities. Show closes
 * an open popup, then instantiates the prefab template or, if there is none, builds the panel in
 * code, and wires the toggles it finds. The settings are the source of the state: the boxes are
 * filled from them on opening, and a change is written back and saved at once.
 */
#include "UI/AutoSellEquipmentPanel.h"

#include "Engine/EnumNames.h"
#include "Engine/RunLocal.h"
#include "Inventory/AutoSellEquipmentSettings.h"
#include "Inventory/ItemData.h"
#include "Save/SaveManager.h"
#include "UI/Palette.h"
#include "UI/Refs/MainScreenRefs.h"
#include "UI/UiBuild.h"
#include "UI/UiModalCanvas.h"
#include "UI/UiTemplate.h"

#include <fmt/core.h>

#include <array>

namespace Qavo::AutoSellEquipmentPanel {
namespace {

using Refs = AutoSellEquipmentPanelRefs;

constexpr LayoutRect CentredPanel{.AnchorMin = {0.5f, 0.5f}, .AnchorMax = {0.5f, 0.5f}, .SizeDelta = {908, 1460}};

// Show stores the root of the open popup here, and Hide finds it again through the same run-local
// entry.
struct Shown {
    Handle<SceneObject> Root;
};

// Ties a quality to the member of the refs that holds its toggle. Building and wiring both run
// over the table of these pairs, so an entry added there is handled by both.
struct QualityToggle {
    EquipmentQuality Quality;
    Handle<Toggle> Refs::*Field;
};

constexpr std::array<QualityToggle, 6> Toggles{{
    {EquipmentQuality::Common, &Refs::ToggleCommon},
    {EquipmentQuality::Spiritual, &Refs::ToggleSpiritual},
    {EquipmentQuality::Treasure, &Refs::ToggleTreasure},
    {EquipmentQuality::Immortal, &Refs::ToggleImmortal},
    {EquipmentQuality::Divine, &Refs::ToggleDivine},
    {EquipmentQuality::Legendary, &Refs::ToggleLegendary},
}};

Toggle& BuildRow(SceneObject& panel, EquipmentQuality quality) {
    constexpr float Pitch = 0.095f;
    // The row's place comes from the enumerator's value, not from its position in the table: value
    // 2 puts the top at 0.74 - 0.19 = 0.55. The row fills 85% of the pitch and the rest is the
    // gap. A value of 6 would end near 0.09 and run into the close button, whose top is at 0.12.
    const float top = 0.74f - Pitch * static_cast<float>(quality);
    SceneObject& row =
        panel.CreateChild(fmt::format("Row_{}", NameOf(quality)), Anchors(0.08f, top - 0.85f * Pitch, 0.92f, top));
    UiBuild::Label(row, "Label", Anchors(0, 0, 0.72f, 1),
                   ItemData::GetQualityName(quality) + "（勾选后获得该品质装备将自动出售）", 26, {0.85f, 0.88f, 0.9f})
        .SetAlign(TextAlign::Left);
    SceneObject& box =
        UiBuild::Ground(row, "Toggle", Anchors(0.78f, 0.15f, 0.95f, 0.85f), {0.2f, 0.22f, 0.28f}).Owner();
    UiBuild::Label(box.CreateChild("Check"), "Checkmark", {}, "✓", 28, {0.3f, 1, 0.45f});
    return box.Add<Toggle>();
}

SceneObject& BuildRuntimeRoot(SceneObject& mount) {
    SceneObject& root = UiBuild::Ground(mount, "AutoSellEquipmentPanel", {.OfScreen = true}, Palette::Scrim).Owner();
    // As large as on the reference screen, whatever the window's shape.
    SceneObject& panel = UiBuild::Ground(root, "Panel", CentredPanel, {0.06f, 0.07f, 0.1f, 0.98f}).Owner();
    UiBuild::Label(panel, "Title", Anchors(0.05f, 0.86f, 0.95f, 0.98f), "自动出售装备", 44, {0.9f, 0.75f, 0.4f});
    UiBuild::Label(panel, "Hint", Anchors(0.06f, 0.76f, 0.94f, 0.85f),
                   "勾选：获得该品质装备时自动出售（需开启战斗区「自动出售」开关）", 22, {0.7f, 0.72f, 0.75f})
        .SetAlign(TextAlign::Top);
    // The refs go on the panel and not on the root, because Show passes the child named "Panel" to
    // BindRefs.
    Refs& refs = panel.Add<Refs>();
    for (const auto& [quality, field] : Toggles)
        refs.*field = &BuildRow(panel, quality);
    refs.CloseButton =
        &UiBuild::TextButton(panel, "BtnClose", Anchors(0.3f, 0.04f, 0.7f, 0.12f), "关闭",
                             {.Ground = {0.35f, 0.15f, 0.15f, 0.95f}, .FontSize = 32, .LabelName = "Txt"});
    return root;
}

void WireToggles(const Refs& refs) {
    SetOnClick(refs.CloseButton, refs, Hide);
    for (const QualityToggle& row : Toggles) {
        Toggle* const toggle = refs.*row.Field;
        // A panel that lacks one of the toggles still gets the others wired.
        if (!toggle)
            continue;
        // Filling the box is not a choice by the player: with a notification, merely opening the
        // popup could write the setting and start a save.
        toggle->SetOnWithoutNotify(AutoSellEquipmentSettings::GetQualityEnabled(row.Quality));
        toggle->OnValueChanged.Replace(refs, [quality = row.Quality](bool on) {
            // The setting changes before the save starts, so that the save can include it.
            AutoSellEquipmentSettings::SetQualityEnabled(quality, on);
            SaveManager::Get().SaveAsync();
        });
    }
}

} // namespace

void Show(SceneObject* context) {
    // Must run before the new root is stored: later it would destroy the new popup, and without it
    // the old one would stay open with nothing pointing to it.
    Hide();
    if (!context)
        return;
    SceneObject& mount = GetCanvasOverlayMount(*context);
    const SceneObject* const original = Resources::LoadTemplate(UiPrefabPaths::AutoSellEquipmentPanel);
    SceneObject& root = original ? mount.Instantiate(*original) : BuildRuntimeRoot(mount);
    RunLocal<Shown>().Root = &root;
    UiModalCanvas::ApplyModalSorting(root);
    SceneObject* const panel = root.Find("Panel");
    WireToggles(BindRefs(panel ? *panel : root, UiPrefabHierarchyBind::TryCompleteAutoSellEquipmentPanelRefs));
}

void Hide() {
    Destroy(RunLocal<Shown>().Root);
}

} // namespace Qavo::AutoSellEquipmentPanel

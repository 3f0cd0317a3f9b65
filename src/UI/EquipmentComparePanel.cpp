#include "UI/EquipmentComparePanel.h"

#include "Engine/Log.h"
#include "Engine/RunLocal.h"
#include "UI/EquipmentText.h"
#include "UI/EquipmentTooltip.h"
#include "UI/EquipmentWidgets.h"
#include "UI/Palette.h"
#include "UI/Refs/EquipmentRefs.h"
#include "UI/UiBuild.h"
#include "UI/UiModalCanvas.h"

#include <algorithm>

namespace Qavo::EquipmentComparePanel {
namespace {

constexpr float CompareFontSizeTitle = 50;
constexpr float CompareFontSizeHeader = 35;
constexpr float CompareFontSizeBody = 25;
constexpr float CompareFontSizeButton = 60;
// Both anchors are the same point, so SizeDelta is the panel's own size and not a margin.
constexpr LayoutRect CentredPanel{.AnchorMin = {0.5f, 0.5f}, .AnchorMax = {0.5f, 0.5f}, .SizeDelta = {994, 1690}};

// Taken off both sides, so the body is 16 units narrower than the content that holds it.
constexpr float BodyInset = 8;
constexpr float BodyFootroom = 12;
constexpr float MinBodyHeight = 120;
constexpr float ScrollSensitivity = 24;

struct State {
    Handle<SceneObject> Root;
};

// Header and Content may be null and are tested where they are used. Body is used untested, so
// Show has to check it first.
struct Column {
    Text* Header;
    Text* Body;
    SceneObject* Content;
    const char* Role;
    bool IsCandidate;
};

// xMin and xMax are fractions of the panel's width: 0.02 to 0.48 of 994 units gives a column about
// 457 wide.
void BuildColumn(SceneObject& panel, std::string name, float xMin, float xMax) {
    SceneObject& column = panel.CreateChild(std::move(name), Anchors(xMin, 0.14f, xMax, 0.88f));
    UiBuild::Label(column, "Header", Anchors(0.04f, 0.82f, 0.96f, 0.98f), "", CompareFontSizeHeader,
                   {0.85f, 0.8f, 0.7f})
        .SetAlign(TextAlign::TopLeft);
    ScrollView& scroll = ScrollView::Build(column.CreateChild("Scroll", Anchors(0.02f, 0.02f, 0.98f, 0.8f)));
    scroll.SetElastic(false);
    scroll.SetSensitivity(ScrollSensitivity);
    UiBuild::Label(scroll.Content(), "Body", {}, "", CompareFontSizeBody, {0.72f, 0.88f, 0.84f});
}

/// Stands in for a missing template. The words of the title and the buttons are set as they are for the template.
SceneObject& BuildRuntimeRoot(SceneObject& mount) {
    SceneObject& root = UiBuild::Ground(mount, "EquipmentComparePanel", {.OfScreen = true}, Palette::Scrim).Owner();
    UiModalCanvas::ApplyModalSorting(root);
    // As large as on the reference screen, whatever the window's shape.
    SceneObject& panel = UiBuild::Ground(root, "Panel", CentredPanel, {0.05f, 0.05f, 0.09f, 0.98f}).Owner();
    UiBuild::Label(panel, "Title", Anchors(0.08f, 0.9f, 0.92f, 0.99f), "", CompareFontSizeTitle, {0.9f, 0.75f, 0.45f});
    BuildColumn(panel, "Left", 0.02f, 0.48f);
    BuildColumn(panel, "Right", 0.52f, 0.98f);
    UiBuild::TextButton(panel, "BtnReplace", Anchors(0.08f, 0.02f, 0.46f, 0.11f), "", {{0.12f, 0.28f, 0.14f, 0.95f}});
    UiBuild::TextButton(panel, "BtnClose", Anchors(0.54f, 0.02f, 0.92f, 0.11f), "", {{0.35f, 0.12f, 0.12f, 0.95f}});
    return root;
}

// The wrapping and the width are set before the height is measured, because the height of wrapped
// text depends on its width. Text 300 high gives a body and content of 312; text 90 high would
// give 102 and is raised to 120.
void LayoutBodyInScroll(Text& body, SceneObject& content) {
    body.SetAlign(TextAlign::TopLeft).SetWraps(true).SetOverflow(TextOverflow::Visible);
    body.Owner().SetRect({.AnchorMin = {0, 1}, .Pivot = {0.5f, 1}, .SizeDelta = {-2 * BodyInset, 0}});
    const float height = std::max(body.PreferredHeight() + BodyFootroom, MinBodyHeight);
    body.Owner().SetSizeDelta({-2 * BodyInset, height});
    content.SetSizeDelta({0, height});
}

void FillColumn(const Column& column, const EquipmentInstance& piece, const EquipmentInstance& other) {
    // The emblem goes on the header's parent, so a column without a header shows neither.
    if (column.Header) {
        column.Header->SetFontSize(CompareFontSizeHeader);
        SetText(column.Header, EquipmentText::FormatSideHeader(piece, column.Role), piece.Data.GetQualityColor());
        EquipmentWidgets::ShowEmblem(*column.Header->Owner().Parent(), piece);
    }
    column.Body->SetFontSize(CompareFontSizeBody)
        .SetRichText(true)
        .SetText(EquipmentText::BuildEquipmentCompareColumn(piece, &other, column.IsCandidate));
    // Comes last, as the measured height depends on the font size and text set just above.
    if (column.Content)
        LayoutBodyInScroll(*column.Body, *column.Content);
}

// A missing button is skipped and the panel still opens. Hide runs before the action, so that a
// panel opened by the action is not closed again at once.
void BindButton(Button* button, std::string_view label, std::function<void()> action) {
    if (!button)
        return;
    if (Text* const text = button->Owner().GetInChildren<Text>(Search::IncludeInactive))
        text->SetFontSize(CompareFontSizeButton).SetText(label);
    SetOnClick(button, *button, [action = std::move(action)] {
        Hide();
        if (action)
            action();
    });
}

} // namespace

void Show(SceneObject& parent, const std::shared_ptr<EquipmentInstance>& equipped,
          const std::shared_ptr<EquipmentInstance>& candidate, std::function<void()> onReplace,
          std::function<void()> onClose) {
    // Tested before anything is hidden, so a refused call leaves an open tooltip or comparison as
    // it was.
    if (!equipped || !candidate || equipped->Data.Slot != candidate->Data.Slot)
        return;
    EquipmentTooltip::Hide();
    Hide();
    SceneObject* const opened =
        EquipmentWidgets::OpenModal(UiPrefabPaths::EquipmentComparePanel, parent, UiModalCanvas::ModalSortingOrder);
    SceneObject& root = opened ? *opened : BuildRuntimeRoot(GetCanvasOverlayMount(parent));
    // Stored before the parts are checked, because the Hide on the failure path finds the root
    // through this state.
    RunLocal<State>().Root = &root;

    SceneObject* const panel = root.Find("Panel");
    const auto& refs = BindRefs(panel ? *panel : root, UiPrefabHierarchyBind::TryCompleteEquipmentComparePanelRefs);
    // The two bodies are the only parts the panel cannot do without; the title, headers and
    // buttons are optional.
    if (!refs.LeftBodyText || !refs.RightBodyText) {
        Log::Error("[EquipmentComparePanel] Refs 不完整。" + MissingTemplateHint(UiPrefabPaths::EquipmentComparePanel));
        return Hide();
    }
    if (refs.TitleText)
        refs.TitleText->SetFontSize(CompareFontSizeTitle).SetText("装备对比");
    FillColumn({refs.LeftHeaderText, refs.LeftBodyText, refs.LeftContent, "当前穿戴", false}, *equipped, *candidate);
    FillColumn({refs.RightHeaderText, refs.RightBodyText, refs.RightContent, "所选装备", true}, *candidate, *equipped);
    BindButton(refs.ReplaceButton, "替换", std::move(onReplace));
    BindButton(refs.CloseButton, "关闭", std::move(onClose));
}

void Hide() {
    Destroy(RunLocal<State>().Root);
}

} // namespace Qavo::EquipmentComparePanel

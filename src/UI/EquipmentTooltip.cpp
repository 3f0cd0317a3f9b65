/*
 * Shows one piece in a modal and builds that modal anew after the piece has changed. Both Show
 * overloads pack their arguments into a Request; BuildPanel closes the previous tooltip,
 * instantiates the prefab and has Fill write the texts, sockets and buttons. The click handlers
 * hold copies of the Request or of its parts, because they run long after the call, and the refine
 * panel and the gem picker come back to BuildPanel through such copies. The state shared between
 * calls is the open tooltip and its companion flag.
 */
#include "UI/EquipmentTooltip.h"

#include "Engine/Log.h"
#include "Engine/RunLocal.h"
#include "Engine/Ui/CellGrid.h"
#include "UI/EquipmentGemPicker.h"
#include "UI/EquipmentRefineUI.h"
#include "UI/EquipmentText.h"
#include "UI/EquipmentWidgets.h"
#include "UI/Refs/EquipmentRefs.h"
#include "UI/UiModalCanvas.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo::EquipmentTooltip {
namespace {

using namespace EquipmentWidgets;

constexpr Color EmptySocketColor{0.5f, 0.5f, 0.5f};
constexpr Color FilledSocketColor{0.3f, 0.8f, 0.3f};
constexpr GridLayout SocketLayout{.RowHeight = 90, .RowGap = 10};
constexpr float ActionColumnPad = 0.01f;

/// The numbered children of one of the tooltip's lists, and the template from which a missing one is made.
struct RowKind {
    const char* Prefix;
    int Count;
    std::string_view Template;
    /// What a row is called in the log.
    const char* Noun;
};

constexpr RowKind SocketRows{"SocketRow", EquipmentInstance::SocketCount, UiPrefabPaths::EquipmentTooltipSocketButton,
                             "孔位"};
constexpr RowKind ActionRows{"Action", CustomActionSlotCount, UiPrefabPaths::EquipmentTooltipActionButton, "按钮"};

/// All that it takes to show the same tooltip again.
struct Request {
    // A handle and not a reference, since handlers use it later and must first test whether the
    // parent still exists.
    Handle<SceneObject> Parent;
    std::shared_ptr<EquipmentInstance> Piece;
    std::function<void()> OnClose;
    // When this is empty, the close button is shown instead.
    std::vector<ActionButton> Buttons;
    bool IsCompanion = false;
};

// Hide destroys the tooltip but leaves the flag, which ShowGemSocketPanel reads to rebuild the
// same kind of tooltip.
struct State {
    Handle<SceneObject> Tooltip;
    bool IsCompanionEquip = false;
};

// Declared early because the two call each other in a circle: BuildPanel reaches BindRefineButton
// through Fill, and that button's handler leads back to BuildPanel.
void BuildPanel(const Request& request);

/// Leaves every row of the kind hidden.
void PrepareRows(SceneObject& list, const RowKind& kind) {
    for (int i = 0; i < kind.Count; ++i) {
        const std::string name = kind.Prefix + std::to_string(i);
        SceneObject* row = FindChildTransform(list, name);
        // The template is loaded only if the prefab lacks the row. The copy gets the numbered
        // name, by which ShowRow finds it afterwards.
        if (const SceneObject* const original = row ? nullptr : Resources::LoadTemplate(kind.Template)) {
            row = &list.Instantiate(*original);
            row->SetName(name);
            Log::Warning(fmt::format("[EquipmentTooltip] 运行时补建 {}。请将其写入 assets/{}.xml。", name,
                                     UiPrefabPaths::EquipmentTooltipPanel));
        }
        SetShown(row, false);
    }
}

// Must follow PrepareRows, which creates missing rows and hides them all. Null means that the row
// could not be made either; callers then skip it and still show the others.
SceneObject* ShowRow(const SceneObject& list, const RowKind& kind, int index, const GridLayout& layout) {
    const std::string name = kind.Prefix + std::to_string(index);
    SceneObject* const row = FindChildTransform(list, name);
    if (!row) {
        Log::Error(fmt::format("[EquipmentTooltip] 缺少预制体子物体 {}/{}（请执行菜单嵌入{}）。{}", list.Name(), name,
                               kind.Noun, MissingTemplateHint(kind.Template)));
        return nullptr;
    }
    row->SetRect(layout.CellRect(index));
    row->SetActive(true);
    return row;
}

void ShowSockets(SceneObject& list, const Request& request) {
    list.SetActive(true);
    PrepareRows(list, SocketRows);
    for (int socket = 0; socket < SocketRows.Count; ++socket) {
        SceneObject* const row = ShowRow(list, SocketRows, socket, SocketLayout);
        if (!row)
            continue;
        const auto& refs = BindRefs(*row, UiPrefabHierarchyBind::TryCompleteEquipmentTooltipSocketButtonRefs);
        const bool isEmpty = request.Piece->GemSockets[socket].empty();
        SetText(refs.LabelText, EquipmentText::SocketLine(*request.Piece, socket, "[点击镶嵌]"),
                isEmpty ? EmptySocketColor : FilledSocketColor);
        if (refs.LabelText)
            refs.LabelText->SetAlign(TextAlign::Left);
        SetShown(row->Find("Vacant"), isEmpty);
        SetShown(row->Find("Gem"), !isEmpty);
        // Captures the piece's shared pointer, which keeps the piece alive for as long as the
        // button can be clicked. The tooltip stays open beneath the picker until a change rebuilds
        // it.
        SetOnClick(refs.SocketButton, *row, [parent = request.Parent, piece = request.Piece, socket] {
            if (parent)
                ShowGemSocketPanel(*parent, piece, socket);
        });
    }
}

void ShowActions(SceneObject& list, const std::vector<ActionButton>& buttons) {
    PrepareRows(list, ActionRows);
    // Buttons beyond the fourth are dropped, and fewer share the row in as many columns: two
    // buttons give two columns, while the other two rows stay hidden. With none, the layout has
    // zero columns but is never used, as the loop does not run.
    const int count = std::min(static_cast<int>(buttons.size()), ActionRows.Count);
    const GridLayout layout{.Columns = count, .RowHeight = list.Size().Y, .ColumnPad = ActionColumnPad};
    for (int i = 0; i < count; ++i) {
        SceneObject* const row = ShowRow(list, ActionRows, i, layout);
        if (!row)
            continue;
        const auto& refs = BindRefs(*row, UiPrefabHierarchyBind::TryCompleteEquipmentTooltipActionButtonRefs);
        SetText(refs.LabelText, buttons[i].Label);
        if (buttons[i].Action)
            SetOnClick(refs.Button, *row, buttons[i].Action);
    }
}

void BindRefineButton(const SceneObject& panel, const Request& request) {
    SceneObject* const object = FindChildTransform(panel, "xilian");
    Button* const button = object ? object->Get<Button>() : nullptr;
    // Without a Button component the object could not react to a click, so it is hidden.
    SetShown(object, button != nullptr);
    SetOnClick(button, panel, [request] {
        Hide();
        if (request.Parent)
            EquipmentRefineUI::Show(*request.Parent, request.Piece, request.IsCompanion,
                                    [request] { BuildPanel(request); });
    });
}

/// A piece has two to eight affixes, so no one height suits all.
void FitToBody(SceneObject& panel, const Text& body) {
    // Shrinks the panel by the unused height but for one unit of slack: a body 500 high with text
    // of 380 leaves 120, so the panel loses 119. Text taller than its body gives a negative
    // surplus, which is raised to 0, so the panel never grows.
    const float surplus = body.Owner().Size().Y - body.PreferredHeight();
    panel.SetSizeDelta(panel.Rect().SizeDelta - Vec2{0, std::max(surplus - 1, 0.0f)});
}

void Fill(const EquipmentTooltipRefs& refs, const Request& request) {
    ShowHeading(refs.TitleText, refs.SubtitleText, *request.Piece);
    ShowEmblem(refs.Owner(), *request.Piece);
    refs.BodyText->SetText(EquipmentText::ComposeBodyRichText(*request.Piece));
    // Has to come after the text is set, because the preferred height is measured from it.
    FitToBody(refs.Owner(), *refs.BodyText);
    if (refs.SocketList)
        ShowSockets(*refs.SocketList, request);
    if (refs.CustomButtonRow)
        ShowActions(*refs.CustomButtonRow, request.Buttons);
    SetShown(refs.CloseButton, request.Buttons.empty());
    SetOnClick(refs.CloseButton, refs, [onClose = request.OnClose] {
        // Hides first, so that a tooltip opened by onClose is not closed again at once.
        Hide();
        if (onClose)
            onClose();
    });
    BindRefineButton(refs.Owner(), request);
}

void BuildPanel(const Request& request) {
    // Tested before Hide: a missing piece or a vanished parent leaves a tooltip that is already
    // open untouched.
    if (!request.Piece || !request.Parent)
        return;
    // The state has room for one handle, so the old tooltip must go before the new one is stored.
    Hide();
    State& state = RunLocal<State>();
    state.IsCompanionEquip = request.IsCompanion;
    state.Tooltip = OpenModal(UiPrefabPaths::EquipmentTooltipPanel, *request.Parent, UiModalCanvas::ModalSortingOrder,
                              "[EquipmentTooltip] 缺少 EquipmentTooltipPanel 预制体。");
    if (!state.Tooltip)
        return;
    auto* const refs = HolderOnPanel<EquipmentTooltipRefs>(*state.Tooltip);
    if (refs)
        UiPrefabHierarchyBind::TryCompleteEquipmentTooltipRefs(*refs);
    // Fill dereferences BodyText without a test, so a panel without it is taken down here and not
    // shown half filled.
    if (!refs || !refs->BodyText) {
        Hide();
        return Log::Error("[EquipmentTooltip] EquipmentTooltipRefs 不完整。");
    }
    Fill(*refs, request);
}

} // namespace

void Show(SceneObject& parent, std::shared_ptr<EquipmentInstance> piece, std::function<void()> onClose,
          bool isCompanion) {
    BuildPanel({&parent, std::move(piece), std::move(onClose), {}, isCompanion});
}

void Show(SceneObject& parent, std::shared_ptr<EquipmentInstance> piece, std::vector<ActionButton> buttons,
          bool isCompanion) {
    BuildPanel({&parent, std::move(piece), nullptr, std::move(buttons), isCompanion});
}

void Hide() {
    Destroy(RunLocal<State>().Tooltip);
}

void ShowGemSocketPanel(SceneObject& parent, const std::shared_ptr<EquipmentInstance>& piece, int socketIndex) {
    // The flag is that of the tooltip built last, so the piece should be the one it showed. It is
    // copied now, before the picker opens, and the later rebuild uses this copy.
    const Request again{&parent, piece, nullptr, {}, RunLocal<State>().IsCompanionEquip};
    EquipmentGemPicker::Show(parent, piece, socketIndex, [again] { BuildPanel(again); });
}

} // namespace Qavo::EquipmentTooltip

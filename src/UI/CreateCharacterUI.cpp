/*
 * Asks for a character name in a modal panel and hands an accepted one to a callback. Show opens
 * the panel and starts a routine that holds it locked for a while and then sets the earliest time
 * of a submit; until that time, confirming does nothing. Close stops the routine and clears the
 * time, so the next Show begins locked again. A submit does not itself close the panel.
 */
#include "UI/CreateCharacterUI.h"

#include "Core/DataStructs.h"
#include "Engine/Scene.h"
#include "Engine/Strings.h"
#include "Engine/Time.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Input.h"
#include "UI/FloatTip.h"
#include "UI/SortingOrders.h"
#include "UI/UiModalCanvas.h"

namespace Qavo {
namespace {

constexpr int LockedFrames = 3;
constexpr float LockedSeconds = 1;
// Runs from the unlocking, so a tap that lands just as the button comes alive is ignored.
constexpr double SubmitGuardSeconds = 0.2;

constexpr Color TipColor{0.95f, 0.55f, 0.45f};
constexpr FloatTipStyle Tip{.Name = "CreateCharFloatTip",
                            .Rect = Anchors(0.06f, 0.5f, 0.94f, 0.62f),
                            .Seconds = 1.4f,
                            .Rise = 0,
                            .FadeFrom = 0};

} // namespace

// Returns false when the panel could not be opened; the callback is then not going to be called.
bool CreateCharacterUI::Show(std::function<void(const std::string&)> onNamed, std::string_view notice) {
    _onNamed = std::move(onNamed);
    _panel = OpenTemplate(UiPrefabPaths::CreateCharacterPanel, ResolveCreateCharacterHostCanvas(),
                          UiPrefabHierarchyBind::TryCompleteCreateCharacterPanelRefs);
    if (!_panel)
        return false;

    SceneObject& root = *_panel.Root;
    root.SetName("CreateCharPanel");
    // The panel takes taps also while it is locked: the screens under it have no game to work on yet.
    if (!root.Get<Canvas>())
        UiModalCanvas::ApplyModalSorting(root, SortingOrders::CreateCharacter);
    // SetLocked uses the gate without a test, so one is added where the template has none.
    if (!_panel->Gate)
        _panel->Gate = &root.Add<CanvasGroup>();
    if (SceneObject* const input = root.Find("Input"))
        input->SetAsLastSibling();
    if (_panel->NameInput)
        _panel->NameInput->SetCharacterLimit(MaxNameLength);
    if (_panel->NoticeText)
        _panel->NoticeText->SetPlainText(notice);
    if (_panel->ConfirmButton)
        _confirm = &_panel->ConfirmButton->GetOrAdd<Button>();
    SetOnClick(_confirm, *this, [this] { TrySubmitCreateCharacter(); });
    StartRoutine(EnableCreatePanelInteractionWhenSafe());
    return true;
}

void CreateCharacterUI::Close() {
    // Stopped first, since the routine works on the panel that is closed below.
    StopAllRoutines();
    Destroy(_tip);
    _panel.Close();
    _submitEarliest.reset();
}

SceneObject& CreateCharacterUI::ResolveCreateCharacterHostCanvas() const {
    const SceneObject* const named = Scene::Current().FindObject("Canvas");
    // In order of preference: the canvas named "Canvas", one above this object, then any in the
    // scene. The first that exists wins, and without one the panel goes under this object.
    for (const Canvas* const canvas : {named ? named->Get<Canvas>() : nullptr, Owner().GetInParents<Canvas>(),
                                       Scene::Current().FindComponent<Canvas>()})
        if (canvas)
            return canvas->Owner();
    return Owner();
}

void CreateCharacterUI::SetLocked(bool locked) const {
    _panel->Gate->SetInteractable(!locked);
    _panel->Gate->SetBlocksPointer(true);
    SetInteractable(_confirm, !locked);
    if (InputField* const field = _panel->NameInput) {
        field->SetReadOnly(locked);
        field->SetInteractable(!locked);
    }
}

Routine CreateCharacterUI::EnableCreatePanelInteractionWhenSafe() {
    SetLocked(true);
    // Takes the focus off whatever held it, and does so again after the wait for anything selected
    // meanwhile.
    Input::Get().ClearSelection();
    for (int frame = 0; frame < LockedFrames; ++frame)
        co_await NextFrame();
    co_await RealSeconds(LockedSeconds);
    Input::Get().ClearSelection();
    co_await NextFrame();
    // The panel may have gone during the waits, and SetLocked would dereference it.
    if (!_panel)
        co_return;
    SetLocked(false);
    _submitEarliest = Time::RealNow() + SubmitGuardSeconds;
}

void CreateCharacterUI::TrySubmitCreateCharacter() {
    // The time is unset until the panel is unlocked, so a confirmation that arrives during the
    // lock is dropped here as well.
    if (!_submitEarliest || Time::RealNow() < *_submitEarliest)
        return;
    const std::string name = _panel->NameInput ? Trim(_panel->NameInput->GetText()) : "";
    // The name is trimmed first, so one of spaces alone counts as empty. Length is in UTF-16
    // units: a common Chinese character counts 1, though it takes three bytes in UTF-8, and most
    // emoji count 2.
    if (name.empty() || Utf16Length(name) > MaxNameLength) {
        // The former tip goes first, so that repeated taps do not pile tips on each other.
        Destroy(_tip);
        _tip = ShowFloatTip(*_panel.Root->Parent(), "请输入名字（1～8个字）", TipColor, Tip).Owner().Parent();
        return;
    }
    _onNamed(name);
}

} // namespace Qavo

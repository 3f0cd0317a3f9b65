/*
 * Plays the game as a user would: it looks up objects among the placed widgets, picks a point that
 * a hit test confirms, and sends pointer or text events with frames between them. Lookups go from
 * the topmost widget down and place the widgets anew, so they show the screen as of the last
 * frame. Launch needs a running application; Relaunch quits and starts one itself. The window size
 * outlives a run and is applied again before each frame.
 */
#include "Support/GameDriver.h"

#include "Engine/Strings.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Viewport.h"
#include "Flow/MainScene.h"
#include "Platform/OffscreenDisplay.h"
#include "Support/OnScreen.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo {
namespace {

// The name test spares building most paths. The added slashes make whole names match:
// "Panel/Close" fits "Root/Panel/Close" but not "Root/BigPanel/Close".
bool PathEndsWith(const SceneObject& object, std::string_view path) {
    return path.ends_with(object.Name()) && ('/' + object.Path()).ends_with('/' + std::string(path));
}

} // namespace

// Defined here, with the destructor, because the header only declares OffscreenDisplay and the
// unique_ptr needs the whole type.
GameDriver::GameDriver() = default;
GameDriver::~GameDriver() = default;

void GameDriver::Launch() {
    FollowWindowSize();
    LoadMainScene();
    RunFrame();
}

void GameDriver::LaunchNewCharacter(std::string_view name) {
    Launch();
    // The panel ignores taps for its first second.
    Wait(1.5);
    Tap("CreateCharPanel/Input");
    Type(name);
    Tap("CreateCharPanel/Confirm");
    RunFrames(5);
}

void GameDriver::Relaunch(double secondsAway) {
    Quit();
    // Moved on between the two runs, so no frame sees the time pass and the new run finds it gone.
    Clock.Elapsed += secondsAway;
    Start();
    Launch();
}

void GameDriver::BreakTemplate(const std::string& name, bool isMissing) {
    const std::string file = "UI/Prefabs/" + name + ".xml";
    // Changed before the relaunch so that the new run meets it. The change stays in Assets for
    // later launches too.
    isMissing ? Assets.Delete(file) : Assets.Write(file, "<Node/>");
    Relaunch();
}

// As the window does, so that a run started after a resize has the window's shape too.
void GameDriver::RunFrame(double seconds) {
    FollowWindowSize();
    TestWorld::RunFrame(seconds);
    if (_drawsFrames)
        Display().Draw();
}

SceneObject* GameDriver::Find(std::string_view path) const {
    const std::vector<PlacedWidget> widgets = PlaceWidgets();
    // Climbs from each visible widget through its parents, so an object with no widget of its own
    // is found through a visible one below it.
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget)
        for (SceneObject* object = &widget->Source->Owner(); object && IsVisible(*widget); object = object->Parent())
            if (PathEndsWith(*object, path))
                return object;
    return nullptr;
}

std::string GameDriver::TextOf(std::string_view path) const {
    const SceneObject* const object = Find(path);
    const Text* const text = object ? object->GetInChildren<Text>() : nullptr;
    if (!text)
        throw DriverError(fmt::format("no text is visible at {}", path));
    return text->ShownText();
}

std::vector<GameDriver::Label> GameDriver::Labels() const {
    std::vector<Label> labels;
    for (const PlacedWidget& widget : PlaceWidgets())
        if (const auto* text = dynamic_cast<const Text*>(widget.Source); text && IsVisible(widget))
            if (!text->GetText().empty())
                labels.push_back({text->Owner().Path(), text->ShownText(), text});
    return labels;
}

bool GameDriver::Shows(std::string_view part) const {
    return std::ranges::any_of(Labels(), [part](const Label& label) { return Contains(label.Shown, part); });
}

std::vector<GameDriver::Reachable> GameDriver::Controls() const {
    std::vector<Reachable> controls;
    const std::vector<PlacedWidget> widgets = PlaceWidgets();
    for (const PlacedWidget& widget : widgets) {
        const auto* const control = dynamic_cast<const Control*>(widget.Source);
        if (!control || !IsVisible(widget))
            continue;
        // A control counts only if some point of its visible part hits it, so one fully covered by
        // a popup is left out.
        if (const auto point =
                PointIn(VisiblePart(widget), widgets, [&](Input::Hit hit) { return hit.Usable == control; }))
            controls.push_back({Flipped(*point), control->Owner().Path()});
    }
    return controls;
}

void GameDriver::Tap(std::string_view path) {
    TapOn(Find(path), path);
}

void GameDriver::TapText(std::string_view part) {
    const std::vector<Label> labels = Labels();
    // Searched from the end to get the topmost match. Labels include covered ones, so TapOn may
    // still refuse it.
    const auto label =
        std::find_if(labels.rbegin(), labels.rend(), [part](const Label& l) { return Contains(l.Shown, part); });
    TapOn(label == labels.rend() ? nullptr : &label->Source->Owner(), part);
}

void GameDriver::TapOn(const SceneObject* object, std::string_view wanted) {
    if (!object)
        throw DriverError(fmt::format("nothing visible matches {}", wanted));
    const std::vector<PlacedWidget> widgets = PlaceWidgets();
    const auto placed = std::ranges::find(widgets, object, [](const PlacedWidget& w) { return &w.Source->Owner(); });
    // An object without a widget of its own is tapped within its whole bounds.
    const Box area = placed == widgets.end() ? object->WorldPlacement().Bounds() : VisiblePart(*placed);

    // A label is tapped through the control that it lies on.
    const Control* const control = object->GetInParents<Control>();
    const SceneObject* const target = control ? &control->Owner() : object;
    // Any point of the area will do, so a partly covered object can still be tapped. The centre
    // serves only to name what is in the way.
    const auto point = PointIn(area, widgets, [target](Input::Hit hit) { return hit.Object == target; });
    if (!point) {
        const SceneObject* const other = Input::HitTest(area.Center(), widgets).Object;
        throw DriverError(
            fmt::format("a tap on {} would land on {}", object->Path(), other ? other->Path() : "nothing"));
    }
    // PointIn works in the input's coordinates, while TapAt takes points from the top left and
    // flips them back.
    TapAt(Flipped(*point));
}

void GameDriver::TapAt(Vec2 point) {
    // Press and release get a frame each, so the game handles them one after the other.
    Input::Get().PointerDown(Flipped(point));
    RunFrame();
    Input::Get().PointerUp(Flipped(point));
    RunFrame();
}

void GameDriver::Drag(Vec2 from, Vec2 to) {
    constexpr int MovingFrames = 12;
    // The finger rests before it lifts, so that a list stays where it was dragged to.
    constexpr int RestingFrames = 18;
    Input::Get().PointerDown(Flipped(from));
    for (int frame = 1; frame <= MovingFrames; ++frame) {
        // Frame 6 of 12 is halfway and frame 12 is exactly at `to`, where the finger then rests
        // and lifts. The whole drag takes 31 frames.
        Input::Get().PointerMove(Flipped(from + (to - from) * (static_cast<float>(frame) / MovingFrames)));
        RunFrame();
    }
    RunFrames(RestingFrames);
    Input::Get().PointerUp(Flipped(to));
    RunFrame();
}

void GameDriver::Type(std::string_view text) {
    if (!Input::Get().Focused())
        throw DriverError("no field has the keyboard");
    Input::Get().TypeText(text);
    RunFrame();
}

void GameDriver::SetWindowSize(int width, int height) {
    // Replaces the display, so a reference from an earlier Display() no longer holds. Before a run
    // starts the size is only stored, and Launch applies it.
    _display = std::make_unique<OffscreenDisplay>(Font(), width, height);
    _windowSize = {static_cast<float>(width), static_cast<float>(height)};
    if (IsRunning())
        FollowWindowSize();
}

void GameDriver::FollowWindowSize() {
    App().World().SetScreenSize(Viewport(_windowSize).ScreenSize());
}

OffscreenDisplay& GameDriver::Display() {
    // Created on first use. Without a chosen size this also sets the window to 540 by 960, in a
    // running game too.
    if (!_display)
        SetWindowSize(540, 960);
    return *_display;
}

void GameDriver::Shot(const std::string& pngFile) {
    // Draws first, so the picture shows the present state even when frames are not drawn.
    Display().DrawWhole();
    Display().SavePng(pngFile);
}

} // namespace Qavo

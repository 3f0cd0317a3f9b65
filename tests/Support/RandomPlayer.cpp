/*
 * Plays at random through the input layer: each Act picks one action, feeds its events to the
 * game, runs at least one frame and returns a line that describes it. A focused field mostly gets
 * typing; otherwise a weighted draw decides, and what is left over taps a control that
 * ChooseControl picks. The draws come from one generator through Below, so adding, dropping or
 * reordering a draw changes the play that follows from a seed.
 */
#include "Support/RandomPlayer.h"

#include "Engine/Ui/Control.h"
#include "Support/OnScreen.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo {
namespace {

constexpr double LongFrameSeconds = 0.3;

// The numbers include one past the largest 32-bit int, the largest 64-bit one and one that fits
// neither; the texts include markup, format placeholders and a byte that is not valid UTF-8.
constexpr std::string_view Typings[]{"0",
                                     "1",
                                     "7",
                                     "25",
                                     "999",
                                     "-1",
                                     "2147483648",
                                     "9223372036854775807",
                                     "99999999999999999999999",
                                     " ",
                                     "\n",
                                     "青云",
                                     "<color=#f00>{}{0}%s",
                                     "😀\xff",
                                     "QAVO1.",
                                     "803716552",
                                     "9385",
                                     "内部校验码3071"};
constexpr Key Keys[]{Key::Backspace, Key::Delete, Key::Left,  Key::Right,    Key::Home,
                     Key::End,       Key::Enter,  Key::Paste, Key::SelectAll};
constexpr double PauseSeconds[]{0, 2, 90, 4000, 300'000};

/// The cells of a list, and the rows of a table, are all of one kind.
std::string KindOf(const SceneObject& control) {
    std::string kind = control.Path();
    // Without its digits, Row12 is the same kind as Row3, so taps on one row count for the others
    // too.
    std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
    return kind;
}

std::string Describe(Vec2 point) {
    const Vec2 shown = Flipped(point);
    return fmt::format("{:.0f} {:.0f}", shown.X, shown.Y);
}

} // namespace

std::string RandomPlayer::Act() {
    constexpr struct {
        std::size_t PerMille;
        std::string (RandomPlayer::*Do)();
    } Habits[]{
        {70, &RandomPlayer::TapAnywhere}, {20, &RandomPlayer::HoldControl}, {50, &RandomPlayer::Drag},
        {20, &RandomPlayer::TurnWheel},   {40, &RandomPlayer::Wait},        {3, &RandomPlayer::Pause},
    };
    // One time in four a focused field is passed over, so that taps can still move the focus.
    if (Input::Get().Focused() && Below(4) > 0)
        return Type();
    if (_resizes && Below(40) == 0)
        return Resize();
    // The weights add up to 203, so about four rolls in five fall through to TapControl. A roll of
    // 80 misses the first 70, becomes 10 and lands within HoldControl's 20.
    std::size_t roll = Below(1000);
    for (const auto& [perMille, action] : Habits) {
        if (roll < perMille)
            return (this->*action)();
        roll -= perMille;
    }
    return TapControl();
}

std::string RandomPlayer::TapControl() {
    const std::optional<Target> target = ChooseControl();
    if (!target)
        return Wait();
    // The path is read first, as the tap may destroy the object.
    std::string done = "tap " + target->Object->Path();
    // A hasty finger lands several taps within one frame.
    for (std::size_t taps = Below(10) == 0 ? 3 : 1; taps > 0; --taps) {
        Press(target->Point);
        Input::Get().PointerUp(target->Point);
    }
    _game.RunFrame();
    return done;
}

std::string RandomPlayer::TapAnywhere() {
    const Vec2 point = PointOf(WholeScreen());
    Press(point);
    Input::Get().PointerUp(point);
    _game.RunFrame();
    return "tap " + Describe(point);
}

std::string RandomPlayer::HoldControl() {
    const std::optional<Target> target = ChooseControl();
    if (!target)
        return Wait();
    std::string done = "hold " + target->Object->Path();
    Press(target->Point);
    const std::string meanwhile = Below(20) == 0 ? Pause() : Wait();
    Input::Get().PointerUp(target->Point);
    _game.RunFrame();
    return done + " and " + meanwhile;
}

// The finger lifts while it moves, so that a list glides on under the next actions.
std::string RandomPlayer::Drag() {
    const Vec2 from = PointOf(WholeScreen());
    // The end may lie up to 300 beyond the screen's edges.
    const Vec2 to = PointOf(WholeScreen().Grown(300));
    std::string done = fmt::format("drag {} {}", Describe(from), Describe(to));
    Press(from);
    for (const float share : {0.3f, 0.6f, 1.f}) {
        if (_resizes && Below(10) == 0)
            done += " through a " + Resize();
        Input::Get().PointerMove(from + (to - from) * share);
        _game.RunFrame();
    }
    Input::Get().PointerUp(to);
    return done;
}

std::string RandomPlayer::TurnWheel() {
    const Vec2 point = PointOf(WholeScreen());
    // From -60 to 19, so three turns in four go the negative way.
    const float notches = static_cast<float>(Below(80)) - 60;
    Input::Get().Wheel(point, notches);
    _game.RunFrame();
    return fmt::format("wheel {} at {}", notches, Describe(point));
}

std::string RandomPlayer::Type() {
    const std::string_view text = OneOf(Typings);
    const Key key = OneOf(Keys);
    std::string done;
    switch (Below(6)) {
    case 0:
        Input::Get().Compose(text);
        done = fmt::format("compose {}", text);
        break;
    case 1:
        Input::Get().PressKey(key);
        done = fmt::format("key {}", static_cast<int>(key));
        break;
    // Two rolls in six select the whole text first, so that the typing replaces it; 4 and 5 only
    // type.
    case 2:
    case 3: Input::Get().PressKey(Key::SelectAll); [[fallthrough]];
    default: Input::Get().TypeText(text); done = fmt::format("type {}", text);
    }
    _game.RunFrame();
    return done;
}

std::string RandomPlayer::Wait() {
    const std::size_t frames = 1 + Below(20);
    for (std::size_t frame = 0; frame < frames; ++frame)
        _game.RunFrame(LongFrameSeconds);
    return fmt::format("wait {} long frames", frames);
}

std::string RandomPlayer::Pause() {
    const double seconds = OneOf(PauseSeconds);
    _game.Background(seconds);
    _game.RunFrame();
    return fmt::format("background {}", seconds);
}

std::string RandomPlayer::Resize() {
    // With a width of 450 and a second draw of 150, the height is 450 * 550 / 300 = 825.
    const int width = 300 + static_cast<int>(Below(301));
    // From 4 to 7 pixels down for each 3 across: from 3:4 to 9:21.
    const int height = width * static_cast<int>(400 + Below(301)) / 300;
    _game.SetWindowSize(width, height);
    _game.RunFrame();
    return fmt::format("resize to {}x{}", width, height);
}

// Drops the press when the object hit has the avoided name; the caller's PointerUp still follows.
// With no name to avoid, the hit test is skipped.
void RandomPlayer::Press(Vec2 point) {
    const SceneObject* const object = _avoided.empty() ? nullptr : Input::HitTest(point).Object;
    if (!object || object->Name() != _avoided)
        Input::Get().PointerDown(point);
}

// Samples random widgets at random points and stops after one to four that a tap would reach. Of
// these the kind tapped least wins, and between equals the first stays: counts of 5, 2 and 2 give
// the second.
std::optional<RandomPlayer::Target> RandomPlayer::ChooseControl() {
    std::vector<PlacedWidget> widgets = PlaceWidgets();
    std::erase_if(widgets, [](const PlacedWidget& widget) { return !widget.Source->CatchesPointer(); });
    std::optional<Target> choice;
    // Points into the map, whose elements stay in place when the lookups below insert new kinds.
    int* fewestTaps = nullptr;
    std::size_t candidates = 1 + Below(4);
    // Bounds the search when most points are covered. With no widgets there are no tries, so OneOf
    // never divides by a count of zero.
    for (std::size_t tries = widgets.size() * 3; tries > 0 && candidates > 0; --tries) {
        const PlacedWidget& widget = OneOf(widgets);
        const Vec2 point = PointOf(VisiblePart(widget));
        if (Input::HitTest(point, widgets).Usable != widget.Source)
            continue;
        --candidates;
        if (int& taps = _tapsByKind[KindOf(widget.Source->Owner())]; !fewestTaps || taps < *fewestTaps) {
            fewestTaps = &taps;
            choice = {point, &widget.Source->Owner()};
        }
    }
    if (fewestTaps)
        ++*fewestTaps;
    return choice;
}

Vec2 RandomPlayer::PointOf(const Box& area) {
    // At most 0.999, so the far edge itself is never chosen.
    const float x = static_cast<float>(Below(1000)) / 1000;
    const float y = static_cast<float>(Below(1000)) / 1000;
    return area.Min + area.Size() * Vec2{x, y};
}

} // namespace Qavo

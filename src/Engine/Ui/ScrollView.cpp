/*
 * Scrolls content by its anchored Y position, which is the one place the offset is kept. Grab,
 * Drag and Release follow a finger, while OnUpdate measures its speed. Once released, OnUpdate
 * either springs overscrolled content back or lets it glide on with the last speed until friction
 * or an end stops it.
 */
#include "Engine/Ui/ScrollView.h"

#include "Engine/Numbers.h"
#include "Engine/Time.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Painter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Qavo {
namespace {

// Rates of exponential decay, per second.
constexpr float GlideFriction = 2.6f;
constexpr float SpringBack = 14;
constexpr float VelocitySmoothing = 25;

constexpr float RestingSpeed = 12;
/// A press on content that moves faster than this only stops it.
constexpr float GlidingSpeed = 250;
constexpr float MaxOverscroll = 160;
constexpr float LinesPerNotch = 3;

/// How far past its end the content follows a finger that pulls `pull` past it.
float Stretch(float pull) {
    // Starts at half the finger's pace and nears MaxOverscroll without reaching it: a pull of 320
    // gives 160 * 320 / 640 = 80.
    return MaxOverscroll * pull / (std::abs(pull) + 2 * MaxOverscroll);
}

// The inverse of Stretch: 80 gives 320 * 80 / 80 = 320. The lower bound of 1 keeps the divisor
// positive when the stretch reaches MaxOverscroll.
float PullFor(float stretch) {
    return 2 * MaxOverscroll * stretch / std::max(MaxOverscroll - std::abs(stretch), 1.0f);
}

} // namespace

ScrollView& ScrollView::Build(SceneObject& object, std::string contentName) {
    SceneObject& viewport = object.CreateChild("Viewport");
    viewport.Add<Mask>();
    viewport.CreateChild(std::move(contentName), {.AnchorMin = {0, 1}, .AnchorMax = {1, 1}, .Pivot = {0.5f, 1}});
    return object.Add<ScrollView>();
}

SceneObject& ScrollView::Viewport() const {
    SceneObject* const viewport = Owner().Find("Viewport");
    if (!viewport)
        throw std::logic_error(Owner().Path() + " has no Viewport");
    return *viewport;
}

// Shrinking content may leave the offset past the new end. Under a finger it is left alone, as
// clamping would undo an elastic pull.
void ScrollView::SetContentHeight(float height) {
    Content().SetSizeDelta({Content().Rect().SizeDelta.X, height});
    if (!_isHeld)
        SetOffset(Clamped(Offset()));
}

float ScrollView::MaxOffset() const {
    return std::max(Content().Size().Y - Viewport().Size().Y, 0.0f);
}

float ScrollView::Clamped(float offset) const {
    return std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::ScrollTo(float offset) {
    _velocity = 0;
    SetOffset(Clamped(offset));
}

void ScrollView::SetOffset(float offset) {
    if (offset == Offset())
        return;
    Content().SetAnchoredPosition({Content().Rect().AnchoredPosition.X, offset});
    OnScrolled.Emit();
}

bool ScrollView::Grab() {
    _isHeld = true;
    // Without this the first speed measured would include movement from before the grab.
    _offsetLastFrame = Offset();
    // Content caught as it springs back stays under the finger.
    _grabbedOffset = Clamped(Offset()) + PullFor(Offset() - Clamped(Offset()));
    return std::abs(std::exchange(_velocity, 0.0f)) > GlidingSpeed;
}

// Works from the whole distance since the grab, not from steps, so a finger that went past an end
// must come back the same way before the content leaves it.
void ScrollView::Drag(float distance) {
    const float wanted = _grabbedOffset + distance;
    SetOffset(Clamped(wanted) + (_settings.IsElastic ? Stretch(wanted - Clamped(wanted)) : 0));
}

void ScrollView::Release() {
    _isHeld = false;
}

// At the default sensitivity one notch moves 3 * 40 = 120 units, towards the top when positive.
// ScrollTo also ends a glide.
void ScrollView::Wheel(float notches) {
    ScrollTo(Offset() - notches * LinesPerNotch * _settings.Sensitivity);
}

void ScrollView::OnUpdate() {
    const float seconds = std::min(Time::RealDelta(), 0.1f);
    if (seconds <= 0)
        return;
    if (_isHeld) {
        const float speed = (Offset() - std::exchange(_offsetLastFrame, Offset())) / seconds;
        // The exponential weight makes smoothing independent of the frame rate; at 60 frames a
        // second about 66% of the old velocity remains. A finger held still lets it fade, so
        // release then starts no glide.
        _velocity = std::lerp(speed, _velocity, std::exp(-VelocitySmoothing * seconds));
    } else if (const float excess = Offset() - Clamped(Offset()); excess != 0) {
        _velocity = 0;
        // Decay alone would never quite arrive, so the last unit is jumped.
        SetOffset(Clamped(Offset()) + (std::abs(excess) < 1 ? 0 : excess * std::exp(-SpringBack * seconds)));
    } else if (_velocity != 0) {
        const float wanted = Offset() + _velocity * seconds;
        SetOffset(Clamped(wanted));
        _velocity *= std::exp(-GlideFriction * seconds);
        // An offset other than the wanted one means that an end was hit.
        if (Offset() != wanted || std::abs(_velocity) < RestingSpeed)
            _velocity = 0;
    }
}

// A thin thumb at the right edge shows that there is more, and where.
void ScrollView::Paint(Painter& painter) const {
    constexpr Color ThumbColor{0.85f, 0.71f, 0.42f, 0.55f};
    constexpr float Width = 4;
    constexpr float Margin = 14;
    constexpr float ShortestThumb = 48;
    const float range = MaxOffset();
    if (range < 1)
        return;
    const Vec2 size = painter.Size();
    const float track = size.Y - 2 * Margin;
    // The share of the content in view: with 1000 of 4000 units visible, a quarter of the track,
    // though never less than ShortestThumb.
    const float length = std::max(track * (1 - range / Content().Size().Y), ShortestThumb);
    const float top = size.Y - Margin - (track - length) * Clamp01(Offset() / range);
    painter.Fill({{size.X - 2 * Width, top - length}, {size.X - Width, top}}, ThumbColor);
}

// Copies the settings but no grab or motion.
void ScrollView::CopyFrom(const Component& original) {
    _settings = static_cast<const ScrollView&>(original)._settings;
}

} // namespace Qavo

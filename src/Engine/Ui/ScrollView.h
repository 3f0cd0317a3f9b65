#pragma once

#include "Engine/Signal.h"
#include "Engine/Ui/Widget.h"

namespace Qavo {

/// Moves its content up and down behind the masked child "Viewport". The content is the viewport's first child; it
/// hangs from the top, and its height is how far there is to scroll.
class ScrollView final : public Widget {
public:
    /// Makes `object` a scroll view, with a viewport and an empty content of that name.
    static ScrollView& Build(SceneObject& object, std::string contentName = "Content");

    [[nodiscard]] SceneObject& Viewport() const;
    [[nodiscard]] SceneObject& Content() const { return Viewport().Child(0); }
    void SetContentHeight(float height);

    /// How far the content is moved up: 0 at the top.
    [[nodiscard]] float Offset() const { return Content().Rect().AnchoredPosition.Y; }
    [[nodiscard]] float MaxOffset() const;
    /// Stops any motion.
    void ScrollTo(float offset);

    /// Whether a drag can pull the content past its ends, from where it springs back. On by default.
    void SetElastic(bool elastic) { _settings.IsElastic = elastic; }
    /// Units for each line that the wheel turns.
    void SetSensitivity(float unitsPerLine) { _settings.Sensitivity = unitsPerLine; }

    void Paint(Painter& painter) const override;
    [[nodiscard]] bool CatchesPointer() const override { return true; }

    Signal<> OnScrolled;

private:
    friend class Input;

    /// Stops the content under a finger, and says whether it was gliding.
    bool Grab();
    /// `distance` is from where the content was grabbed.
    void Drag(float distance);
    void Release();
    void Wheel(float notches);

    void OnUpdate() override;
    void CopyFrom(const Component& original) override;
    void SetOffset(float offset);
    [[nodiscard]] float Clamped(float offset) const;

    struct {
        bool IsElastic = true;
        float Sensitivity = 40;
    } _settings;
    bool _isHeld = false;
    float _grabbedOffset = 0;
    float _offsetLastFrame = 0;
    float _velocity = 0;
};

} // namespace Qavo

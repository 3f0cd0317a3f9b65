#include "UI/FloatTip.h"

#include "Engine/Numbers.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "UI/UiBuild.h"

namespace Qavo {

Text& ShowFloatTip(SceneObject& parent, std::string_view text, const Color& color, const FloatTipStyle& style) {
    SceneObject& tip = parent.CreateChild(style.Name, style.Rect);
    Text& label = UiBuild::Label(tip, "Text", {}, text, style.FontSize, color);
    label.SetBold(style.Bold).SetOverflow(TextOverflow::Visible).SetWraps(style.Wraps);
    tip.Add<FloatFadeRunner>().StartFloat(style);
    return label;
}

void FloatFadeRunner::StartFloat(const FloatTipStyle& style) {
    StartRoutine(FloatUpAndFade(style.Seconds, style.Rise, style.FadeFrom));
}

// After every move of the frame, its parent's and a new layout's, as that is where it would be drawn. Its own rise
// is left out: every tip floats its whole way, also past the top, and only one that something else carries off the
// screen gives way.
void FloatFadeRunner::OnLateUpdate() {
    const Placement placement = Owner().WorldPlacement();
    const float carriedTop = placement.Bounds().Max.Y - (placement.AxisY * _risen).Y;
    if (carriedTop > Scene::Current().ScreenSize().Y)
        Owner().Destroy();
}

Routine FloatFadeRunner::FloatUpAndFade(float seconds, float rise, float fadeFrom) {
    CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
    const Vec2 start = Owner().Rect().AnchoredPosition;
    float elapsed = 0;
    while (elapsed < seconds) {
        elapsed += Time::Delta();
        const float progress = Clamp01(elapsed / seconds);
        _risen = rise * progress;
        Owner().SetAnchoredPosition(start + Vec2{0, _risen});
        if (progress > fadeFrom)
            group.SetAlpha(1 - (progress - fadeFrom) / (1 - fadeFrom));
        co_await NextFrame();
    }
    Owner().Destroy();
}

} // namespace Qavo

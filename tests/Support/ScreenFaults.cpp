#include "Support/ScreenFaults.h"

#include "Engine/Application.h"
#include "Engine/Strings.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextLayout.h"
#include "Support/OnScreen.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo {
namespace {

constexpr float SmallestReadableSize = 20;

std::string FindFault(const Text& label, const PlacedWidget& widget) {
    const bool isInList = widget.State.Clip != WholeScreen();
    if (!isInList && widget.Where.Bounds().Intersection(WholeScreen()) != widget.Where.Bounds() &&
        !label.ShownText().empty())
        return "leaves the screen";
    if (const std::string missing = MissingGlyphs(label.ShownText()); !missing.empty())
        return "no font has " + missing;
    if (!label.FitsItsRectangle())
        return "leaves its box";
    for (const TextLayout::Glyph& glyph : label.Layout().Glyphs)
        if (glyph.Style.FontSize < SmallestReadableSize)
            return fmt::format("is drawn at size {:.0f} of {:.0f}", glyph.Style.FontSize, label.FontSize());
    return "";
}

std::string FindFault(const PlacedWidget& control, const std::vector<PlacedWidget>& widgets) {
    const Box area = VisiblePart(control);
    const bool isInList = control.State.Clip != WholeScreen();
    if (!isInList && (area.Size().X < control.Where.Size.X - 1 || area.Size().Y < control.Where.Size.Y - 1))
        return "leaves the screen";

    const auto isOwn = [&](Input::Hit hit) { return hit.Object == &control.Source->Owner(); };
    // A backdrop is meant to be tapped around its dialog.
    const bool isReached = area == WholeScreen() ? PointIn(area, widgets, isOwn).has_value()
                                                 : isOwn(Input::HitTest(area.Center(), widgets));
    return isReached ? "" : "is not reached by a tap";
}

} // namespace

std::vector<std::string> FindScreenFaults(const SceneObject& screen) {
    std::vector<std::string> faults;
    const std::vector<PlacedWidget> widgets = PlaceWidgets();
    for (const PlacedWidget& widget : widgets) {
        const SceneObject& object = widget.Source->Owner();
        if (&object != &screen && !object.IsUnder(screen))
            continue;
        if (const auto* const label = dynamic_cast<const Text*>(widget.Source)) {
            if (const std::string fault = FindFault(*label, widget); !fault.empty())
                faults.push_back(fmt::format("{} {}: {}", object.Path(), fault, label->ShownText()));
        } else if (dynamic_cast<const Control*>(widget.Source)) {
            if (const std::string fault = FindFault(widget, widgets); !fault.empty())
                faults.push_back(object.Path() + ' ' + fault);
        }
    }
    return faults;
}

std::string MissingGlyphs(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t c) { return c == '\n' || App().Outside().Font.HasGlyph(c); });
    return EncodeUtf8(characters);
}

} // namespace Qavo

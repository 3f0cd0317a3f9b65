#include "Support/ScreenFaults.h"

#include "Engine/Application.h"
#include "Engine/Strings.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextLayout.h"
#include "Support/OnScreen.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo {
namespace {

constexpr float SmallestReadableSize = 20;

/// A label that the game's own rules draw smaller than that, at exactly this size.
struct SmallByRule {
    std::string_view Name;
    std::string_view Text;
    float FontSize;
};

/// The mark of an exchange cell for a companion that the player already has.
constexpr SmallByRule SmallByRules[]{{.Name = "Owned", .Text = "已拥有", .FontSize = 18}};

float LeastSizeOf(const Text& label) {
    for (const SmallByRule& rule : SmallByRules)
        if (label.Owner().Name() == rule.Name && label.ShownText() == rule.Text)
            return rule.FontSize;
    return SmallestReadableSize;
}
/// A panel's flat ground is all but opaque; a backdrop lets the game show through.
constexpr float MostOpaqueShade = 0.9f;
/// Less than this is rounding.
constexpr float Slack = 1;

/// A label that rises over a battle card keeps its full size, however long its number: it may reach past its box.
bool MayOutgrowItsBox(const Text& label) {
    const SceneObject* const tip = label.Owner().Parent();
    return tip && tip->Name() == "DmgPopup";
}

std::string FindFault(const Text& label, const PlacedWidget& widget) {
    const bool isInList = widget.State.Clip != WholeScreen();
    if (!isInList && widget.Where.Bounds().Intersection(WholeScreen()) != widget.Where.Bounds() &&
        !label.ShownText().empty())
        return "leaves the screen";
    if (const std::string missing = MissingGlyphs(label.ShownText()); !missing.empty())
        return "no font has " + missing;
    if (!label.FitsItsRectangle() && !MayOutgrowItsBox(label))
        return "leaves its box";
    const float leastSize = LeastSizeOf(label);
    for (const TextLayout::Glyph& glyph : label.Layout().Glyphs)
        if (glyph.Style.FontSize < leastSize)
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

bool IsBackdrop(const Widget& widget) {
    const auto* const image = dynamic_cast<const Image*>(&widget);
    return image && !image->GetSprite() && image->CatchesPointer() && image->GetColor().A > 0 &&
           image->GetColor().A < MostOpaqueShade;
}

/// Whether `area` reaches at least as far as `other` both ways along the axis.
bool Covers(const Box& area, const Box& other, float Vec2::*axis) {
    return area.Min.*axis <= other.Min.*axis + Slack && area.Max.*axis >= other.Max.*axis - Slack;
}

/// A backdrop shades the screen from edge to edge, or only the battle's band of it, which leaves the panels free.
std::string FindBackdropFault(const PlacedWidget& backdrop) {
    const Box screen = WholeScreen();
    const Box area = VisiblePart(backdrop);
    if (!Covers(area, screen, &Vec2::X))
        return "shades less than the screen's width";
    const SceneObject* const battle = Scene::Current().FindObject("BattleArea");
    const Box band = battle ? battle->WorldPlacement().Bounds() : screen;
    return Covers(area, screen, &Vec2::Y) || Covers(band, area, &Vec2::Y) ? "" : "shades less than the screen's height";
}

/// The content keeps the reference width, centred; only a ground that spans the screen reaches beyond it.
std::string FindColumnFault(const PlacedWidget& widget) {
    const Box screen = WholeScreen();
    const float margin = (screen.Size().X - ReferenceSize.X) / 2;
    const Box column{{screen.Min.X + margin, screen.Min.Y}, {screen.Max.X - margin, screen.Max.Y}};
    const Box whole = widget.Where.Bounds();
    // A list shows of its content only what lies within it; elsewhere the screen's edge would hide a stray.
    const Box area = widget.State.Clip == screen ? whole : VisiblePart(widget);
    const bool isGround =
        widget.Source->Owner().Rect().OfScreen && Covers(whole, screen, &Vec2::X) && Covers(screen, whole, &Vec2::X);
    if (area.IsEmpty() || isGround || Covers(column, area, &Vec2::X))
        return "";
    return fmt::format("reaches outside the centred column, from {:.0f} to {:.0f} of {:.0f} across", whole.Min.X,
                       whole.Max.X, screen.Size().X);
}

std::string FindPlacingFault(const PlacedWidget& widget) {
    return IsBackdrop(*widget.Source) ? FindBackdropFault(widget) : FindColumnFault(widget);
}

} // namespace

std::vector<std::string> FindScreenFaults(const SceneObject& screen) {
    std::vector<std::string> faults;
    const std::vector<PlacedWidget> widgets = PlaceWidgets();
    std::vector<const SceneObject*> misplaced;
    for (const PlacedWidget& widget : widgets) {
        const SceneObject& object = widget.Source->Owner();
        if (&object != &screen && !object.IsUnder(screen))
            continue;
        // What lies on a misplaced widget is misplaced with it, and is named once.
        const bool isOnMisplaced =
            std::ranges::any_of(misplaced, [&](const SceneObject* other) { return object.IsUnder(*other); });
        if (const std::string fault = isOnMisplaced ? "" : FindPlacingFault(widget); !fault.empty()) {
            faults.push_back(object.Path() + ' ' + fault);
            misplaced.push_back(&object);
        }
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

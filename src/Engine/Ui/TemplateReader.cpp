/*
 * Turns a template into a tree of SceneObjects by recursion: ReadObject builds one object, and
 * ReadChildren calls it for each copy of each child element. An object gets its rectangle, its
 * layering, the children its styles bring, its widget, its registered components and last its own
 * children. One TemplateElement serves the steps that read attributes, which is why unread ones
 * can be refused just before the descent. The copy index is handed down the tree, and component
 * names must be registered before a template uses them.
 */
#include "Engine/Ui/TemplateReader.h"

#include "Engine/Numbers.h"
#include "Engine/RunLocal.h"
#include "Engine/Strings.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/TemplateElement.h"
#include "Engine/Ui/TemplateWidgets.h"
#include "Engine/Ui/Theme.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace Qavo {
namespace {

// The transparent comparison lets ReadComponents search with a string_view without building a
// string for each name.
struct Registry {
    std::map<std::string, void (*)(SceneObject&), std::less<>> Components;
};

/// Places a rectangle along one axis: between two insets, or with a size from one edge or about the middle.
void ReadAxis(TemplateElement& element, LayoutRect& rect, float Vec2::*axis, const char* lowEdge, const char* highEdge,
              const char* sizeName, const char* shiftName) {
    const std::optional<float> low = element.Number(lowEdge);
    const std::optional<float> high = element.Number(highEdge);
    const std::optional<float> size = element.Number(sizeName);
    float start = low.value_or(0);
    // Without a size the rectangle spans its anchors less the insets: left 10 and right 20 give a
    // SizeDelta of -30.
    rect.SizeDelta.*axis = -start - high.value_or(0);
    if (size) {
        if (low && high)
            element.Fail(fmt::format("{}, {} and {} cannot all be given", lowEdge, highEdge, sizeName));
        // The anchors collapse to one point, on the edge that has an inset or in the middle if
        // none has. The size then no longer depends on the parent.
        const float side = low ? 0 : high ? 1 : 0.5f;
        rect.AnchorMin.*axis += (rect.AnchorMax.*axis - rect.AnchorMin.*axis) * side;
        rect.AnchorMax.*axis = rect.AnchorMin.*axis;
        rect.SizeDelta.*axis = *size;
        // Moves start to the low edge, measured from that point. With right 20 and width 100 it is
        // 0 - 20 - 100 = -120, so the right edge lies at -20.
        start -= high.value_or(0) + *size * side;
    }
    // The position is that of the pivot, not of the low edge: a start of -120, a width of 100 and
    // a pivot of 0.5 give -70, before the shift is added.
    rect.AnchoredPosition.*axis =
        start + rect.SizeDelta.*axis * rect.Pivot.*axis + element.Number(shiftName).value_or(0);
}

LayoutRect ReadRect(TemplateElement& element) {
    LayoutRect rect;
    if (const auto anchors = element.Numbers("anchors", 4))
        rect = Anchors((*anchors)[0], (*anchors)[1], (*anchors)[2], (*anchors)[3]);
    // Anchors and pivot must be settled before ReadAxis, which computes with both.
    rect.Pivot = element.Pair("pivot").value_or(rect.Pivot);
    rect.Scale = rect.Scale * element.Number("scale").value_or(1);
    rect.Scale.X *= element.Number("scale-x").value_or(1);
    rect.Rotation = element.Number("rotation").value_or(0);
    rect.OfScreen = element.Flag("screen");
    ReadAxis(element, rect, &Vec2::X, "left", "right", "width", "x");
    ReadAxis(element, rect, &Vec2::Y, "bottom", "top", "height", "y");
    return rect;
}

void ReadLayering(TemplateElement& element, SceneObject& object) {
    if (const std::optional<float> order = element.Number("canvas")) {
        object.Add<Canvas>().SetSortingOrder(RoundToInt(*order));
        object.Add<PointerReceiver>();
    }
    if (element.Flag("group"))
        object.Add<CanvasGroup>();
    if (element.Flag("mask"))
        object.Add<Mask>();
}

void ReadComponents(TemplateElement& element, SceneObject& object) {
    const std::string names = element.String("component").value_or("");
    const auto& known = RunLocal<Registry>().Components;
    for (const std::string_view name : Split(names, ' ')) {
        if (const auto found = known.find(name); found != known.end())
            found->second(object);
        else if (!name.empty())
            element.Fail(fmt::format("no component \"{}\" is registered", name));
    }
}

// Declared ahead because ReadObject and ReadChildren call each other.
void ReadChildren(const XmlAsset& file, pugi::xml_node node, int index, SceneObject& parent);

std::unique_ptr<SceneObject> ReadObject(const XmlAsset& file, pugi::xml_node node, int index) {
    TemplateElement element(file, node, index);
    auto object = std::make_unique<SceneObject>(element.String("name").value_or(node.name()));
    object->SetActive(element.Flag("active", true));

    LayoutRect rect = ReadRect(element);
    if (const std::optional<float> copies = element.Number("repeat")) {
        const Vec2 step = element.Pair("step").value_or(Vec2{});
        const int columns = std::max(RoundToInt(element.Number("columns").value_or(*copies)), 1);
        // With fewer columns than copies the copies form a grid: in 3 columns, copy 4 stands in
        // column 1 of row 1. Otherwise each copy takes a full step along both axes, so a step of
        // "0 50" makes a vertical list.
        const int row = columns < *copies ? index / columns : index;
        rect.AnchoredPosition.X += step.X * static_cast<float>(index % columns);
        // Y points up, so later rows are moved down by subtracting.
        rect.AnchoredPosition.Y -= step.Y * static_cast<float>(row);
    }
    object->SetRect(rect);

    ReadLayering(element, *object);
    // These children come from the theme's file, so errors in them must be reported against it.
    // They hang on the object itself, even where the element's own children go into a scroll
    // view's content.
    for (const pugi::xml_node style : element.Styles())
        ReadChildren(Theme::Get().File(), style, index, *object);
    SceneObject& childParent = ReadWidget(element, *object);
    ReadComponents(element, *object);
    // Must follow the last read of this element, or attributes that are still to be read would be
    // refused.
    element.RejectUnreadAttributes();
    ReadChildren(file, node, index, childParent);
    return object;
}

void ReadChildren(const XmlAsset& file, pugi::xml_node node, int index, SceneObject& parent) {
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            file.Fail(node, "text belongs in a text attribute");
        const std::optional<float> copies = file.Number(child, "repeat");
        // A repeated child starts its own count from 0. Any other child inherits the index, so {i}
        // works at any depth below a repeated element. A repeat of 0 builds nothing.
        for (int copy = 0; copy < RoundToInt(copies.value_or(1)); ++copy)
            parent.Adopt(ReadObject(file, child, copies ? copy : index));
    }
}

} // namespace

void Detail::RegisterComponent(std::string name, void (*add)(SceneObject&)) {
    // Registering a name again replaces the earlier entry.
    RunLocal<Registry>().Components[std::move(name)] = add;
}

std::unique_ptr<SceneObject> ReadTemplate(const std::string& file) {
    // Has to live until the whole tree is built, since each TemplateElement refers to it.
    const XmlAsset asset(file);
    return ReadObject(asset, asset.Root(), 0);
}

} // namespace Qavo

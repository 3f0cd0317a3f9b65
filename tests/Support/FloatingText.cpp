/*
 * Checks a floating text by what is placed on the screen. It picks the newest live child of the
 * name, rejects any canvas in its subtree, requires a single text among its widgets, and then
 * scans the widgets placed after that text for others of the same parent. Each failure names the
 * object at fault.
 */
#include "Support/FloatingText.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Text.h"

#include <algorithm>

namespace Qavo {
namespace {

// Searches the object itself and everything below it.
bool HasCanvas(const SceneObject& object) {
    if (object.Get<Canvas>())
        return true;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (HasCanvas(object.Child(i)))
            return true;
    return false;
}

// Walks from the last child back, so the latest added wins. Destroyed ones can still be in the
// list and are skipped.
const SceneObject* NewestChild(const SceneObject& parent, std::string_view name) {
    for (int i = parent.ChildCount() - 1; i >= 0; --i)
        if (const SceneObject& child = parent.Child(i); child.Name() == name && !child.IsDestroyed())
            return &child;
    return nullptr;
}

/// The child of `parent` that `object` lies on or under.
const SceneObject& BranchOf(const SceneObject& object, const SceneObject& parent) {
    // `object` must lie under `parent`, or the walk climbs past the root. The caller checks
    // IsUnder first.
    const SceneObject* branch = &object;
    while (branch->Parent() != &parent)
        branch = branch->Parent();
    return *branch;
}

} // namespace

testing::AssertionResult IsBareTextOn(const SceneObject& parent, std::string_view name) {
    const SceneObject* const tip = NewestChild(parent, name);
    if (!tip)
        return testing::AssertionFailure() << parent.Path() << " has no " << name;
    if (HasCanvas(*tip))
        return testing::AssertionFailure() << tip->Path() << " has a canvas of its own";

    const std::vector<PlacedWidget> widgets = PlaceWidgets();
    std::vector<const Widget*> own;
    for (const PlacedWidget& widget : widgets)
        if (const SceneObject& object = widget.Source->Owner(); &object == tip || object.IsUnder(*tip))
            if (!dynamic_cast<const CanvasGroup*>(widget.Source))
                own.push_back(widget.Source);
    // The size is tested first, so front() is not reached when the list is empty.
    if (own.size() != 1 || !dynamic_cast<const Text*>(own.front()))
        return testing::AssertionFailure() << tip->Path() << " shows " << own.size() << " widgets, not one text";

    const auto text = std::ranges::find(widgets, own.front(), &PlacedWidget::Source);
    // Later widgets are drawn over earlier ones. Comparing the branch's name lets the tip's own
    // branch and earlier tips pass.
    for (auto above = std::next(text); above != widgets.end(); ++above)
        if (const SceneObject& object = above->Source->Owner(); object.IsUnder(parent))
            if (const SceneObject& branch = BranchOf(object, parent); branch.Name() != name)
                return testing::AssertionFailure() << object.Path() << " is drawn over " << tip->Path();
    return testing::AssertionSuccess();
}

} // namespace Qavo

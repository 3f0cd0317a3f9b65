#pragma once

#include "Engine/Color.h"
#include "Engine/SceneObject.h"

namespace Qavo {

class Painter;

/// What an object hands down to its own widgets and to all under it.
struct Inherited {
    /// The screen, where no mask is around.
    Box Clip;
    Color Tint;
    int SortingOrder = 0;
    bool IsOnCanvas = false;
    /// The nearest canvas decides this, and every group on the way decides the next two.
    bool ReceivesPointer = true;
    bool BlocksPointer = true;
    bool IsInteractable = true;
};

/// A component that has a part in what is drawn or in where the pointer lands.
class Widget : public Component {
public:
    virtual void Affect(Inherited& /*state*/, const Placement& /*where*/) const {}
    virtual void Paint(Painter& /*painter*/) const {}
    /// Whether a press on the rectangle stops here.
    [[nodiscard]] virtual bool CatchesPointer() const { return false; }

protected:
    /// Sets a field that shows on the screen, and says whether that changed it.
    template <class Field, class Value>
    bool Change(Field& field, Value&& value) {
        if (field == value)
            return false;
        field = std::forward<Value>(value);
        Owner().MarkChanged();
        return true;
    }
};

/// A widget as it stands on the screen now.
struct PlacedWidget {
    Widget* Source = nullptr;
    Placement Where;
    Inherited State;
};

/// Every enabled widget on a canvas, from the bottom one to the top one. What a mask hides wholly is left out.
[[nodiscard]] std::vector<PlacedWidget> PlaceWidgets();

} // namespace Qavo

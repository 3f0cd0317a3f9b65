#pragma once

#include "Engine/Ui/Widget.h"

#include <optional>

namespace Qavo {

class Control;
class InputField;
class ScrollView;

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Paste, SelectAll };

/// Takes the player's one pointer, mouse or finger alike, and the keyboard to the widgets. Points are in reference
/// units from the lower left.
class Input {
public:
    [[nodiscard]] static Input& Get();

    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp(Vec2 point);
    /// Ends a press without a click.
    void PointerCancel();
    /// Positive notches scroll toward the top.
    void Wheel(Vec2 point, float notches);

    void TypeText(std::string_view text);
    /// What an input method has not committed yet.
    void Compose(std::string_view text);
    void PressKey(Key key);

    /// The field that takes the keyboard, if any.
    [[nodiscard]] InputField* Focused() const;
    void SetFocus(InputField* field);
    void ClearSelection() { SetFocus(nullptr); }

    struct Hit {
        /// The topmost object that catches the pointer.
        SceneObject* Object = nullptr;
        /// Its control, when it has one that can be used now.
        Control* Usable = nullptr;
    };
    [[nodiscard]] static Hit HitTest(Vec2 point) { return HitTest(point, PlaceWidgets()); }
    [[nodiscard]] static Hit HitTest(Vec2 point, const std::vector<PlacedWidget>& widgets);

private:
    void LeavePressedControl();

    Handle<Control> _pressed;
    Handle<ScrollView> _held;
    Handle<InputField> _focused;
    Vec2 _pressPoint;
    bool _isScrolling = false;
};

} // namespace Qavo

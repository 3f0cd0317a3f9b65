#pragma once

#include "Engine/Signal.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Input.h"

namespace Qavo {

class Text;

/// An editable text, shown by the child "Text", or by the child "Placeholder" while it is empty. Only the stretch
/// around the caret is ever laid out, so the length does not matter.
class InputField final : public Control {
public:
    /// Makes `object` an input field with its two labels.
    static InputField& Build(SceneObject& object, float fontSize);

    [[nodiscard]] std::string GetText() const;
    /// The rules for typing apply to this text too.
    void SetText(std::string_view text);
    void SetPlaceholder(std::string_view text);

    /// In 16-bit units; 0 for no limit.
    void SetCharacterLimit(std::size_t limit) { _settings.CharacterLimit = limit; }
    void SetIntegerOnly(bool integerOnly) { _settings.IsIntegerOnly = integerOnly; }
    void SetReadOnly(bool readOnly) { _settings.IsReadOnly = readOnly; }
    void SetMultiLine(bool multiLine);

    void Paint(Painter& painter) const override;

    Signal<const std::string&> OnValueChanged;

private:
    friend class Input;

    void Insert(std::string_view text);
    void Compose(std::string_view text);
    void PressKey(Key key);
    void SetFocused(bool focused);

    void OnCreate() override { Show(); }
    void OnUpdate() override;
    void OnPointerDown(Vec2 point) override { _pressPoint = point; }
    void OnClicked() override;
    void CopyFrom(const Component& original) override;

    /// What the rules let through of `text`, were it to replace the characters [first, end).
    [[nodiscard]] std::u32string Allowed(std::size_t first, std::size_t end, std::string_view text) const;
    [[nodiscard]] bool Accepts(char32_t character, std::size_t position) const;
    void Replace(std::size_t first, std::size_t end, const std::u32string& added);
    void Erase(std::size_t first, std::size_t end);
    void MoveCaret(std::size_t position);
    [[nodiscard]] std::size_t PositionAt(Vec2 point) const;
    [[nodiscard]] Text* Label() const;
    void Show();

    struct {
        std::size_t CharacterLimit = 0;
        bool IsIntegerOnly = false;
        bool IsReadOnly = false;
        bool IsMultiLine = false;
    } _settings;
    std::u32string _text;
    std::u32string _composition;
    std::size_t _caret = 0;
    std::size_t _firstShown = 0;
    Vec2 _pressPoint;
    double _blinkStart = 0;
    bool _isFocused = false;
    bool _isCaretLit = false;
    /// The next edit replaces the whole text.
    bool _isAllSelected = false;
};

} // namespace Qavo

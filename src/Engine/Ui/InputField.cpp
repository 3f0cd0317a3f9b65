#include "Engine/Ui/InputField.h"

#include "Engine/Application.h"
#include "Engine/Strings.h"
#include "Engine/Time.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Qavo {
namespace {

constexpr Vec2 Padding{22, 10};
constexpr Color TextColor{0.95f, 0.92f, 0.82f};
constexpr Color PlaceholderColor{0.47f, 0.52f, 0.61f};
constexpr Color CaretColor{0.94f, 0.84f, 0.55f};
/// More characters than any field can show at once.
constexpr std::size_t Reach = 1024;

std::size_t LineOf(const TextLayout& layout, std::size_t position) {
    const auto after = std::ranges::upper_bound(layout.Lines, position, {}, &TextLayout::Line::First);
    return after - layout.Lines.begin() - 1;
}

float XOf(const TextLayout& layout, std::size_t position) {
    if (position < layout.Glyphs.size())
        return layout.Glyphs[position].X;
    return position == layout.Lines.back().First ? 0 : layout.Glyphs.back().X + layout.Glyphs.back().Advance;
}

struct Stretch {
    std::size_t First;
    std::size_t End;
};

/// The earliest run of characters that holds the caret and fits the width.
Stretch ShownOfOneLine(const TextLayout& layout, std::size_t caret, float width) {
    Stretch shown{0, caret};
    while (XOf(layout, caret) - XOf(layout, shown.First) > width && shown.First < caret)
        ++shown.First;
    while (shown.End < layout.Glyphs.size() && XOf(layout, shown.End + 1) - XOf(layout, shown.First) <= width)
        ++shown.End;
    return shown;
}

/// The earliest run of lines that holds the caret and fits the height.
Stretch ShownOfManyLines(const TextLayout& layout, std::size_t caret, float height) {
    const auto& lines = layout.Lines;
    const auto fit = [&](std::size_t a, std::size_t b) {
        return lines[b].Top + lines[b].Height - lines[a].Top <= height;
    };
    std::size_t first = 0;
    std::size_t last = LineOf(layout, caret);
    while (first < last && !fit(first, last))
        ++first;
    while (last + 1 < lines.size() && fit(first, last + 1))
        ++last;
    return {lines[first].First, lines[last].End};
}

} // namespace

InputField& InputField::Build(SceneObject& object, float fontSize) {
    for (const auto& [name, color] : {std::pair{"Placeholder", PlaceholderColor}, std::pair{"Text", TextColor}}) {
        SceneObject& label = object.CreateChild(name, {.SizeDelta = Padding * -2});
        label.Add<Text>().SetFontSize(fontSize).SetColor(color).SetRichText(false).SetWraps(false).SetAlign(
            TextAlign::Left);
    }
    object.Find<Text>("Text")->SetOverflow(TextOverflow::Visible);
    InputField& field = object.Add<InputField>();
    field.SetShowsPress(false);
    return field;
}

std::string InputField::GetText() const {
    return EncodeUtf8(_text);
}

void InputField::SetText(std::string_view text) {
    Replace(0, _text.size(), Allowed(0, _text.size(), text));
}

void InputField::SetPlaceholder(std::string_view text) {
    if (Text* const placeholder = Owner().Find<Text>("Placeholder"))
        placeholder->SetText(text);
}

void InputField::SetMultiLine(bool multiLine) {
    if (std::exchange(_settings.IsMultiLine, multiLine) == multiLine)
        return;
    for (const char* const name : {"Placeholder", "Text"})
        if (Text* const label = Owner().Find<Text>(name))
            label->SetWraps(multiLine).SetAlign(multiLine ? TextAlign::TopLeft : TextAlign::Left);
}

void InputField::CopyFrom(const Component& original) {
    Control::CopyFrom(original);
    _settings = static_cast<const InputField&>(original)._settings;
    _text = static_cast<const InputField&>(original)._text;
}

bool InputField::Accepts(char32_t character, std::size_t position) const {
    if (_settings.IsIntegerOnly)
        return (character >= '0' && character <= '9') || (character == '-' && position == 0);
    return !IsControl(character) || (character == '\n' && _settings.IsMultiLine);
}

std::u32string InputField::Allowed(std::size_t first, std::size_t end, std::string_view text) const {
    // Nothing goes before a number's sign.
    if (_settings.IsIntegerOnly && end == 0 && _text.starts_with('-'))
        return {};
    std::size_t length = 0;
    for (std::size_t i = 0; i < _text.size(); ++i)
        length += i < first || i >= end ? Utf16Length(_text[i]) : 0;

    std::u32string allowed;
    for (const char32_t character : DecodeUtf8(text)) {
        if (!Accepts(character, first + allowed.size()))
            continue;
        length += Utf16Length(character);
        if (_settings.CharacterLimit > 0 && length > _settings.CharacterLimit)
            break;
        allowed += character;
    }
    return allowed;
}

void InputField::Replace(std::size_t first, std::size_t end, const std::u32string& added) {
    const bool changes = _text.compare(first, end - first, added) != 0;
    _text.replace(first, end - first, added);
    _composition.clear();
    MoveCaret(first + added.size());
    if (changes)
        OnValueChanged.Emit(GetText());
}

void InputField::Insert(std::string_view text) {
    const std::size_t first = _isAllSelected ? 0 : _caret;
    const std::size_t end = _isAllSelected ? _text.size() : _caret;
    const std::u32string added = Allowed(first, end, text);
    // A refused key leaves what is selected alone.
    if (_settings.IsReadOnly || added.empty())
        Compose("");
    else
        Replace(first, end, added);
}

void InputField::Erase(std::size_t first, std::size_t end) {
    if (!_settings.IsReadOnly)
        Replace(_isAllSelected ? 0 : first, _isAllSelected ? _text.size() : end, {});
}

void InputField::Compose(std::string_view text) {
    if (_settings.IsReadOnly)
        return;
    _composition = DecodeUtf8(text);
    Show();
}

void InputField::PressKey(Key key) {
    // While an input method composes, the keys are its own.
    if (!_composition.empty())
        return;
    const std::size_t previous = _isAllSelected || _caret == 0 ? 0 : _caret - 1;
    const std::size_t next = _isAllSelected ? _text.size() : std::min(_caret + 1, _text.size());
    switch (key) {
    case Key::Backspace: return Erase(previous, _caret);
    case Key::Delete: return Erase(_caret, next);
    case Key::Left: return MoveCaret(previous);
    case Key::Right: return MoveCaret(next);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(_text.size());
    case Key::Enter: return _settings.IsMultiLine ? Insert("\n") : Input::Get().ClearSelection();
    case Key::Paste: return Insert(App().Outside().SystemClipboard.Read());
    case Key::SelectAll: Change(_isAllSelected, true);
    }
}

void InputField::SetFocused(bool focused) {
    _isFocused = focused;
    _composition.clear();
    MoveCaret(_caret);
}

void InputField::OnClicked() {
    const bool wasFocused = _isFocused;
    Input::Get().SetFocus(this);
    MoveCaret(wasFocused ? PositionAt(_pressPoint) : _text.size());
    // A number is usually typed anew rather than edited.
    _isAllSelected = !wasFocused && _settings.IsIntegerOnly;
}

void InputField::MoveCaret(std::size_t position) {
    _caret = std::min(position, _text.size());
    _isAllSelected = false;
    _blinkStart = Time::RealNow();
    Show();
}

void InputField::OnUpdate() {
    if (_isFocused && Input::Get().Focused() != this)
        Input::Get().ClearSelection();
    Change(_isCaretLit, _isFocused && std::fmod(Time::RealNow() - _blinkStart, 1.0) < 0.5);
}

Text* InputField::Label() const {
    return Owner().Find<Text>("Text");
}

std::size_t InputField::PositionAt(Vec2 point) const {
    const Text* const label = Label();
    if (!label)
        return _text.size();
    const TextLayout& layout = label->Layout();
    const Vec2 local = label->Owner().WorldPlacement().ToLocal(point);
    std::size_t line = 0;
    while (line + 1 < layout.Lines.size() && local.Y < label->LineOrigin(line + 1).Y)
        ++line;
    const float x = local.X - label->LineOrigin(line).X;
    std::size_t position = layout.Lines[line].First;
    while (position < layout.Lines[line].End && layout.Glyphs[position].Style.Character != '\n' &&
           x > layout.Glyphs[position].X + layout.Glyphs[position].Advance / 2)
        ++position;
    return _firstShown + position;
}

void InputField::Show() {
    Owner().MarkChanged();
    if (SceneObject* const placeholder = Owner().Find("Placeholder"))
        placeholder->SetActive(_text.empty() && _composition.empty());
    Text* const label = Label();
    if (!label)
        return;

    // Without the keyboard the field shows how its text begins. The start moves in steps so that lines break alike.
    const std::size_t anchor = _isFocused ? _caret : 0;
    const std::size_t start = anchor < Reach ? 0 : (anchor / Reach - 1) * Reach;
    const std::u32string near = _text.substr(start, anchor - start) + _composition + _text.substr(anchor, Reach);
    const std::size_t caret = anchor - start + _composition.size();
    const Vec2 size = label->Owner().Size();
    const TextLayout layout =
        TextLayout::Of(Unstyled(near), {.FontSize = label->FontSize(),
                                        .WrapWidth = _settings.IsMultiLine ? size.X : TextLayout::NoWrap});
    const Stretch shown =
        _settings.IsMultiLine ? ShownOfManyLines(layout, caret, size.Y) : ShownOfOneLine(layout, caret, size.X);
    _firstShown = start + shown.First;
    label->SetText(EncodeUtf8(near.substr(shown.First, shown.End - shown.First)));
}

void InputField::Paint(Painter& painter) const {
    constexpr float Stroke = 3;
    const Text* const label = Label();
    if (!_isFocused || !label)
        return;
    const TextLayout& layout = label->Layout();
    const Vec2 labelCorner = Placement{.Size = painter.Size()}.Child(label->Owner().Rect()).Origin;
    const auto span = [&](std::size_t line, float from, float to) {
        const Vec2 top = labelCorner + label->LineOrigin(line);
        return Box{top + Vec2{from, -layout.Lines[line].Height}, top + Vec2{to, 0}};
    };
    if (_isAllSelected && !_text.empty()) {
        for (std::size_t line = 0; line < layout.Lines.size(); ++line)
            painter.Fill(span(line, 0, layout.Lines[line].Width), CaretColor.WithAlpha(0.3f));
        return;
    }

    const std::size_t caret = std::min(_caret + _composition.size() - _firstShown, layout.Glyphs.size());
    const std::size_t line = LineOf(layout, caret);
    const float x = XOf(layout, caret);
    if (_isCaretLit)
        painter.Fill(span(line, x, x + Stroke), CaretColor);
    if (!_composition.empty()) {
        const std::size_t first = std::max(caret - std::min(caret, _composition.size()), layout.Lines[line].First);
        Box underline = span(line, XOf(layout, first), x);
        underline.Max.Y = underline.Min.Y + Stroke;
        painter.Fill(underline, CaretColor);
    }
}

} // namespace Qavo

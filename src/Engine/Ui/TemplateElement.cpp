/*
 * Resolves the attributes of one XML element against the theme, turns their text into typed values
 * and remembers which names were asked for. The constructor flattens the styles into one list:
 * first the style named like the element, then those its style attribute names. The typed readers
 * all go through String, which searches the element and then that list from the back.
 * RejectUnreadAttributes compares the element with the recorded names, so it has to run after
 * everything else has been read.
 */
#include "Engine/Ui/TemplateElement.h"

#include "Engine/Strings.h"
#include "Engine/Ui/Theme.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qavo {

TemplateElement::TemplateElement(const XmlAsset& file, pugi::xml_node node, int index)
    : _file(file), _node(node), _index(index) {
    if (const pugi::xml_node defaults = Theme::Get().FindStyle(node.name()))
        AddStyle(defaults, 0);
    AddStylesNamedBy(node, 0);
}

void TemplateElement::AddStyle(pugi::xml_node style, int depth) {
    constexpr int DeepestStyle = 8;
    // Depth counts the styles in between: a style named by the element has 0, one that this style
    // names has 1. A style that names itself would recurse without end; here it fails on reaching
    // 9.
    if (depth > DeepestStyle)
        Theme::Get().File().Fail(style, "the style builds on itself");
    // The styles it builds on go into the list first. String reads from the back, so the style's
    // own attributes win over theirs.
    AddStylesNamedBy(style, depth + 1);
    _styles.push_back(style);
}

void TemplateElement::AddStylesNamedBy(pugi::xml_node node, int depth) {
    for (const std::string_view name : Split(node.attribute("style").value(), ' ')) {
        if (const pugi::xml_node style = Theme::Get().FindStyle(std::string(name)))
            AddStyle(style, depth);
        else if (!name.empty())
            Fail(fmt::format("the theme has no style \"{}\"", name));
    }
}

std::optional<std::string> TemplateElement::String(const char* attribute) {
    // Recorded even when the attribute turns out to be absent. The set keeps a view and not a
    // copy, so `attribute` must outlive the element, as a literal does.
    _asked.insert(attribute);
    pugi::xml_attribute found = _node.attribute(attribute);
    // A style's name is its own.
    if (attribute != std::string_view("name"))
        for (auto style = _styles.rbegin(); !found && style != _styles.rend(); ++style)
            found = style->attribute(attribute);
    if (!found)
        return std::nullopt;

    // A value may list one variant per copy, and the list starts over when it runs out: "a|b|c"
    // gives copy 4 the variant 4 % 3 = 1, "b".
    const std::vector<std::string_view> byCopy = Split(found.value(), '|');
    std::string value(byCopy[_index % byCopy.size()]);
    // Only the first {i} is replaced, with the index counted from 0.
    if (const std::size_t at = value.find("{i}"); at != std::string::npos)
        value.replace(at, 3, std::to_string(_index));
    return value;
}

std::optional<std::vector<float>> TemplateElement::Numbers(const char* attribute, std::size_t count) {
    const std::optional<std::string> text = String(attribute);
    if (!text)
        return std::nullopt;
    std::vector<float> numbers = _file.Numbers(_node, *text);
    if (numbers.size() != count)
        Fail(fmt::format("{} takes {} number(s)", attribute, count));
    return numbers;
}

std::optional<float> TemplateElement::Number(const char* attribute) {
    const auto numbers = Numbers(attribute, 1);
    return numbers ? std::optional(numbers->front()) : std::nullopt;
}

std::optional<Vec2> TemplateElement::Pair(const char* attribute) {
    const auto numbers = Numbers(attribute, 2);
    return numbers ? std::optional(Vec2{numbers->front(), numbers->back()}) : std::nullopt;
}

std::optional<Color> TemplateElement::ColorOf(const char* attribute) {
    const std::optional<std::string> name = String(attribute);
    if (!name)
        return std::nullopt;
    const std::optional<Color> color = Color::Parse(Theme::Get().ResolveColor(*name));
    if (!color)
        Fail(fmt::format("\"{}\" is no colour", *name));
    return color;
}

bool TemplateElement::Flag(const char* attribute, bool fallback) {
    // The position is cast to bool, so "false" has to come first.
    constexpr std::string_view Names[] = {"false", "true"};
    return Choice(attribute, Names, fallback);
}

std::optional<std::size_t> TemplateElement::ChoiceIndex(const char* attribute,
                                                        std::span<const std::string_view> names) {
    const std::optional<std::string> word = String(attribute);
    if (!word)
        return std::nullopt;
    const auto found = std::ranges::find(names, *word);
    if (found == names.end())
        Fail(fmt::format("{} cannot be \"{}\"", attribute, *word));
    return found - names.begin();
}

void TemplateElement::RejectUnreadAttributes() const {
    // Only the element's own attributes are checked. A style may carry some that this kind of
    // element does not use.
    for (const pugi::xml_attribute attribute : _node.attributes())
        if (!_asked.contains(attribute.name()))
            Fail(fmt::format("{} means nothing here", attribute.name()));
}

} // namespace Qavo

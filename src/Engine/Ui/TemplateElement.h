#pragma once

#include "Engine/Color.h"
#include "Engine/Geometry.h"
#include "Engine/XmlAsset.h"

#include <set>
#include <span>

namespace Qavo {

/// One element of a template, with its styles behind it. An attribute is the element's own, else that of the last style
/// that has it, else that of the style named like the element.
class TemplateElement {
public:
    /// `index` says which copy of a repeated element, or of one under it, this is.
    TemplateElement(const XmlAsset& file, pugi::xml_node node, int index);

    [[nodiscard]] std::string_view Kind() const { return _node.name(); }
    /// The weakest first.
    [[nodiscard]] const std::vector<pugi::xml_node>& Styles() const { return _styles; }

    [[nodiscard]] std::optional<std::string> String(const char* attribute);
    [[nodiscard]] std::optional<std::vector<float>> Numbers(const char* attribute, std::size_t count);
    [[nodiscard]] std::optional<float> Number(const char* attribute);
    [[nodiscard]] std::optional<Vec2> Pair(const char* attribute);
    [[nodiscard]] std::optional<Color> ColorOf(const char* attribute);
    [[nodiscard]] bool Flag(const char* attribute, bool fallback = false);

    /// `names` holds the words for the enum's members, in order.
    template <class Enum>
    [[nodiscard]] Enum Choice(const char* attribute, std::span<const std::string_view> names, Enum fallback) {
        const std::optional<std::size_t> index = ChoiceIndex(attribute, names);
        return index ? static_cast<Enum>(*index) : fallback;
    }

    /// Fails on an attribute of the element's own that nothing asked for.
    void RejectUnreadAttributes() const;
    [[noreturn]] void Fail(std::string_view problem) const { _file.Fail(_node, problem); }

private:
    void AddStyle(pugi::xml_node style, int depth);
    void AddStylesNamedBy(pugi::xml_node node, int depth);
    [[nodiscard]] std::optional<std::size_t> ChoiceIndex(const char* attribute,
                                                         std::span<const std::string_view> names);

    const XmlAsset& _file;
    pugi::xml_node _node;
    int _index;
    std::vector<pugi::xml_node> _styles;
    std::set<std::string_view> _asked{"style"};
};

} // namespace Qavo

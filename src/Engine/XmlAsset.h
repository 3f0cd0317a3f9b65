#pragma once

#include <pugixml.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Qavo {

/// An asset that is there but wrong. The message names the file, the line and the element.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A parsed XML file of the assets, which can say where in it a fault lies.
class XmlAsset {
public:
    /// Throws AssetError when the file cannot be read or is not well formed.
    explicit XmlAsset(std::string path);

    [[nodiscard]] pugi::xml_node Root() const { return _document.document_element(); }
    [[noreturn]] void Fail(pugi::xml_node element, std::string_view problem) const;

    /// The numbers, separated by blanks, in `text`, which `element` holds.
    [[nodiscard]] std::vector<float> Numbers(pugi::xml_node element, std::string_view text) const;
    /// Nothing when the element lacks the attribute.
    [[nodiscard]] std::optional<float> Number(pugi::xml_node element, const char* attribute) const;

private:
    [[nodiscard]] std::string Where(std::ptrdiff_t offset) const;

    std::string _path;
    std::string _text;
    pugi::xml_document _document;
};

} // namespace Qavo

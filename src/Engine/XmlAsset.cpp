/*
 * Reads and parses an asset, and turns each fault it finds into an AssetError that carries the
 * file and the line. The raw text is kept beside the parsed document, because Where counts line
 * feeds in it.
 */
#include "Engine/XmlAsset.h"

#include "Engine/Application.h"
#include "Engine/FileSystem.h"
#include "Engine/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Qavo {

XmlAsset::XmlAsset(std::string path) : _path(std::move(path)) {
    try {
        _text = App().Outside().AssetFiles.Read(_path);
    } catch (const FileError& error) {
        throw AssetError(error.what());
    }
    // load_buffer parses a copy, so _text stays as it was read and the offsets still fit it.
    const pugi::xml_parse_result result = _document.load_buffer(_text.data(), _text.size());
    if (!result)
        throw AssetError(fmt::format("{}: {}", Where(result.offset), result.description()));
}

void XmlAsset::Fail(pugi::xml_node element, std::string_view problem) const {
    const pugi::xml_attribute name = element.attribute("name");
    throw AssetError(fmt::format("{}: <{}{}>: {}", Where(element.offset_debug()), element.name(),
                                 name ? fmt::format(" name=\"{}\"", name.value()) : "", problem));
}

std::vector<float> XmlAsset::Numbers(pugi::xml_node element, std::string_view text) const {
    std::vector<float> numbers;
    for (const std::string_view word : Split(text, ' ')) {
        if (word.empty())
            continue;
        float number = 0;
        const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // from_chars stops at the first character that does not fit, so "12px" is caught by the
        // check on `stop`. It also accepts "inf" and "nan", which isfinite turns away.
        if (error != std::errc{} || stop != word.data() + word.size() || !std::isfinite(number))
            Fail(element, fmt::format("\"{}\" is not a number", word));
        numbers.push_back(number);
    }
    return numbers;
}

std::optional<float> XmlAsset::Number(pugi::xml_node element, const char* attribute) const {
    if (!element.attribute(attribute))
        return std::nullopt;
    const std::vector<float> numbers = Numbers(element, element.attribute(attribute).value());
    // An attribute that is there but blank fails here; just a missing one gives nothing.
    if (numbers.size() != 1)
        Fail(element, fmt::format("{} takes one number", attribute));
    return numbers.front();
}

std::string XmlAsset::Where(std::ptrdiff_t offset) const {
    const std::string_view before = std::string_view(_text).substr(0, std::max<std::ptrdiff_t>(offset, 0));
    return fmt::format("{}:{}", _path, std::ranges::count(before, '\n') + 1);
}

} // namespace Qavo

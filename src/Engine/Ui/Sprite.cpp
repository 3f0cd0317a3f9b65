/*
 * Makes sprites either from an SVG file, kept as markup that can be wrapped again for any raster
 * size, or from ready pixels. Both ways go through NewSprite, which numbers them.
 */
#include "Engine/Ui/Sprite.h"

#include "Engine/XmlAsset.h"

#include <fmt/core.h>

#include <sstream>

namespace Qavo {
namespace {

std::shared_ptr<Sprite> NewSprite(std::string name, Vec2 size) {
    // Shared by both kinds of sprite, so their ids do not collide; the first is 1.
    static std::uint32_t lastId = 0;
    return std::make_shared<Sprite>(Sprite{.Name = std::move(name), .Id = ++lastId, .Size = size});
}

} // namespace

std::shared_ptr<const Sprite> Sprite::Read(const std::string& file) {
    const XmlAsset svg(file);
    const pugi::xml_node root = svg.Root();
    const auto sprite =
        NewSprite(file, {svg.Number(root, "width").value_or(0), svg.Number(root, "height").value_or(0)});
    // A missing width or height was read as 0 and is caught here too.
    if (sprite->Size.X <= 0 || sprite->Size.Y <= 0)
        svg.Fail(root, "width and height must be positive");

    const std::vector<float> slice = svg.Numbers(root, root.attribute("data-slice").value());
    if (slice.size() == 4)
        sprite->Slice = {slice[0], slice[1], slice[2], slice[3]};
    else if (!slice.empty())
        svg.Fail(root, "data-slice takes four numbers");

    // The root's own attributes, such as a default line join, live on in a group.
    pugi::xml_document inner;
    pugi::xml_node group = inner.append_copy(root);
    // Renamed because SvgAtSize supplies its own outer svg element.
    group.set_name("g");
    std::ostringstream text;
    group.print(text, "", pugi::format_raw);
    sprite->Svg = text.str();
    return sprite;
}

// Stretches without keeping proportions: a 100 by 50 sprite at 200 by 200 doubles across and
// quadruples down.
std::string Sprite::SvgAtSize(int width, int height) const {
    return fmt::format(R"(<svg width="{}" height="{}" viewBox="0 0 {} {}" preserveAspectRatio="none">{}</svg>)", width,
                       height, Size.X, Size.Y, Svg);
}

std::shared_ptr<const Sprite> Sprite::FromPixels(std::string name, int width, std::vector<Color> pixels) {
    // Twelve pixels at width 4 make 3 rows; the width must not be 0.
    const std::size_t height = pixels.size() / width;
    const auto sprite = NewSprite(std::move(name), {static_cast<float>(width), static_cast<float>(height)});
    sprite->Pixels = std::move(pixels);
    return sprite;
}

} // namespace Qavo

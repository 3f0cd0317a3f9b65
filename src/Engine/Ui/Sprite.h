#pragma once

#include "Engine/Color.h"
#include "Engine/Geometry.h"

#include <memory>
#include <vector>

namespace Qavo {

/// A picture: a drawing that the platform rasterises at the size it is shown in, or pixels made at run time.
struct Sprite {
    struct Borders {
        float Left = 0;
        float Top = 0;
        float Right = 0;
        float Bottom = 0;

        bool operator==(const Borders&) const = default;
    };

    /// Reads an SVG file. Its root gives the size and, in data-slice, the borders. Throws AssetError.
    [[nodiscard]] static std::shared_ptr<const Sprite> Read(const std::string& file);
    /// The rows run from the top.
    [[nodiscard]] static std::shared_ptr<const Sprite> FromPixels(std::string name, int width,
                                                                  std::vector<Color> pixels);

    /// The drawing as an SVG document, stretched to that many pixels.
    [[nodiscard]] std::string SvgAtSize(int width, int height) const;

    std::string Name;
    /// Never repeats within a process, unlike the address.
    std::uint32_t Id = 0;
    Vec2 Size;
    /// What a sliced image does not stretch.
    Borders Slice;
    /// The drawing as one group, in the units of Size.
    std::string Svg;
    std::vector<Color> Pixels;
};

} // namespace Qavo
